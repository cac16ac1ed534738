/*
 * Builds the one description of the barrier record's three fields that the HFB dialogs and the
 * setting table share: labels, tips, widget names and direction choices.
 */
#include "gui/packages/hfb/HFBFieldForms.h"

const RecordFieldForms& HFBFieldForms::forms()
{
    using Form = RecordFormPlace;
    const char* hydchrTip = "The hydraulic characteristic is the hydraulic conductivity of \n"
                            "the barrier divided by the thickness of the barrier. ";
    const char* numberTip = "Used by PEST to estimate the value of Hydraulic Characteristic.";
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The direction choices stand in the order of the face codes: "Right Cell Face [2]" is the
    // third entry, index 2, the code by which the drawing looks up a face. Reordering them would
    // break that match.
    static const RecordFieldForms forms(
        "ZModflowHFBCell",
        {RecordFieldForm("Hydchr")
             .words("Hydraulic Characteristic", nullptr)
             .cell(Form(0, "leHydchr", nullptr)
                       .labelName("Plabel_2").tip(hydchrTip)
                       .whatsThis("The hydraulic characteristic is the hydraulic conductivity of the barrier "
                                  "divided by the thickness of the barrier.")
                       .labelTip(hydchrTip)),
         RecordFieldForm("direction")
             .words("Barrier Direction", "-")
             .cell(Form(2, "cbDirection", nullptr)
                       .labelName("Qlabel")
                       .choices({"No Barrier [0]", "Left Cell Face [1]", "Right Cell Face [2]",
                                 "Back Cell Face [3]", "Front Cell Face [4]"})),
         RecordFieldForm("parameterNumber")
             .words("Parameter Number (PEST)", "-")
             .cell(Form(1, "sbParameterNumber", nullptr)
                       .labelName("Plabel").tip(numberTip).whatsThis(numberTip))});
    return forms;
}
