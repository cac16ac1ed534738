#include "packages/WELFieldForms.h"

const RecordFieldForms& WELFieldForms::forms()
{
    using Form = RecordFormPlace;
    const char* rateTip = "Enter a positive value for injection rate. Enter a negative value for extraction rate.";
    const char* numberTip = "This is used to group cells, where the flow \nrate Q is to be estimated by PEST.";
    const char* densityTip = "This is density of injected fluid. It is used by SEAWAT.";
    const char* concentrationTip = "These values are used by the SSM package of MT3D and SEAWAT.";
    static const RecordFieldForms forms(
        "ZModflowWell",
        {RecordFieldForm("name")
             .cell(Form(3, "leWellName", "Well Name").tip("Optional text string to identify the well")),
         RecordFieldForm("Q")
             .cell(Form(0, "leInjectionRate", "Flow Rate (Q) [L<sup>3</sup>T<sup>-1</sup>]:").tip(rateTip))
             .shape(Form(0, "leInjectionRate", "<html><head/><body><p>Flow Rate per Unit Area [LT<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>").tip(rateTip).apply("pbApplyQ"),
                    Form().label("<html><head/><body><p>Flow Rate per Unit Length [L<span style=\" vertical-align:super;\">2</span>T<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>")),
         RecordFieldForm("density")
             .cell(Form(2, "leFluidDensity", "Water Density (SEAWAT) [ML<sup>-3</sup>]:").tip(densityTip))
             .shape(Form(2, "leFluidDensity", "<html><head/><body><p>Water Density (SEAWAT) [ML<span style=\" vertical-align:super;\">-3</span>]:</p></body></html>").tip(densityTip).apply("pbApplyD"),
                    Form().tip("Density of injected fluid. It is used by SEAWAT.")),
         RecordFieldForm("parameterNumber")
             .cell(Form(1, "sbParameterNumber", "Parameter Number (PEST) [-]:").tip(numberTip))
             .shape(Form(1, "sbParameterNumber", "Parameter Number (PEST) [-]:").tip(numberTip)),
         RecordFieldForm("conc")
             .cell(Form(4, "pbConc", "Concentration (MT3D/SEAWAT) [ML<sup>-3</sup>]:").labelTip(concentrationTip))
             .shape(Form(3, "pbConc", "<html><head/><body><p>Concentration (MT3D/SEAWAT) [ML<span style=\" vertical-align:super;\">-3</span>]:</p></body></html>").labelTip(concentrationTip))});
    return forms;
}
