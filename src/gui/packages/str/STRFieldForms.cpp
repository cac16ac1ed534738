/*
 * Builds the tables that say which form row, widget name, label, unit and help text each stream
 * reach field gets. Every table is a function-local static, made on the first call and handed out
 * by reference from then on, so callers share one instance. A field is keyed by a string such as
 * "stage" and can carry two placements: cell for the reach dialog and shape for the vertex dialog.
 * The segment and reach groups number their rows separately, each from 0, and the joined table is
 * built from those two.
 */
#include "gui/packages/str/STRFieldForms.h"

#include "gui/forms/RecordFieldForms.h"
#include "core/packages/str/ZModflowSTRCell.h"

namespace {

using Form = RecordFormPlace;

// Serves the inflow row of both dialogs. The line breaks size the tooltip, so the What's This
// wording is held separately as one unbroken line, and a change of meaning has to be made in both
// strings.
const char* const kInflowTip = "The streamflow entering the segment. Enter -1, if inflow into this \nsegment is the sum of outflow from its tributary segments.";
const char* const kInflowWhatsThis = "The streamflow entering the segment. Enter -1, if inflow into this segment is the sum of outflow from its tributary segments,";
// The reach dialog derives its What's This text from this string, while the vertex placement
// spells out a one-line version of its own. Rewording the stage help therefore means editing the
// "stage" entry too.
const char* const kStageTip = "Stream Stage is the hydraulic head in the stream. Stream Stage \nis not used if \"Calculate Stream Stage in Reaches\" is checked. ";
// Only the vertex placement needs the separate one-line text that follows, because the reach
// dialog joins the lines of this tip by itself.
const char* const kRoughnessTip = "The Manning's roughness coefficient (n) is used in an empirical formula\nfor estimating the average velocity of water flowing in an open channel.\nThe units for n are often left off, as n are usually given for SI units,\ni.e., [s/m^(1/3)]. If other units are used in the model, you should \nconvert the value of n accordingly.";
const char* const kRoughnessWhatsThis = "The Manning's roughness coefficient (n) is used in an empirical formula for estimating the average velocity of water flowing in an open channel. The units for n are often left off, as n are usually given for SI units, i.e., [s/m^(1/3)]. If other units are used in the model, you should convert the value of n accordingly.";
const char* const kParameterTip = "Used by PEST for estimating the Streambed Conductance. ";
const char* const kParameterWhatsThis = "Used by PEST for estimating the Streambed Conductance.";
// Explains the values on the label of the concentration row in both dialogs. In the reach dialog
// the button beside it has a different tip, about clicking.
const char* const kConcentrationLabelTip = "These values are used by the SSM package of MT3D and SEAWAT.";

}  // namespace

// The reach dialog reads a tip as its What's This text on one line, trimmed; the vertex dialog
// takes the tip itself, a label its field's texts unless it has its own.
const RecordFieldForms& STRFieldForms::segment()
{
    // Both fields sit in the same row in either dialog, 0 for the number and 1 for the inflow, and
    // use the same widget names. The tips differ for the segment number because entering 0 to take
    // a cell out of its segment is offered for a single cell, not for a whole polyline. The inflow
    // label gets an explicit What's This in the reach dialog and an explicitly empty tip in the
    // vertex dialog, which replaces the field's text it would otherwise take.
    static const RecordFieldForms forms(
        "ZModflowSTRPackage",
        {RecordFieldForm("segment")
             .words("Segment Number", "-")
             .cell(Form(0, "leSegmentNumber", nullptr).labelName("Qlabel_2").wholeNumber()
                       .tip("The number of the segment to which the current cell belongs. \nEnter 0 to remove the cell from the segment."))
             .shape(Form(0, "leSegmentNumber", nullptr).labelName("Qlabel_2").wholeNumber()
                        .tip("The number of the segment to which the cells along the polyline belong. ")
                        .labelTip("The number of the segment to which the cells along the polyline belong.")),
         RecordFieldForm("inflow")
             .words("Inflow to this Segment", "L^3/T", "Segment Inflow may only be assigned to \nthe first reach of a segment.")
             .valueNames({"N/A"})
             .cell(Form(1, "leInflowToSegment", nullptr).labelName("Plabel_2").tip(kInflowTip)
                       .whatsThis(kInflowWhatsThis).labelWhatsThis(kInflowWhatsThis))
             .shape(Form(1, "leInflowToSegment", nullptr).labelName("Plabel_2").tip(kInflowTip)
                        .whatsThis(kInflowWhatsThis).labelTip(""))});
    return forms;
}

