#include "packages/CHDFieldForms.h"

const RecordFieldForms& CHDFieldForms::forms()
{
    using Form = RecordFormPlace;
    const char* flagTip = "A non-zero value indicates that a cell is specified as a time-variant\nspecified-head boundary.";
    const char* startTip = "This value is the prescribed hydraulic head of a cell at the start\nof a stress period.";
    const char* endTip = "This value is the prescribed hydraulic head of a cell for the last\ntime step of a stress period.";
    const char* endLabelTip = "Hydraulic head on the external source";
    const char* optionTip = "This option determines how SEAWAT converts the specified \nvalues of hs and he to reference head. ";
    const char* densityTip = "CHDDEN - Required only if CHDDENSOPT = 1. SEAWAT uses \nthis value to convert input head "
                             "values to reference head.";
    const char* densityLabelTip = "Required only if CHDDENSOPT = 1. SEAWAT uses this value to convert input head "
                                  "values to reference head.";
    std::vector<const char*> options{"Use calculated water density at the cell", "Use the specified water density value",
                                     "Use the average of the calculated water density of the overlying cells",
                                     "Input head values are reference head. No conversion."};
    std::vector<const char*> vertexOptions = options;
    vertexOptions.back() = "No conversion: Input head values are reference head. ";
    static const RecordFieldForms forms(
        "ZModflowCHDCell",
        {RecordFieldForm("flag")
             .cell(Form(0, "leFlag", "Flag [-]:").tip(flagTip))
             .shape(Form(0, "leFlag", "Flag [-]:").tip(flagTip),
                    Form().wholeNumber()),
         RecordFieldForm("Shead")
             .cell(Form(1, "leStartHead", "Start Head (hs) [L]:").tip(startTip))
             .shape(Form(1, "leStartHead", "Start Head (hs) [L]:").tip(startTip)),
         RecordFieldForm("Ehead")
             .cell(Form(2, "leEndHead", "End Head (he) [L]:").tip(endTip).labelTip(endLabelTip))
             .shape(Form(2, "leEndHead", "End Head (he) [L]:").tip(endTip).labelTip(endLabelTip)),
         RecordFieldForm("density")
             .cell(Form(4, "leWaterDensity", "Water Density (d) [ML<sup>-3</sup>] (SEAWAT):")
                       .tip(densityTip).labelTip(densityLabelTip))
             .shape(Form(4, "leWaterDensity", "<html><head/><body><p>Water Density (d) [ML<span style=\" vertical-align:super;\">-3</span>] (SEAWAT):</p></body></html>")
                        .tip(densityTip).labelTip(densityLabelTip).passed(3)),
         RecordFieldForm("HeadConversionOption")
             .cell(Form(3, "cbHeadConversionOption", "Head Conversion (SEAWAT): ").tip(optionTip).choices(options))
             .shape(Form(3, "cbHeadConversionOption", "Head Conversion (SEAWAT): ").tip(optionTip)
                        .choices(options).passed(4),
                    Form().choices(vertexOptions))});
    return forms;
}
