/*
 * Ties the 21 fields of a segment, by name, to their heading, table column and tip, in one table
 * built on first use. The columns run from 0 for nseg to 20 for depth2 and have to agree with the
 * field order of ZModflowSFR2Package::segmentFields(), because SFR2SegmentDialog uses one column
 * number to look up both the field and its form. The two code fields, icalc and iprior, also carry
 * a tip for each choice, which the dialog's choiceDelegate hands to the combo box of that column.
 * The eight-point cross section has no entry, as its column is hidden and its points have a dialog
 * of their own.
 */
#include "gui/packages/sfr2/SFR2SegmentForms.h"

// The words are kept as plain literals and a caller gets the text to display through text(), as
// choiceDelegate does for each tip. The table itself is therefore independent of the place where
// it is shown. Fields are named by strings, which the compiler cannot check: a misspelt name still
// builds, so a field renamed in the segment record has to be renamed here by hand.
const RecordFieldForms& SFR2SegmentForms::forms()
{
    using Form = RecordFormPlace;
    // The first argument of Form is the column, and choiceTips follow the order of the field's
    // codes: for icalc the three tips describe 0, 1 and 2, as its column tip lists them. The
    // iprior tips state how the diverted flow Qd is found. With FLOW 5 and 3 available, the first
    // rule diverts 3 and the second nothing; under the third, FLOW is a fraction, so 0.25 of an
    // available 8 diverts 2. Tips in rich text need entities for characters such as the
    // greater-than sign, while the plain ones use it directly and break their lines with newline
    // characters.
    static const RecordFieldForms forms(
        "ZModflowSFR2Segment",
        {RecordFieldForm("nseg").words("NSEG", nullptr).cell(Form(0, nullptr, nullptr)
                  .tip("Segment number")),
         RecordFieldForm("icalc").words("ICALC", nullptr).cell(Form(1, nullptr, nullptr)
                  .tip("<html><head/><body><p>0: Stream depth is specified by DEPTH1 and DEPTH2</p><p>1: Stream depth "
                      "is calculated using Manning's equation and assuming a rectangular channel</p><p>2: Stream "
                      "depth is calculated using Manning's equation and assuming an 8-point channel cross section for "
                      "each segment</p></body></html>")
                  .choiceTips({"Stream depth is specified by DEPTH1 and DEPTH2 at the beginning of\na stress period "
                               "and remains unchanged unless flow at the midpoint\nof a reach is zero, then depth is "
                               "set to zero in that reach.\nNo unsaturated flow is allowed.",
                               "Stream depth is calculated using Manning's equation and assuming\na wide rectangular "
                               "channel.Unsaturated flow is simulated when\nISFROPT > 1 and the value of ICALC must "
                               "remain 1 for the specified\nsegment during the simulation.",
                               "Stream depth is calculated using Manning's equation and assuming an\n8-point channel "
                               "cross section for each segment.Unsaturated flow is\nsimulated when ISFROPT > 1 and "
                               "the value of ICALC must remain 2 for\nthe specified segment during the simulation."})),
         RecordFieldForm("outseg").words("OUTSEG", nullptr).cell(Form(2, nullptr, nullptr)
                  .tip("<html><head/><body><p>The segment number of the downstream segment that receives tributary "
                      "inflow from the last reach of this segment.</p></body></html>")),
         RecordFieldForm("iupseg").words("IUPSEG", nullptr).cell(Form(3, nullptr, nullptr)
                  .tip("<html><head/><body><p>IUPSEG is the number of the upstream segment from which water is "
                      "diverted to supply inflow to this segment.</p></body></html>")),
         RecordFieldForm("iprior").words("IPRIOR", nullptr).cell(Form(4, nullptr, nullptr)
                  .tip("<html><head/><body><p>IPRIOR defines the prioritization system for diversion and is used in "
                      "conjunction with the value of FLOW. IPRIOR is used only if IUPSEG &gt; 0.</p></body></html>")
                  .choiceTips({"Qd = min(FLOW, Q) \nwhere \nQd is flow that may be diverted from iupseg to this "
                               "segment\nQ is flow available in the iupseg segment",
                               "Qd = 0 if FLOW > Q otherwise Qd = FLOW \nwhere \nQd is flow that may be diverted "
                               "from iupseg to this segment\nQ is flow avaiable in the iupseg segment",
                               "<html><head/><body><p>Qd = FLOW x Q <br/>where<br/>0.0 &le; FLOW &le; 1.0<br/>Qd is "
                               "flow that may be diverted from iupseg to this segment<br/>Q is flow avaiable in the "
                               "iupseg segment</p></body></html>",
                               "Qd = Q if FLOW > Q otherwise Qd = 0 \nwhere \nQd is flow that may be diverted from "
                               "iupseg to this segment \nQ is flow avaiable in the iupseg segment"})),
         RecordFieldForm("flow").words("FLOW", nullptr).cell(Form(5, nullptr, nullptr)
                  .tip("<html><head/><body><p>If the segment is a head water stream, FLOW [L^3/T] is the streamflow "
                      "entering the first reach of the segment. </p><p>If the segment is a tributary stream, FLOW is "
                      "the flow added to or removed from the first reach of the segment.</p><p>If the segment is a "
                      "diversionary stream (i.e., IUPSEG is not 0), FLOW and IPRIOR are used together to define the "
                      "flow(Qd) that may be diverted from IUPSEG to this segment.</p></body></html>")),
         RecordFieldForm("runoff").words("RUNOFF", nullptr).cell(Form(6, nullptr, nullptr)
                  .tip("<html><head/><body><p>RUNOFF [L^3/T] is the volumetric rate of the diffuse overland runoff "
                      "that enters the stream segment.</p></body></html>")),
         RecordFieldForm("etsw").words("ETSW", nullptr).cell(Form(7, nullptr, nullptr)
                  .tip("<html><head/><body><p>ETSW [L/T] is the volumetric rate per unit area of water removed by "
                      "evapotranspiration directly from the stream channel. ETSW is defined as a positive "
                      "value.</p></body></html>")),
         RecordFieldForm("pptsw").words("PPTSW", nullptr).cell(Form(8, nullptr, nullptr)
                  .tip("<html><head/><body><p>PPTSW [L/T] is the volumetric rate per unit area of water added by "
                      "precipitation directly on the stream channel.</p></body></html>")),
         RecordFieldForm("roughch").words("ROUGHCH", nullptr).cell(Form(9, nullptr, nullptr)
                  .tip("<html><head/><body><p>Manning's roughness coefficient for all reaches in this "
                      "segment.</p></body></html>")),
         RecordFieldForm("roughbk").words("ROUGHBK", nullptr).cell(Form(10, nullptr, nullptr)
                  .tip("<html><head/><body><p>Manning's roughness coefficient for the overbank area in all reaches in "
                      "this segment.</p></body></html>")),
         RecordFieldForm("hcond1").words("HCOND1", nullptr).cell(Form(11, nullptr, nullptr)
                  .tip("<html><head/><body><p>HCOND1 [L] is the hydraulic conductivity of the streambed at the "
                      "upstream end of this segment.</p></body></html>")),
         RecordFieldForm("hcond2").words("HCOND2", nullptr).cell(Form(12, nullptr, nullptr)
                  .tip("<html><head/><body><p>HCOND2 [L] is the hydraulic conductivity of the streambed at the "
                      "downstream end of this segment.</p></body></html>")),
         RecordFieldForm("thickm1").words("THICKM1", nullptr).cell(Form(13, nullptr, nullptr)
                  .tip("<html><head/><body><p>THICKM1[L] is the thickness of streambed material at the upstream end of "
                      "this segment.</p></body></html>")),
         RecordFieldForm("thickm2").words("THICKM2", nullptr).cell(Form(14, nullptr, nullptr)
                  .tip("<html><head/><body><p>THICKM2 [L] is the thickness of streambed material at the downstream end "
                      "of this segment.</p></body></html>")),
         RecordFieldForm("elevup").words("ELEVUP", nullptr).cell(Form(15, nullptr, nullptr)
                  .tip("<html><head/><body><p>ELEVUP [L] is the elevation of the top of the streambed at the upstream "
                      "end of this segment.</p></body></html>")),
         RecordFieldForm("elevdn").words("ELEVDN", nullptr).cell(Form(16, nullptr, nullptr)
                  .tip("<html><head/><body><p>ELEVDN [L] is the elevation of the top of the streambed at the "
                      "downstream end of this segment.</p></body></html>")),
         RecordFieldForm("width1").words("WIDTH1", nullptr).cell(Form(17, nullptr, nullptr)
                  .tip("<html><head/><body><p>WIDTH1 [L] is the width of the stream channel at the upstream end of "
                      "this segment.</p></body></html>")),
         RecordFieldForm("width2").words("WIDTH2", nullptr).cell(Form(18, nullptr, nullptr)
                  .tip("<html><head/><body><p>WIDTH2 [L] is the width of the stream channel at the downstream end of "
                      "this segment.</p></body></html>")),
         RecordFieldForm("depth1").words("DEPTH1", nullptr).cell(Form(19, nullptr, nullptr)
                  .tip("<html><head/><body><p>DEPTH1 [L] is the depth of water in the stream channel at the upstream "
                      "end of this segment.</p></body></html>")),
         RecordFieldForm("depth2").words("DEPTH2", nullptr).cell(Form(20, nullptr, nullptr)
                  .tip("<html><head/><body><p>DEPTH2 [L] is the depth of water in the stream channel at the downstream "
                      "end of this segment.</p></body></html>"))});
    // Hands out the same object on every call. It is built once, in a way that is safe if two
    // threads make the first call together, and lives until the program ends, so callers may keep
    // the reference, and pointers to its entries, without copying. It is const, so no dialog can
    // change the words for another. To add a field, give it an entry with a free column and move
    // the columns after it; two entries with one column would make choiceDelegate append the tips
    // of both to the same list.
    return forms;
}
