/*
 * Holds the single table from which the drain-return dialogs build their fields: wording, units,
 * tips and widget names, with one place for the cell dialog and others for the shape dialogs. The
 * cell dialog hands the table to buildRecordForm and the shape dialog to its base class
 * constructor; createRecipientLine reads the return-flow entries itself by key. Keys and widget
 * names are therefore shared strings: a dialog finds leCd or leElevation by the name given here,
 * so a rename has to be made on both sides.
 */
#include "gui/packages/drt/DRTFieldForms.h"

#include "core/packages/drt/ZModflowDRTCell.h"

// Built on the first call and kept until the program ends, so a dialog can hold the reference for
// its whole life.
const RecordFieldForms& DRTFieldForms::forms()
{
    using Form = RecordFormPlace;
    using ShapeValue = ZModflowDRTCell::ShapeValue;  // what SetValues takes of the shape dialogs
    // These tips serve the cell and the shape places alike. They point at string literals, which
    // outlive the call, so the table may keep the bare pointers.
    const char* numberTip = "Used by PEST for estimating the drain Hydraulic Conductance. ";
    const char* layerTip = "Layer number of the return flow recipient cell ";
    const char* rowTip = "Row number of the return flow recipient cell ";
    const char* columnTip = "Column number of the return flow recipient cell ";
    const char* proportionTip = "Return flow proportion. Valid values are in the range 0.0 to 1.0.";
    // The return flow's property rows of a drain that returns nothing.
    const char* returnFlowOff = "return flow is off";
    // The first argument of a place is its row in the values grid, 0 to 3 here and 4 for the cell
    // dialog's concentrations; -1 keeps a field out of the rows, because createRecipientLine lays
    // it out in one line. Where shape() gets two places, the first is the polygon's and the second
    // the polyline's, which states just what differs: for ColumnReturn a label with one more
    // space.
    static const RecordFieldForms forms(
        "ZModflowDRTCell",
        {RecordFieldForm("Cond")
             .words("Hydraulic Conductance", "L^2/T")
             .cell(Form(0, "leCd", nullptr)
                       .tip("Hydraulic conductance of the drain at the current cell "))
             .shape(Form(0, "leCd", "Hydraulic Conductance per Unit Area").unit("1/T")
                        .tip("Hydraulic conductance of a cell within the polygon is obtained by multiplying \n"
                             "this value with the area of the cell."),
                    Form().label("Hydraulic Conductance per Unit Length").unit("L/T")
                        .tip("Hydraulic conductance of a cell along the polyline is obtained by multiplying \n"
                             "this value with the length of the polyline within the cell.")),
         RecordFieldForm("Elevation")
             .words("Elevation", "L")
             .cell(Form(1, "leElevation", nullptr).tip("Elevation of the drain at the current cell "))
             .shape(Form(1, "leElevation", nullptr).tip("Elevation of the drain").labelTip("")),
         RecordFieldForm("DrainBottomElevation")
             .words("Elevation of Drain Bottom (SEAWAT)", "L")
             .cell(Form(2, "leBottomElevation", nullptr)
                       .tip("Elevation of the drain bottom at the current cell. Used by SEAWAT"))
             .shape(Form(2, "leBottomElevation", nullptr)
                        .tip("Elevation of the drain bottom. Used by SEAWAT").labelTip("").passed(ShapeValue::BottomElevation)),
         RecordFieldForm("parameterNumber")
             .words("Parameter Number (PEST)", "-")
             .cell(Form(3, "sbParameterNumber", nullptr).tip(numberTip))
             .shape(Form(3, "sbParameterNumber", nullptr)
                        .tip(numberTip)
                        .labelTip("Used by PEST for parameter estimation").passed(ShapeValue::ParameterNumber)),
         // The return flow's line, outside the rows, with labels of its own.
         RecordFieldForm("LayerReturn")
             .words("Layer Return", "-")
             .cell(Form(-1, "sbLayer", "Layer:").tip(layerTip))
             .shape(Form(-1, "sbLayer", "Layer:").tip(layerTip)),
         RecordFieldForm("RowReturn")
             .words("Row Return", "-")
             .cell(Form(-1, "sbRow", "  Row:").tip(rowTip))
             .shape(Form(-1, "sbRow", "  Row:").tip(rowTip)),
         RecordFieldForm("ColumnReturn")
             .words("Column Return", "-")
             .cell(Form(-1, "sbColumn", "Column:").tip(columnTip))
             .shape(Form(-1, "sbColumn", "  Column:").tip(columnTip), Form().label("   Column:")),
         RecordFieldForm("ReturnFlowProportion")
             .words("Return-Flow Proportion", "-")
             .valueNames({returnFlowOff})
             .cell(Form(-1, "sbFactor", "   Proportion:").tip(proportionTip))
             .shape(Form(-1, "sbFactor", "  Proportion:").tip(proportionTip), Form().label("   Proportion:")),
         // The property table's row of the return flow's recipient cell.
         RecordFieldForm("returnFlow").words("Return Flow to [layer, row, column]", nullptr).valueNames({returnFlowOff}),
         RecordFieldForm("conc")
             .words("Concentration (MT3D/SEAWAT)", "M/L^3", "Concentration of the return fluid")
             .cell(Form(4, "pbConc", nullptr)
                       .tip("Click to edit the concentration values for the SSM Package."))});
    return forms;
}
