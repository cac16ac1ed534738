#include "packages/GHBFieldForms.h"

const RecordFieldForms& GHBFieldForms::forms()
{
    using Form = RecordFormPlace;
    const char* headLabel = "Hydraulic Head on Boundary  [L]:";
    const char* numberLabel = "Parameter Number (PEST) [-]:";
    const char* elevationLabel = "GHB Elevation (SEAWAT) [L]:";
    const char* densityLabel = "<html><head/><body><p>Water Density at GHB (SEAWAT) [ML<span style=\" vertical-align:super;\">-3</span>]:</p></body></html>";
    const char* concentrationLabel = "<html><head/><body><p>Concentration (MT3D/SEAWAT) [ML<span style=\" vertical-align:super;\">-3</span>]:</p></body></html>";
    static const RecordFieldForms forms(
        "ZModflowGHBCell",
        {RecordFieldForm("BHead")
             .cell(Form(1, "leHead", headLabel).labelName("LabelStage"))
             .shape(Form(1, "leHead", headLabel), Form().label("Hydraulic Head on Boundary [L]:")),
         RecordFieldForm("Cond")
             .cell(Form(0, "leCd", "<html><head/><body><p>Boundary Conductance [L<span style=\" vertical-align:super;\">2</span>T<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>").labelName("Qlabel"))
             .shape(Form(0, "leCd", "<html><head/><body><p>Boundary Conductance per Unit Area [T<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>")
                        .tip("The GHB hydraulic conductance of a cell within the polygon is \nobtained by "
                             "multiplying this value with the area of the cell."),
                    Form().label("<html><head/><body><p>Boundary Conductance per Unit Length [LT<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>")
                        .tip("The GHB Hydraulic conductance of a cell along the polyline is obtained by "
                             "multiplying \nthis value with the length of the polyline within the cell.")),
         RecordFieldForm("ElevationOfGHB")
             .cell(Form(3, "leGHBElevation", elevationLabel).labelName("RiverbedThicknessLabel"))
             .shape(Form(3, "leGHBElevation", elevationLabel)),
         RecordFieldForm("density")
             .cell(Form(4, "leWaterDensity", densityLabel).labelName("DensityLabel"))
             .shape(Form(4, "leWaterDensity", densityLabel)),
         RecordFieldForm("parameterNumber")
             .cell(Form(2, "sbParameterNumber", numberLabel).labelName("Plabel"))
             .shape(Form(2, "sbParameterNumber", numberLabel)),
         RecordFieldForm("conc")
             .cell(Form(5, "pbConc", concentrationLabel)
                       .labelName("Plabel_2").tip("Click to edit the concentration values for the SSM Package.")
                       .labelTip(""))
             .shape(Form(5, "pbConc", concentrationLabel))});
    return forms;
}
