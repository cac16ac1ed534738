/*
 * Holds the words, places and tips that the stream dialogs show, in three tables that differ in
 * purpose. The first covers a reach's fields and gives them rows in the reach dialog and, for
 * some, separate rows in the vertex dialog; the second only names values and has no places; the
 * third describes the controls of the options tab. Each table is a static local, built on the
 * first call of its function and shared by all callers through a const reference. Fields are
 * identified by their string keys, and a key has meaning only within its own table.
 */
#include "gui/packages/sfr2/SFR2FieldForms.h"

namespace {

// Given to words() and not to tip(), so the weight has one description and neither of its two
// places carries a text of its own.
const char* const kWeightText =
    "If multiple stream reaches are linked to the same observation point, the weighted average of the calculated "
    "streamflow values at those reaches are used to compare with the observed flow. ";
// Used as the tip at both places of DISPCOEF, so the reach and the vertex dialog say the same. The
// field's words() carry a different, shorter description that does not mention the Edit button.
const char* const kDispersionText =
    "Click the Edit button to specify stream dispersion coefficient associated with the current reach. The stream "
    "dispersion coefficient can vary for each species. The specified values are used by the Streamflow Transport "
    "(SFT) package of MT3D-USGS.";
// Shared by the two places of INITCONC in the same way as the dispersion text above.
const char* const kInitialConcentrationText =
    "Click the Edit button to specify initial stream constituent concentration associated with the current reach. "
    "The specified values are used by the Streamflow Transport (SFT) package of MT3D-USGS.";

}  // namespace

// The reach dialog's rows are the cell places, the vertex dialog's rows after the vertex values
// the shape places.
const RecordFieldForms& SFR2FieldForms::forms()
{
    using Form = RecordFormPlace;
    // cell() numbers run from 0 to 16 without a gap. shape() numbers run from 9 to 13 and agree
    // with ModflowSFR2PolylineDialog::VertexRow, where GAGE is 9 and INITCONC is 13. The two
    // differ by three because a vertex has no rows for ISEG, IREACH and RCHLEN: GAGE is row 12 for
    // a reach and row 9 for a vertex. SLOPE to PN have no shape() here, as they are the vertex
    // values mentioned above. A row put in the middle therefore means renumbering every later
    // place, and the enum too if the vertex dialog shows it.
    static const RecordFieldForms forms(
        "ZModflowSFR2Package",
        {RecordFieldForm("iseg").words("ISEG", "-", "Segment number").cell(Form(0, nullptr, nullptr)),
         RecordFieldForm("ireach").words("IREACH", "-", "Reach number").cell(Form(1, nullptr, nullptr)),
         RecordFieldForm("rchlen").words("RCHLEN", "L", "Reach length").cell(Form(2, nullptr, nullptr)),
         RecordFieldForm("slope").words("SLOPE", "-", "Stream slope").cell(Form(3, nullptr, nullptr)),
         RecordFieldForm("strtop").words("STRTOP", "L", "Top elevation of the streambed").cell(Form(4, nullptr, nullptr)),
         RecordFieldForm("strthick").words("STRTHICK", "L", "Thickness of the streambed").cell(Form(5, nullptr, nullptr)),
         RecordFieldForm("strhc1").words("STRHC1", "L/T", "Hydraulic conductivity of the streambed").cell(Form(6, nullptr, nullptr)),
         RecordFieldForm("thts")
             .words("THTS", "-",
                    "Saturated volumetric water content of the unsaturated zone beneath the stream reach")
             .cell(Form(7, nullptr, nullptr)),
         RecordFieldForm("thti")
             .words("THTI", "-",
                    "Initial volumetric water content of the unsaturated zone beneath the stream reach")
             .cell(Form(8, nullptr, nullptr)),
         RecordFieldForm("eps")
             .words("EPS", "-",
                    "Brooks-Corey Exponent. The Brooks-Corey exponent is used in the relation between water "
                    "content and hydraulic conductivity within the unsaturated zone.")
             .cell(Form(9, nullptr, nullptr)),
         RecordFieldForm("uhc")
             .words("UHC", "L/T",
                    "Vertical saturated hydraulic conductivity of the unsaturated zone beneath the stream reach")
             .cell(Form(10, nullptr, nullptr)),
         RecordFieldForm("parameterNumber")
             .words("PN", "-",
                    "Parameter Number that is used to group cells, where the value of STRHC1 is to be estimated by PEST")
             .cell(Form(11, nullptr, nullptr)),
         // The gage and its observation point say otherwise at a vertex.
         RecordFieldForm("isObservationPoint")
             .words("GAGE", "-")
             .cell(Form(12, nullptr, nullptr)
                       .tip("Check this box to designate the stream reach as a gaging reach, and instruct the Gage "
                            "Package to output the simulation results (streamflow, depth, etc) at the gaging reach."))
             .shape(Form(9, nullptr, nullptr)
                        .tip("Check this box to designate the stream reach at the vertex as a gaging reach, and "
                             "instruct the Gage Package to output the simulation results (streamflow, depth, etc) at "
                             "the gaging reach.")),
         RecordFieldForm("observationPointName")
             .words("OBSPT", "-")
             .cell(Form(13, nullptr, nullptr).dialogChoices()
                       .tip("If GAGE is checked and an observation point with streamflow observations is selected, "
                            "they will be used by PEST in the parameter estimation process.")
                       .valueTip("If GAGE is checked and an observation point is selected, the calculated "
                                 "streamflows at the gaging reach will be used by PEST to compare with the observed "
                                 "streamflow at the observation point."))
             .shape(Form(10, nullptr, nullptr).dialogChoices()
                        .tip("If GAGE is checked and an observation point is selected, the calculated streamflows "
                             "at the gaging reach will be used by PEST to compare with the observed streamflow at "
                             "the observation point.\n")),
         RecordFieldForm("weight")
             .words("WEIGHT", "-", kWeightText)
             .cell(Form(14, nullptr, nullptr))
             .shape(Form(11, nullptr, nullptr)),
         // The dialogs' tips of the species' values say how to edit them.
         RecordFieldForm("dispsf")
             .words("DISPCOEF", "L^2/T",
                    "Dispersion coefficient to be used by the \nStreamflow Transport (SFT) package of MT3D-USGS.")
             .cell(Form(15, nullptr, nullptr).tip(kDispersionText))
             .shape(Form(12, nullptr, nullptr).tip(kDispersionText)),
         RecordFieldForm("cinitsf")
             .words("INITCONC", "M/L^3",
                    "Initial Concentration to be used by the \nStreamflow Transport (SFT) package of MT3D-USGS.")
             .cell(Form(16, nullptr, nullptr).tip(kInitialConcentrationText))
             .shape(Form(13, nullptr, nullptr).tip(kInitialConcentrationText))});
    return forms;
}

