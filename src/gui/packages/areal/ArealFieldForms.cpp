#include "gui/packages/areal/ArealFieldForms.h"
#include "core/model/ModelParts.h"

#include "core/packages/ets/ZModflowETSPackage.h"
#include "core/packages/evt/ZModflowEVTPackage.h"
#include "core/packages/rch/ZModflowRCHPackage.h"
#include "core/packages/uzf/ZModflowUZFPackage.h"

namespace {

RecordFieldForm parameterNumberWords(const char* tip = nullptr)
{
    return RecordFieldForm("PN").words("Parameter Number (PEST)", "-", tip);
}

const char* const kEvtFluxTip =
    "When groundwater table is at or above the elevation of the ET surface, \n"
    "evapotranspiration loss from the groundwater table is at the maximum \n"
    "ET flux. No evapotranspiration occurs when the groundwater table falls\n"
    "below elevation of (ET surface - ET extinction depth). If the groundwater \n"
    "table lies between these two extremes, evapotranspiration varies linearly\n"
    "from 0 to the maximum ET flux.";
const char* const kEtLayerTip = "This indicates the layer from which ET is removed.";
const char* const kEtParameterTip = "Used by PEST for estimating the Maximum ET Flux";

}  // namespace

const QVector<ArealFieldForm>& ArealFieldForms::rch()
{
    using RCH = ZModflowRCHPackage;
    static const QVector<ArealFieldForm> forms{
        {RCH::Flux, "leRechargeFlux", "pbApplyRECH"},
        {RCH::Layer, "sbIRCH", "pbApplyIRCH"},
        {RCH::ParameterNumber, "sbParameterNumber", "pbApplyPN"}};
    return forms;
}

const RecordFieldForms& ArealFieldForms::rchWords()
{
    static const RecordFieldForms words("ZModflowRCHPackage",
                                        {RecordFieldForm("RECH").words("Recharge Flux (RECH)", "L/T"),
                                         RecordFieldForm("IRCH").words("Layer Indicator (IRCH)", "-"),
                                         parameterNumberWords()});
    return words;
}

const QVector<ArealFieldForm>& ArealFieldForms::evt()
{
    using EVT = ZModflowEVTPackage;
    static const QVector<ArealFieldForm> forms{
        {EVT::RateVariable, "leETRate", "pbApplyEVTR"},
        {EVT::SurfaceVariable, "leETSurface", "pbApplySURF"},
        {EVT::DepthVariable, "leETDepth", "pbApplyEXDP"},
        {EVT::LayerVariable, "sbIEVT", "pbApplyIEVT"},
        {EVT::ParameterVariable, "sbParameterNumber", "pbApplyPN"}};
    return forms;
}

const RecordFieldForms& ArealFieldForms::evtWords()
{
    static const RecordFieldForms words("ZModflowEVTPackage",
                                        {RecordFieldForm("EVTR").words("Maximum ET Flux (EVTR)", "L/T", kEvtFluxTip),
                                         RecordFieldForm("SURF").words("Elevation of ET Surface (SURF)", "L", kEvtFluxTip),
                                         RecordFieldForm("EXDP").words("ET Extinction Depth (EXDP)", "L", kEvtFluxTip),
                                         RecordFieldForm("IEVT").words("Layer Indicator (IEVT)", "-", kEtLayerTip),
                                         parameterNumberWords(kEtParameterTip)});
    return words;
}

const QVector<ArealFieldForm>& ArealFieldForms::ets()
{
    using ETS = ZModflowETSPackage;
    static const QVector<ArealFieldForm> forms{
        {ETS::RateVariable, "leETRate", "pbApplyETRate"},
        {ETS::SurfaceVariable, "leETSurface", "pbApplyETSurface"},
        {ETS::DepthVariable, "leETDepth", "pbApplyETDepth"},
        {ETS::LayerVariable, "sbIETS", "pbApplyIETS"},
        {ETS::ParameterVariable, "sbParameterNumber", "pbApplyPN"}};
    return forms;
}

const RecordFieldForms& ArealFieldForms::etsWords()
{
    static const RecordFieldForms words(
        "ZModflowETSPackage",
        {RecordFieldForm("ETSR").words("Maximum ET Flux (ETSR)", "L/T",
                                       "The maximum ET flux [volumetric flow rate per unit area (L/T)] \n"
                                       "values should be specified as positive values even though they \n"
                                       "represent an outflow from the ground-water system."),
         RecordFieldForm("ETSS").words("Elevation of ET Surface (ETSS)", "L"),
         RecordFieldForm("ETSX").words("ET Extinction Depth (ETSX)", "L"),
         RecordFieldForm("IETS").words("Layer Indicator (IETS)", "-", kEtLayerTip),
         parameterNumberWords(kEtParameterTip),
         RecordFieldForm("PXDP1").words("PXDP (Segment 1)", "-"),
         RecordFieldForm("PXDP2").words("PXDP (Segment 2)", "-"),
         RecordFieldForm("PXDP3").words("PXDP (Segment 3)", "-"),
         RecordFieldForm("PXDP4").words("PXDP (Segment 4)", "-"),
         RecordFieldForm("PXDP5").words("PXDP (Segment 5)", "-"),
         RecordFieldForm("PXDP6").words("PXDP (Segment 6)", "-"),
         RecordFieldForm("PXDP7").words("PXDP (Segment 7)", "-"),
         RecordFieldForm("PXDP8").words("PXDP (Segment 8)", "-"),
         RecordFieldForm("PXDP9").words("PXDP (Segment 9)", "-"),
         RecordFieldForm("PETM1").words("PETM (Segment 1)", "-"),
         RecordFieldForm("PETM2").words("PETM (Segment 2)", "-"),
         RecordFieldForm("PETM3").words("PETM (Segment 3)", "-"),
         RecordFieldForm("PETM4").words("PETM (Segment 4)", "-"),
         RecordFieldForm("PETM5").words("PETM (Segment 5)", "-"),
         RecordFieldForm("PETM6").words("PETM (Segment 6)", "-"),
         RecordFieldForm("PETM7").words("PETM (Segment 7)", "-"),
         RecordFieldForm("PETM8").words("PETM (Segment 8)", "-"),
         RecordFieldForm("PETM9").words("PETM (Segment 9)", "-"),
         RecordFieldForm("NETSEG").words("Number of Segments", "-"),
         RecordFieldForm("PXDP").words("PXDP array", "-",
                                       "Proportions of the extinction depth, measured downward from\n"
                                       "the ET surface, at the bottom of the respective segments."),
         RecordFieldForm("PETM").words("PETM array", "-",
                                       "Proportions of the maximum evapotranspiration flux at the\n"
                                       "bottom of the respective segments, which, with PXDP, define\n"
                                       "the shape of the relation between the evapotranspiration\n"
                                       "flux and head.")});
    return words;
}

