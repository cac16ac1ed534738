/*
 * Describes the well record's fields once, with their words, units and form places, for the cell
 * dialog, the shape dialogs and the highlight choices of the setting table. The widget names here
 * are the ones the dialogs look up, so both sides must change together.
 */
#include "gui/packages/wel/WELFieldForms.h"

const RecordFieldForms& WELFieldForms::forms()
{
    using Form = RecordFormPlace;
    // Built on the first call and shared afterwards. The leading number of a place is its row,
    // independent of the order here: the name comes first in the list but sits in cell row 3. Q
    // has two shape places, per area for polygons and per length for polylines.
    static const RecordFieldForms forms(
        "ZModflowWell",
        {RecordFieldForm("name")
             .words("Well Name", nullptr, "Optional text string to identify the well")
             .cell(Form(3, "leWellName", nullptr)),
         RecordFieldForm("Q")
             .words("Flow Rate (Q)", "L^3/T",
                    "Enter a positive value for injection rate. Enter a negative value for extraction rate.")
             .cell(Form(0, "leInjectionRate", nullptr))
             .shape(Form(0, "leInjectionRate", "Flow Rate per Unit Area").unit("L/T").apply("pbApplyQ"),
                    Form().label("Flow Rate per Unit Length").unit("L^2/T")),
         RecordFieldForm("density")
             .words("Fluid Density (SEAWAT)", "M/L^3", "This is density of injected fluid. It is used by SEAWAT.")
             .cell(Form(2, "leFluidDensity", nullptr))
             .shape(Form(2, "leFluidDensity", nullptr).apply("pbApplyD")),
         RecordFieldForm("parameterNumber")
             .words("Parameter Number (PEST)", "-",
                    "This is used to group cells, where the flow \nrate Q is to be estimated by PEST.")
             .cell(Form(1, "sbParameterNumber", nullptr))
             .shape(Form(1, "sbParameterNumber", nullptr)),
         RecordFieldForm("conc")
             .words("Concentration (MT3D/SEAWAT)", "M/L^3", "These values are used by the SSM package of MT3D and SEAWAT.")
             .cell(Form(4, "pbConc", nullptr))
             .shape(Form(3, "pbConc", nullptr))});
    return forms;
}
