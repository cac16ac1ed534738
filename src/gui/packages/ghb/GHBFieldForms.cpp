/*
 * Holds the one table that tells the GHB dialogs and the GHB setting table how to present a cell
 * record: the words and unit of each field, its place in the cell form and its place in the shape
 * forms. The dialogs build their rows from it and then fetch the widgets by the object names given
 * here, so a name changed here must also change in their formWidget calls.
 */
#include "gui/packages/ghb/GHBFieldForms.h"

const RecordFieldForms& GHBFieldForms::forms()
{
    using Form = RecordFormPlace;
    // Built on the first call and shared by reference from then on. The entries are not in the
    // order of their place numbers: Cond stands second but has 0, and 0 to 4 follow the order in
    // which the shape dialog's SetValues takes its values. Cond alone has two shape places, per
    // unit area and per unit length; 0.5 per unit area gives a cell of area 200 a conductance of
    // 100.
    static const RecordFieldForms forms(
        "ZModflowGHBCell",
        {RecordFieldForm("BHead")
             .words("Hydraulic Head on Boundary", "L")
             .cell(Form(1, "leHead", nullptr).labelName("LabelStage"))
             .shape(Form(1, "leHead", nullptr)),
         RecordFieldForm("Cond")
             .words("Boundary Conductance", "L^2/T")
             .cell(Form(0, "leCd", nullptr).labelName("Qlabel"))
             .shape(Form(0, "leCd", "Boundary Conductance per Unit Area").unit("1/T")
                        .tip("The GHB hydraulic conductance of a cell within the polygon is \nobtained by "
                             "multiplying this value with the area of the cell."),
                    Form().label("Boundary Conductance per Unit Length").unit("L/T")
                        .tip("The GHB Hydraulic conductance of a cell along the polyline is obtained by "
                             "multiplying \nthis value with the length of the polyline within the cell.")),
         RecordFieldForm("ElevationOfGHB")
             .words("GHB Elevation (SEAWAT)", "L")
             .cell(Form(3, "leGHBElevation", nullptr).labelName("RiverbedThicknessLabel"))
             .shape(Form(3, "leGHBElevation", nullptr)),
         RecordFieldForm("density")
             .words("Water Density at GHB (SEAWAT)", "M/L^3")
             .cell(Form(4, "leWaterDensity", nullptr).labelName("DensityLabel"))
             .shape(Form(4, "leWaterDensity", nullptr)),
         RecordFieldForm("parameterNumber")
             .words("Parameter Number (PEST)", "-")
             .cell(Form(2, "sbParameterNumber", nullptr).labelName("Plabel"))
             .shape(Form(2, "sbParameterNumber", nullptr)),
         // The dialogs' concentration rows keep their own tips (none on the shapes'); the
         // property table shows the field's.
         RecordFieldForm("conc")
             .words("Concentration (MT3D/SEAWAT)", "M/L^3", "Concentration of the source fluid")
             .cell(Form(5, "pbConc", nullptr)
                       .labelName("Plabel_2").tip("Click to edit the concentration values for the SSM Package.")
                       .labelTip(""))
             .shape(Form(5, "pbConc", nullptr).labelTip(""))});
    return forms;
}