const QVector<ArealFieldForm>& ArealFieldForms::uzfPackageData()
{
    using UZF = ZModflowUZFPackage;
    static const QVector<ArealFieldForm> forms{
        {UZF::BoundaryVariable, "sbIUZFBND", "pbApplyBND"},
        {UZF::RunoffVariable, "sbIRUNBND", "pbApplyIRUNBND"},
        {UZF::VksVariable, "leVKS", "pbApplyVKS"},
        {UZF::EpsVariable, "leEPS", "pbApplyEPS"},
        {UZF::ThtsVariable, "leTHTS", "pbApplyTHTS"},
        {UZF::ThtrVariable, "leTHTR", "pbApplyTHTR"},
        {UZF::ThtiVariable, "leTHTI", "pbApplyTHTI"}};
    return forms;
}

const QVector<ArealFieldForm>& ArealFieldForms::uzfCells()
{
    using UZF = ZModflowUZFPackage;
    static const QVector<ArealFieldForm> forms{
        {UZF::InfiltrationVariable, "leFINF", "pbApplyFINF"},
        {UZF::PetVariable, "lePET", "pbApplyPET"},
        {UZF::ExtinctionDepthVariable, "leEXTDP", "pbApplyEXTDP"},
        {UZF::ExtinctionWaterContentVariable, "leEXTWC", "pbApplyEXTWC"},
        {UZF::ParameterVariable, "sbParameterNumber", "pbApplyPN"}};
    return forms;
}

const RecordFieldForms& ArealFieldForms::uzfWords()
{
    static const RecordFieldForms words(
        "ZModflowUZFPackage",
        {RecordFieldForm("IUZFBND").words(
             "Aerial Extent (IUZFBND)", "-",
             "<html><head/><body><p>This value defines the aerial extent of the active model in which recharge and "
             "discharge will be simulated.</p><p>0: recharge and discharge are not simulated.</p><p>Less than 0: the "
             "calculated infiltration is added as recharge directly to groundwater and storage changes in the "
             "unsaturated zone are neglected.</p><p>Greater than 0: recharge and discharge are simulated according "
             "to the UZF Option (NUZTOP).</p></body></html>"),
         RecordFieldForm("IRUNBND").words(
             "Overland Runoff (IRUNBND)", "-",
             "This value is used to define the stream segments within the Streamflow-Routing (SFR2) Package or lake "
             "numbers in the Lake (LAK3) Package to which overland runoff from excess infiltration and groundwater "
             "discharge to land surface will be added. A positive integer value identifies the stream segment and a "
             "negative integer value identifies the lake number."),
         RecordFieldForm("VKS").words("Vertical Saturated Hydraulic Conductivity (VKS)", "L/T",
                                      "the vertical saturated hydraulic conductivity of the UZF cell."),
         RecordFieldForm("EPS").words("Brooks-Corey Epsilon (EPS)", "-",
                                      "The epsilon exponent of the UZF cell. Epsilon is used in the relation of water "
                                      "content to hydraulic conductivity."),
         RecordFieldForm("THTS").words("Saturated Water Content (THTS)", "L^3/L^3",
                                       "the saturated water content of the unsaturated zone"),
         RecordFieldForm("THTR").words("Residual Water Content (THTR)", "L^3/L^3",
                                       "the residual (irreducible) water content for each vertical column of cells"),
         RecordFieldForm("THTI").words("Initial Water Content (THTI)", "L^3/L^3",
                                       "initial water content for each vertical column of cells"),
         RecordFieldForm("FINF").words("Infiltration Rate (FINF)", "L/T", "This is the specified infiltration rate."),
         RecordFieldForm("PET").words("Potential ET (PET)", "L/T",
                                      "The potential ET flux [volumetric flow rate per unit area (L/T)]"),
         RecordFieldForm("EXTDP").words(
             "ET Extinction Depth (EXTDP)", "L",
             "The quantity of ET removed from a cell is limited by the volume of water stored in the unsaturated "
             "zone above the extinction depth. If ground water is within the ET extinction depth, then the rate "
             "removed is based on a linear decrease in the maximum rate at land surface and zero at the ET "
             "extinction depth."),
         RecordFieldForm("EXTWC").words("ET Extinction Water Content (EXTWC)", "L^3/L^3",
                                        "The water content below which ET cannot be removed from the unsaturated zone."),
         parameterNumberWords("Used by PEST for estimating FINF")});
    return words;
}