// Row numbers differ between the two placements. The reach number has a cell placement only, since
// a vertex belongs to no single reach, so each later field sits one row higher in the vertex
// dialog: stage is row 1 in the reach dialog and row 0 at a vertex, concentration 9 and 8. A field
// inserted in the middle means renumbering the rows after it in each placement it has.
const RecordFieldForms& STRFieldForms::reach()
{
    // Shared by the tip and both What's This texts of the streambed top. The pointer is local but
    // the literal it points to lasts for the whole run, so the static table may outlive this call.
    const char* const topTip = "the elevation of the top of the streambed sediments, ";
    // Conductance is the one field whose meaning changes with the dialog. A reach cell takes the
    // finished value in L^2/T; a vertex takes it per unit length in L/T, which is interpolated
    // along the polyline and multiplied by the reach length in the cell. An interpolated 2 over a
    // length of 50 thus gives 100. That is why the vertex placement overrides both label and unit,
    // while the other fields keep the common words.
    static const RecordFieldForms forms(
        "ZModflowSTRPackage",
        {RecordFieldForm("reach")
             .words("Reach Number", "-")
             .cell(Form(0, "leReachNumber", nullptr).labelName("Qlabel").wholeNumber()
                       .tip("Reach Number is a sequential number in a segment that begins with one \nfor the farthest "
                            "upstream reach and continues in downstream order to \nthe last reach in the segment.")),
         RecordFieldForm("stage")
             .words("Stream Stage (h_{str})", "L")
             .cell(Form(1, "leStreamStage", nullptr).labelName("Qlabel_3").tip(kStageTip))
             .shape(Form(0, "leStreamStage", nullptr).labelName("Qlabel_3").tip(kStageTip)
                        .whatsThis("Stream Stage is the hydraulic head in the stream. Stream Stage is not used if "
                                   "\"Calculate Stream Stage in Reaches\" is checked. ")),
         RecordFieldForm("Cond")
             .words("Streambed Conductance (C_{str})", "L^2/T")
             .cell(Form(2, "leCd", nullptr)
                       .labelName("Qlabel_5")
                       .tip("The value describes all of the head loss between the stream and the \naquifer. It depends on "
                            "the material and characteristics of the stream \nbed itself and the immediate environment."))
             .shape(Form(1, "leCd", "Streambed Conductance per Unit Length").unit("L/T")
                        .labelName("Qlabel_5")
                        .tip("This value is interpolated to the cells along the polyline. \nFor each of those cells, the "
                             "interpolated cell value is \nmultiplied with the length of the reach within the cell \nto "
                             "obtain the streambed conductance. ")
                        .whatsThis("This value is interpolated to the cells along the polyline. For each of those cells, "
                                   "the interpolated cell value is multiplied with the length of the reach within the "
                                   "cell to obtain the streambed conductance.")),
         RecordFieldForm("sTop")
             .words("Elevation of Streambed Top (T_{str})", "L")
             .cell(Form(3, "leStreambedTopElevation", nullptr).labelName("Qlabel_6")
                       .tip(topTip).whatsThis(topTip).labelWhatsThis(topTip))
             .shape(Form(2, "leStreambedTopElevation", nullptr).labelName("Qlabel_6")
                        .tip("The elevation of the top of the streambed sediments.")),
         RecordFieldForm("sBottom")
             .words("Elevation of Streambed Bottom (B_{str})", "L")
             .cell(Form(4, "leStreambedBottomElevation", nullptr).labelName("Qlabel_7")
                       .tip("the elevation of the bottom of the streambed sediments"))
             .shape(Form(3, "leStreambedBottomElevation", nullptr).labelName("Qlabel_7")
                        .tip("The elevation of the bottom of the streambed sediments. ")),
         RecordFieldForm("width")
             .words("Width of the Stream Channel (W_{str})", "L")
             .cell(Form(5, "leStreamWidth", nullptr).labelName("labelStreamWidth"))
             .shape(Form(4, "leStreamWidth", nullptr).labelName("labelStreamWidth")),
         RecordFieldForm("slope")
             .words("Slope of the Stream Channel", "-")
             .cell(Form(6, "leStreamSlope", nullptr).labelName("labelStreamSlope"))
             .shape(Form(5, "leStreamSlope", nullptr).labelName("labelStreamSlope")),
         RecordFieldForm("rough")
             .words("Manning's Roughness Coefficient", "T/L^(1/3)")
             .cell(Form(7, "leRoughnessCoefficient", nullptr).labelName("labelRoughnessCoefficient")
                       .tip(kRoughnessTip).labelTip(""))
             .shape(Form(6, "leRoughnessCoefficient", nullptr).labelName("labelRoughnessCoefficient")
                        .tip(kRoughnessTip).whatsThis(kRoughnessWhatsThis)),
         RecordFieldForm("parameterNumber")
             .words("Parameter Number (PEST)", "-")
             .cell(Form(8, "sbParameterNumber", nullptr).labelName("Plabel").tip(kParameterTip)
                       .labelTip(""))
             .shape(Form(7, "sbParameterNumber", nullptr).labelName("Plabel").tip(kParameterTip)
                        .whatsThis(kParameterWhatsThis)),
         RecordFieldForm("conc")
             .words("Concentration (MT3D/SEAWAT)", "M/L^3", "Concentration of the source fluid")
             .cell(Form(9, "pbConc", nullptr).labelName("Plabel_3")
                       .tip("Click to edit the concentration values for the SSM Package.").labelTip(kConcentrationLabelTip))
             .shape(Form(8, "pbConc", nullptr).labelName("Plabel_3").labelTip(kConcentrationLabelTip))});
    return forms;
}

// Calling the two group functions inside the initializer makes sure both tables exist before they
// are joined, whichever function a caller uses first. They also finish construction earlier, so at
// program exit they are destroyed after the joined one.
const RecordFieldForms& STRFieldForms::all()
{
    static const RecordFieldForms forms(segment(), reach());
    return forms;
}