// Words for two values that have no row in the table of forms(), which is why no cell() or shape()
// place is given here.
const RecordFieldForms& SFR2FieldForms::values()
{
    // The boundary names are told apart by their position, counted from 0: None is 0, Headwater 1,
    // Precipitation 2, Runoff 3 and Constant-concentration 4. A name inserted before the end would
    // shift all those after it, so the order matters as much as the wording.
    static const RecordFieldForms words(
        "ZModflowSFR2Package",
        {RecordFieldForm("boundaryType")
             .words("Boundary Type (MT3D-USGS)", "-")
             .valueNames({"None", "Headwater", "Precipitation", "Runoff", "Constant-concentration"}),
         RecordFieldForm("conc").words("Concentration (MT3D/SEAWAT)", "M/L^3", "Concentration of the source fluid")});
    return words;
}

// The tab's labels and boxes have no What's This help of their own.
const RecordFieldForms& SFR2FieldForms::options()
{
    using Form = RecordFormPlace;
    // Each place gives a position, a widget's object name and its label or caption. The ISFROPT
    // choices start with their own number, which equals their position in the list, so order and
    // text have to change together. Choices 0 and 1 read alike, and the tip holds the difference:
    // with 0 the streambed characteristics are entered for each stress period in the segments
    // dialog, with 1 in the reach properties. Choices 2 and 3 differ in where UHC comes from, VK
    // or the entered values. The key "weight" here is the time weighting factor, not the
    // observation weight that forms() lists under the same key.
    static const RecordFieldForms forms(
        "SFR2Options",
        {RecordFieldForm("isfropt").cell(
             Form(0, "cbISFROPT", "ISFROPT:")
                 .choices({"0: No vertical unsaturated flow beneath streams. ",
                           "1: No vertical unsaturated flow beneath streams. ",
                           "2: Simulate vertical unsaturated flow beneath streams. Set UHC to VK.",
                           "3: Simulate vertical unsaturated flow beneath streams. Use specified UHC."})
                 .tip("<html><head/><body><p>0: No vertical unsaturated flow beneath streams. Streamed "
                      "characteristics are specified for each stress period using the SFR2 Segments dialog "
                      "box.</p><p>1: No vertical unsaturated flow beneath streams. Streambed characteristics are "
                      "specified in the Time-Independent Reach Properties group.</p><p>2: Simulate vertical "
                      "unsaturated flow beneath streams. Streambed characteristics are specified in the "
                      "Time-Independent Reach Properties group. The values of the vertical hydraulic conductivity "
                      "(VK) are used as the vertical saturated hydraulic conductivity of the unsaturated zone (UHC) "
                      "of the corresponding layer. </p><p>3: Simulate vertical unsaturated flow beneath streams. "
                      "Streambed characteristics are specified in the Time-Independent Reach Properties group. The "
                      "values of the vertical saturated hydraulic conductivity (UHC) are specified for the "
                      "unsaturated zone. </p></body></html>")
                 .whatsThis("")
                 .labelTip("Unsaturated flow option")
                 .labelWhatsThis("")),
         RecordFieldForm("includeConcInTransportModel")
             .cell(Form(1, "cbConc", "Include Concentration Data in the SSM Package of MT3D/SEAWAT")
                       .tip("If this box is checked and the SFT package is not activated, \nthe data entered to "
                            "\"Concentration (MT3D/SEAWAT)\" \nwill be in the SSM package.")
                       .whatsThis("")),
         RecordFieldForm("transientRoute").cell(Form(2, "cbTransroute", "Transient Streamflow Routing (TRANSROUTE)").group()),
         RecordFieldForm("numtim").cell(Form(3, "sbNumtim", "Number of Sub Time Steps (NUMTIM):").fieldRange()),
         RecordFieldForm("weight").cell(Form(4, "leWeight", "Time Weighting factor (WEIGHT):")),
         RecordFieldForm("flwtol").cell(Form(5, "leFlwtol", "Streamflow Tolerance (FLWTOL):")),
         RecordFieldForm("Nstrail").cell(Form(6, "sbNstrail", "Number of trailing wave increments (NSTRAIL):").fieldRange()),
         RecordFieldForm("Isuzn").cell(
             Form(7, "sbIsuzn", "Maximum number of vertical cells for the unsaturated zone (ISUZN):").fieldRange()),
         RecordFieldForm("Nsfrsets").cell(
             Form(8, "sbNsfrsets", "Maximum number of different sets of trailing waves (NSFRSETS):").fieldRange())});
    // The reference stays valid for as long as the program's static objects live, so a caller may
    // keep it and need not copy the table.
    return forms;
}
