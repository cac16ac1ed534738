#include "packages/ArealFieldForms.h"

#include "packages/ZModflowETSPackage.h"
#include "packages/ZModflowEVTPackage.h"
#include "packages/ZModflowRCHPackage.h"

namespace {

const char* const kParameterLabel = "Parameter Number (PEST) [-]:";

RecordFieldForm parameterNumberWords()
{
    return RecordFieldForm("PN").words("Parameter Number (PEST)", "-");
}

}  // namespace

const QVector<ArealFieldForm>& ArealFieldForms::rch()
{
    using RCH = ZModflowRCHPackage;
    static const QVector<ArealFieldForm> forms{
        {RCH::Flux, nullptr, "leRechargeFlux", "pbApplyRECH"},
        {RCH::Layer, nullptr, "sbIRCH", "pbApplyIRCH"},
        {RCH::ParameterNumber, nullptr, "sbParameterNumber", "pbApplyPN"}};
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
        {EVT::RateVariable,
         "<html><head/><body><p>Maximum ET Flux (EVTR) [LT<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>",
         "leETRate", "pbApplyEVTR"},
        {EVT::SurfaceVariable, "Elevation of ET Surface (SURF) [L]:", "leETSurface", "pbApplySURF"},
        {EVT::DepthVariable, "ET Extinction Depth (EXDP) [L]:", "leETDepth", "pbApplyEXDP"},
        {EVT::LayerVariable, "Layer Indicator (IEVT) [-]:", "sbIEVT", "pbApplyIEVT"},
        {EVT::ParameterVariable, kParameterLabel, "sbParameterNumber", "pbApplyPN"}};
    return forms;
}

const RecordFieldForms& ArealFieldForms::evtWords()
{
    static const RecordFieldForms words("ZModflowEVTPackage",
                                        {RecordFieldForm("EVTR").words("Maximum ET Flux (EVTR)", "L/T"),
                                         RecordFieldForm("SURF").words("Elevation of ET Surface (SURF)", "L"),
                                         RecordFieldForm("EXDP").words("ET Extinction Depth (EXDP)", "L"),
                                         RecordFieldForm("IEVT").words("Layer Indicator (IEVT)", "-"),
                                         parameterNumberWords()});
    return words;
}

const QVector<ArealFieldForm>& ArealFieldForms::ets()
{
    using ETS = ZModflowETSPackage;
    static const QVector<ArealFieldForm> forms{
        {ETS::RateVariable,
         "<html><head/><body><p>Maximum ET Flux (ETSR) [LT<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>",
         "leETRate", "pbApplyETRate"},
        {ETS::SurfaceVariable, "Elevation of ET Surface (ETSS) [L]:", "leETSurface", "pbApplyETSurface"},
        {ETS::DepthVariable, "ET Extinction Depth (ETSX) [L]:", "leETDepth", "pbApplyETDepth"},
        {ETS::LayerVariable, "Layer Indicator IETS [-]:", "sbIETS", "pbApplyIETS"},
        {ETS::ParameterVariable, kParameterLabel, "sbParameterNumber", "pbApplyPN"}};
    return forms;
}

const RecordFieldForms& ArealFieldForms::etsWords()
{
    static const RecordFieldForms words(
        "ZModflowETSPackage",
        {RecordFieldForm("ETSR").words("Maximum ET Flux (ETSR)", "L/T"),
         RecordFieldForm("ETSS").words("Elevation of ET Surface (ETSS)", "L"),
         RecordFieldForm("ETSX").words("ET Extinction Depth (ETSX)", "L"),
         RecordFieldForm("IETS").words("Layer Indicator (IETS)", "-"),
         parameterNumberWords(),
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

const RecordFieldForms& ArealFieldForms::uzfWords()
{
    static const RecordFieldForms words(
        "ZModflowUZFPackage",
        {RecordFieldForm("IUZFBND").words("Aerial Extent (IUZFBND)", "-",
                                          "This indicates the layer from which ET is removed."),
         RecordFieldForm("IRUNBND").words("Overland Runoff (IRUNBND)", "-",
                                          "The stream segment or lake number in the which overland runoff from \n"
                                          "excess infiltration and groundwater discharge to land surface will \n"
                                          "be added."),
         RecordFieldForm("VKS").words("Vertical Saturated Hydraulic Conductivity (VKS)", "L/T",
                                      "vertical saturated hydraulic conductivity"),
         RecordFieldForm("EPS").words("Brooks-Corey Epsilon (EPS)", "-", "epsilon exponent"),
         RecordFieldForm("THTS").words("Saturated Water Content (THTS)", "L^3/L^3", "saturated water content"),
         RecordFieldForm("THTR").words("Residual Water Content (THTR)", "L^3/L^3", "residual water content"),
         RecordFieldForm("THTI").words("Initial Water Content (THTI)", "L^3/L^3", "initial water content"),
         RecordFieldForm("FINF").words("Infiltration Rate (FINF)", "L/T", "infiltration rate"),
         RecordFieldForm("PET").words("Potential ET (PET)", "L/T", "Potential ET"),
         RecordFieldForm("EXTDP").words("ET Extinction Depth (EXTDP)", "L", "ET Extinction Depth"),
         RecordFieldForm("EXTWC").words("ET Extinction Water Content (EXTWC)", "L^3/L^3",
                                        "ET Extinction Water Content"),
         parameterNumberWords()});
    return words;
}
