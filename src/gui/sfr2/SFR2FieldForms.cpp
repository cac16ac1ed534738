#include "sfr2/SFR2FieldForms.h"

namespace {

const char* const kWeightText =
    "If multiple stream reaches are linked to the same observation point, the weighted average of the calculated "
    "streamflow values at those reaches are used to compare with the observed flow. ";
const char* const kDispersionText =
    "Click the Edit button to specify stream dispersion coefficient associated with the current reach. The stream "
    "dispersion coefficient can vary for each species. The specified values are used by the Streamflow Transport "
    "(SFT) package of MT3D-USGS.";
const char* const kInitialConcentrationText =
    "Click the Edit button to specify initial stream constituent concentration associated with the current reach. "
    "The specified values are used by the Streamflow Transport (SFT) package of MT3D-USGS.";

}  // namespace

// The reach dialog's rows are the cell places, the vertex dialog's rows after the vertex values
// the shape places.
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
                            "estimated by PEST")),
         RecordFieldForm("isObservationPoint")
             .cell(Form(12, nullptr, "GAGE [-]")
                       .tip("Check this box to designate the stream reach as a gaging reach, and instruct the Gage "
                            "Package to output the simulation results (streamflow, depth, etc) at the gaging reach."))
             .shape(Form(9, nullptr, "GAGE [-]")
                        .tip("Check this box to designate the stream reach at the vertex as a gaging reach, and "
                             "instruct the Gage Package to output the simulation results (streamflow, depth, etc) at "
                             "the gaging reach.")),
         RecordFieldForm("observationPointName")
             .cell(Form(13, nullptr, "OBSPT [-]").dialogChoices()
                       .tip("If GAGE is checked and an observation point with streamflow observations is selected, "
                            "they will be used by PEST in the parameter estimation process.")
                       .valueTip("If GAGE is checked and an observation point is selected, the calculated "
                                 "streamflows at the gaging reach will be used by PEST to compare with the observed "
                                 "streamflow at the observation point."))
             .shape(Form(10, nullptr, "OBSPT [-]").dialogChoices()
                        .tip("If GAGE is checked and an observation point is selected, the calculated streamflows "
                             "at the gaging reach will be used by PEST to compare with the observed streamflow at "
                             "the observation point.\n")),
         RecordFieldForm("weight")
             .cell(Form(14, nullptr, "WEIGHT [-]").tip(kWeightText))
             .shape(Form(11, nullptr, "WEIGHT [-]").tip(kWeightText)),
         RecordFieldForm("dispsf")
             .cell(Form(15, nullptr, "DISPCOEF [L^2/T]").tip(kDispersionText))
             .shape(Form(12, nullptr, "DISPCOEF [L^2/T]").tip(kDispersionText)),
         RecordFieldForm("cinitsf")
             .cell(Form(16, nullptr, "INITCONC [M/L^3]").tip(kInitialConcentrationText))
             .shape(Form(13, nullptr, "INITCONC [M/L^3]").tip(kInitialConcentrationText))});
    return forms;
}

// The tab's labels and boxes have no What's This help of their own.
const RecordFieldForms& SFR2FieldForms::options()
{
    using Form = RecordFormPlace;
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
    return forms;
}
