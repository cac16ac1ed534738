#include "packages/ArealFieldForms.h"

#include "packages/ZModflowETSPackage.h"
#include "packages/ZModflowEVTPackage.h"
#include "packages/ZModflowRCHPackage.h"

namespace {

const char* const kParameterLabel = "Parameter Number (PEST) [-]:";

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
                                         RecordFieldForm("PN").words("Parameter Number (PEST)", "-")});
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
