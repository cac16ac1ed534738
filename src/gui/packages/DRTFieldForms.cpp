#include "packages/DRTFieldForms.h"

const RecordFieldForms& DRTFieldForms::forms()
{
    using Form = RecordFormPlace;
    static const RecordFieldForms forms(
        "ZModflowDRTCell",
        {RecordFieldForm("Cond")
             .cell(Form(0, "leCd", "<html><head/><body><p>Hydraulic Conductance [L<span style=\" vertical-align:super;\">2</span>T<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>")
                       .tip("Hydraulic conductance of the drain at the current cell ")),
         RecordFieldForm("Elevation")
             .cell(Form(1, "leElevation", "Elevation [L]:").tip("Elevation of the drain at the current cell ")),
         RecordFieldForm("DrainBottomElevation")
             .cell(Form(2, "leBottomElevation", "Elevation of Drain Bottom [L] (SEAWAT):")
                       .tip("Elevation of the drain bottom at the current cell. Used by SEAWAT")),
         RecordFieldForm("parameterNumber")
             .cell(Form(3, "sbParameterNumber", "Parameter Number [-] (PEST):")
                       .tip("Used by PEST for estimating the drain Hydraulic Conductance. ")),
         RecordFieldForm("conc")
             .cell(Form(4, "pbConc", "<html><head/><body><p>Concentration (MT3D/SEAWAT) [ML<span style=\" vertical-align:super;\">-3</span>]:</p></body></html>")
                       .tip("Click to edit the concentration values for the SSM Package."))});
    return forms;
}
