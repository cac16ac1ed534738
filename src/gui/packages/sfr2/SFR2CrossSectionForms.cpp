/*
 * Builds the one table of header words, columns and help texts for the cross-section editor, on
 * the first call of forms(), and hands out the same object on every later call.
 */
#include "gui/packages/sfr2/SFR2CrossSectionForms.h"

const RecordFieldForms& SFR2CrossSectionForms::forms()
{
    using Form = RecordFormPlace;
    // The column numbers must agree with the field order of
    // ZModflowSFR2Package::crossSectionFields: SFR2EightPointDialog places a header by its form's
    // position but writes values by field column. Swapping 0 and 1 here alone would put the ZCPT
    // header over the XCPT values.
    static const RecordFieldForms forms(
        "ZModflowSFR2CrossSection",
        {RecordFieldForm("xcpt").words("XCPT", nullptr).cell(
             Form(0, nullptr, nullptr)
                 .tip("XCPT is the distance relative to the left bank of the stream \nchannel (when looking "
                      "downstream) for the eight points used \nto describe the geometry of the segment of the stream "
                      "channel. ")
                 .whatsThis("XCPT is the distance relative to the left bank of the stream channel (when looking "
                            "downstream) for the eight points used to describe the geometry of the segment of the "
                            "stream channel. ")),
         RecordFieldForm("zcpt").words("ZCPT", nullptr).cell(
             Form(1, nullptr, nullptr)
                 .tip("ZCPT is the height relative to the top of the lowest elevation \nof the streambed. One value "
                      "is needed for each of the eight \npoints. The lowest elevation (ZCPT = 0.0) can be any one "
                      "from \nPoint 2 through 7.")
                 .whatsThis("ZCPT is the height relative to the top of the lowest elevation of the streambed. One "
                            "value is needed for each of the eight points. The lowest elevation (ZCPT = 0.0) can be "
                            "any one from Point 2 through 7."))});
    return forms;
}
