/*
 * Describes in one shared table how the drain record's fields appear in the cell, polygon and
 * vertex dialogs. The dialogs find their widgets by the names given here, and the setting table
 * makes its highlight labels from the same entries.
 */
#include "gui/packages/drn/DRNFieldForms.h"

// The conductance changes its meaning with the form. A cell holds the full value in L^2/T; a
// polygon holds it per unit area, so 0.5 1/T over a cell of 100 L^2 gives 50 L^2/T; a vertex holds
// it per unit length, so 0.5 L/T along 20 L of drain gives 10 L^2/T. Label, unit and tip have to
// change together.
const RecordFieldForms& DRNFieldForms::forms()
{
    using Form = RecordFormPlace;
    const char* numberTip = "Used by PEST for estimating the drain Hydraulic Conductance. ";
    const char* numberWhatsThis = "Used by PEST for estimating the drain Hydraulic Conductance.";
    // The rows do not follow the value list at the end: the bottom elevation is in row 2 but is
    // value 3, and the parameter number is in row 3 but is value 2. SetValues expects conductance,
    // elevation, parameter number, bottom elevation, so passed() must change along with that
    // order.
    static const RecordFieldForms forms(
        "ZModflowDRNCell",
        {RecordFieldForm("Cond")
             .words("Drain Conductance (Cd)", "L^2/T")
             .cell(Form(0, "leCd", nullptr)
                       .labelName("Qlabel").tip("Hydraulic conductance of the drain at the current cell "))
             .shape(Form(0, "leCd", "Drain Conductance per Unit Area").unit("1/T")
                        .tip("Hydraulic conductance of a cell within the polygon is obtained by multiplying \n"
                             "this value with the area of the cell."),
                    Form().label("Drain Conductance per Unit Length").unit("L/T")
                        .tip("This value is interpolated to the cells along the polyline. \nFor each of those "
                             "cells, the interpolated cell value is \nmultiplied with the length of the drain "
                             "within the cell \nto obtain the drain conductance. ")
                        .whatsThis("This value is interpolated to the cells along the polyline. For each of "
                                   "those cells, the interpolated cell value is multiplied with the length of "
                                   "the drain within the cell to obtain the drain conductance.")),
         RecordFieldForm("Elevation")
             .words("Drain Elevation (hd)", "L")
             .cell(Form(1, "leElevation", nullptr)
                       .labelName("Plabel_2").tip("Elevation of the drain at the current cell "))
             .shape(Form(1, "leElevation", nullptr).tip("Elevation of the drain")),
         RecordFieldForm("DrainBottomElevation")
             .words("Elevation of Drain Bottom (SEAWAT)", "L")
             .cell(Form(2, "leBottomElevation", nullptr)
                       .labelName("DensityLabel").tip("Elevation of the drain bottom at the current cell. Used by SEAWAT"))
             .shape(Form(2, "leBottomElevation", nullptr)
                        .tip("Elevation of the drain bottom. Used by SEAWAT").passed(3)),
         RecordFieldForm("parameterNumber")
             .words("Parameter Number (PEST)", "-")
             .cell(Form(3, "sbParameterNumber", nullptr)
                       .labelName("Plabel").tip(numberTip).whatsThis(numberWhatsThis).labelTip("Used by PEST"))
             .shape(Form(3, "sbParameterNumber", nullptr)
                        .tip(numberTip).whatsThis(numberWhatsThis)
                        .labelTip("Used by PEST for parameter estimation").passed(2))});
    return forms;
}
