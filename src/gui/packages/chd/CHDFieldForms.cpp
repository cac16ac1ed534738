/*
 * Describes in one shared table how the specified-head record's fields appear in the cell, polygon
 * and vertex dialogs: texts, units, tips, row and widget name. The dialogs look their widgets up
 * by these names and the setting table draws its highlight labels from the same table, so a
 * changed name has to be followed there.
 */
#include "gui/packages/chd/CHDFieldForms.h"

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
    // The order matters: the dialogs open the density field when the current index is 1, and the
    // shape dialog applies the index itself as the value. A choice inserted ahead of the second
    // one would move it to index 2 and leave its density field closed.
    std::vector<const char*> options{"Use calculated water density at the cell", "Use the specified water density value",
                                     "Use the average of the calculated water density of the overlying cells",
                                     "Input head values are reference head. No conversion."};
    std::vector<const char*> vertexOptions = options;
    // Only the wording of the last choice differs for a vertex; count and order stay the same, so
    // index 3 means no conversion in both lists.
    vertexOptions.back() = "No conversion: Input head values are reference head. ";
    // Row and value position differ for two fields: the density is in row 4 but is value 3, the
    // option is in row 3 but is value 4, which is the order SetValues takes. The second place
    // given to shape() holds just what a polyline vertex changes, such as the whole-number flag.
    static const RecordFieldForms forms(
        "ZModflowCHDCell",
        {RecordFieldForm("flag")
             .words("Flag", "-", flagTip)
             .cell(Form(0, "leFlag", nullptr))
             .shape(Form(0, "leFlag", nullptr), Form().wholeNumber()),
         RecordFieldForm("Shead")
             .words("Start Head (hs)", "L", startTip)
             .cell(Form(1, "leStartHead", nullptr))
             .shape(Form(1, "leStartHead", nullptr)),
         // The head's and the density's widgets and labels each have a tip of their own.
         RecordFieldForm("Ehead")
             .words("End Head (he)", "L", endTip)
             .cell(Form(2, "leEndHead", nullptr).tip(endTip).labelTip(endLabelTip))
             .shape(Form(2, "leEndHead", nullptr).tip(endTip).labelTip(endLabelTip)),
         RecordFieldForm("density")
             .words("Water Density (d) (SEAWAT)", "M/L^3", densityLabelTip)
             .cell(Form(4, "leWaterDensity", nullptr).tip(densityTip).labelTip(densityLabelTip))
             .shape(Form(4, "leWaterDensity", nullptr).tip(densityTip).labelTip(densityLabelTip).passed(3)),
         RecordFieldForm("HeadConversionOption")
             .words("Head Conversion (SEAWAT)", nullptr, optionTip)
             .cell(Form(3, "cbHeadConversionOption", nullptr).choices(options))
             .shape(Form(3, "cbHeadConversionOption", nullptr).choices(options).passed(4),
                    Form().choices(vertexOptions)),
         RecordFieldForm("parameterNumber").words("Parameter Number (PEST)", "-")});
    return forms;
}
