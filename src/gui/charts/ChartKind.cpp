#include "charts/ChartKind.h"

#include "observations/ZObservation.h"

const ChartKind& ChartKind::head()
{
    static const ChartKind kind = [] {
        ChartKind k;
        k.name = QStringLiteral("Head");
        k.observationType = ZObservation::Head;
        k.plotFlag = &ObservationPoint::plotHead;
        k.regressionFlag = &ObservationPoint::regressionHead;
        k.observed = &ObservationPoint::headObserved;
        k.calculated = &ObservationPoint::headCalculated;
        k.lineSettings = &ZObservation::headLineChartSettings;
        k.scatterSettings = &ZObservation::headScatterChartSettings;
        k.compute = &ZObservation::ComputeCalculatedHeads;
        k.match = &ZObservation::MatchCalculatedHeads;
        k.dateTimeAxis = true;
        return k;
    }();
    return kind;
}

const ChartKind& ChartKind::drawdown()
{
    static const ChartKind kind = [] {
        ChartKind k;
        k.name = QStringLiteral("Drawdown");
        k.observationType = ZObservation::Drawdown;
        k.plotFlag = &ObservationPoint::plotDrawdown;
        k.regressionFlag = &ObservationPoint::regressionDrawdown;
        k.observed = &ObservationPoint::drawdownObserved;
        k.calculated = &ObservationPoint::drawdownCalculated;
        k.lineSettings = &ZObservation::drawdownLineChartSettings;
        k.scatterSettings = &ZObservation::drawdownScatterChartSettings;
        k.compute = &ZObservation::ComputeCalculatedDrawdowns;
        k.match = &ZObservation::MatchCalculatedDrawdowns;
        k.splitter[0] = 150;
        k.splitter[1] = 250;
        k.shortSimTimeValues = true;
        k.colourOfHiddenPointKept = true;
        k.symbolEditSelectsCalculated = true;
        return k;
    }();
    return kind;
}
