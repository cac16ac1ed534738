#include "sfr2/SFR2FieldForms.h"

const RecordFieldForms& SFR2FieldForms::forms()
{
    using Form = RecordFormPlace;
    static const RecordFieldForms forms(
        "ZModflowSFR2Package",
        {RecordFieldForm("iseg").cell(Form(0, nullptr, "ISEG [-]").tip("Segment number")),
         RecordFieldForm("ireach").cell(Form(1, nullptr, "IREACH [-]").tip("Reach number")),
         RecordFieldForm("rchlen").cell(Form(2, nullptr, "RCHLEN [L]").tip("Reach length")),
         RecordFieldForm("slope").cell(Form(3, nullptr, "SLOPE [-]").tip("Stream slope")),
         RecordFieldForm("strtop").cell(Form(4, nullptr, "STRTOP [L]").tip("Top elevation of the streambed")),
         RecordFieldForm("strthick").cell(Form(5, nullptr, "STRTHICK [L]").tip("Thickness of the streambed")),
         RecordFieldForm("strhc1").cell(Form(6, nullptr, "STRHC1 [L/T]").tip("Hydraulic conductivity of the streambed")),
         RecordFieldForm("thts").cell(
             Form(7, nullptr, "THTS [-]")
                 .tip("Saturated volumetric water content of the unsaturated zone beneath the stream reach")),
         RecordFieldForm("thti").cell(
             Form(8, nullptr, "THTI [-]")
                 .tip("Initial volumetric water content of the unsaturated zone beneath the stream reach")),
         RecordFieldForm("eps").cell(
             Form(9, nullptr, "EPS [-]")
                 .tip("Brooks-Corey Exponent. The Brooks-Corey exponent is used in the relation between water "
                      "content and hydraulic conductivity within the unsaturated zone.")),
         RecordFieldForm("uhc").cell(
             Form(10, nullptr, "UHC [L/T]")
                 .tip("Vertical saturated hydraulic conductivity of the unsaturated zone beneath the stream reach")),
         RecordFieldForm("parameterNumber")
             .cell(Form(11, nullptr, "PN [-]")
                       .tip("Parameter Number that is used to group cells, where the value of STRHC1 is to be "
                            "estimated by PEST"))});
    return forms;
}
