/*
 * Builds one constant description for each of the five kinds of chart. Each is a function-local
 * static, made on the first call and returned by reference, so its address stays valid and can be
 * shared by all charts. The pointers to members only name a flag, a series, a settings object or a
 * method; they need an ObservationPoint or ZObservation to be applied to. A field that is not set
 * here keeps its default from the struct, so a changed default reaches every kind that doesn't set
 * that field.
 */
#include "gui/charts/ChartKind.h"

#include "core/observations/ZObservation.h"

#include <QCoreApplication>

const ChartKind& ChartKind::head()
{
    // The lambda fills a modifiable copy and runs once, which lets the finished object be const.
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
        // Head is the only kind that sets this, so the other line charts have no date-time axis.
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
        // Line and scatter chart get the same sizes here, 150 to 250, whereas the head kind stays
        // with 8000 to 3500.
        k.splitter[0] = k.scatterSplitter[0] = 150;
        k.splitter[1] = k.scatterSplitter[1] = 250;
        k.shortSimTimeValues = true;
        k.colourOfHiddenPointKept = true;
        k.symbolEditSelectsCalculated = true;
        return k;
    }();
    return kind;
}

namespace {

// The stage and streamflow kinds differ only in the members they read.
ChartKind gageKind(const char* name, int observationType)
{
    ChartKind k;
    // The name arrives as a pointer, and QStringLiteral accepts literals only, hence the
    // conversion at run time.
    k.name = QString::fromLatin1(name);
    k.observationType = observationType;
    // Only the line chart's splitter is changed. The scatter charts of both gage kinds keep the
    // default 8000 to 3500.
    k.splitter[0] = 150;
    k.splitter[1] = 250;
    k.residualRowsByLabel = true;
    k.shortSimTimeValues = true;
    k.symbolEditSelectsCalculated = true;
    return k;
}

}  // namespace

const ChartKind& ChartKind::stage()
{
    static const ChartKind kind = [] {
        // Starts from the values shared with streamflow. The member pointers, the gage and the
        // notice have to be added here, as gageKind leaves them at their defaults.
        ChartKind k = gageKind("Stage", ZObservation::Stage);
        k.plotFlag = &ObservationPoint::plotStage;
        k.regressionFlag = &ObservationPoint::regressionStage;
        k.observed = &ObservationPoint::stageObserved;
        k.calculated = &ObservationPoint::stageCalculated;
        k.lineSettings = &ZObservation::stageLineChartSettings;
        k.scatterSettings = &ZObservation::stageScatterChartSettings;
        k.compute = &ZObservation::ComputeCalculatedStages;
        k.match = &ZObservation::MatchCalculatedStages;
        k.gage = Gage::Lake;
        // The macro only marks the text for the translation tools and yields the untranslated
        // literal. Whoever shows it must translate it in the context "ChartDialog", or the lookup
        // finds nothing.
        k.unlinkedNotice = QT_TRANSLATE_NOOP("ChartDialog",
                                             "No observation point is linked to a lake.\nCheck GAGE of a lake in the "
                                             "Lake package and choose its observation point in OBSPT.\nOBSPT offers "
                                             "only the observation points that hold Stage observations.");
        return k;
    }();
    return kind;
}

const ChartKind& ChartKind::streamflow()
{
    static const ChartKind kind = [] {
        ChartKind k = gageKind("Streamflow", ZObservation::Streamflow);
        k.plotFlag = &ObservationPoint::plotStreamflow;
        k.regressionFlag = &ObservationPoint::regressionStreamflow;
        k.observed = &ObservationPoint::streamflowObserved;
        k.calculated = &ObservationPoint::streamflowCalculated;
        k.lineSettings = &ZObservation::streamflowLineChartSettings;
        k.scatterSettings = &ZObservation::streamflowScatterChartSettings;
        k.compute = &ZObservation::ComputeCalculatedStreamflows;
        k.match = &ZObservation::MatchCalculatedStreamflows;
        // The gage and the notice belong together: the notice tells the user how to link a point
        // to just this sort of gage.
        k.gage = Gage::StreamReach;
        k.unlinkedNotice = QT_TRANSLATE_NOOP("ChartDialog",
                                             "No observation point is linked to a stream gage.\nCheck GAGE of a reach "
                                             "in the Streamflow-Routing package and choose its observation point in "
                                             "OBSPT.\nOBSPT offers only the observation points that hold Streamflow "
                                             "observations.");
        return k;
    }();
    return kind;
}

const ChartKind& ChartKind::concentration()
{
    static const ChartKind kind = [] {
        ChartKind k;
        k.name = QStringLiteral("Concentration");
        k.observationType = ZObservation::Concentration;
        k.plotFlag = &ObservationPoint::plotConcentration;
        k.regressionFlag = &ObservationPoint::regressionConcentration;
        // The pointers observed, calculated, compute and match stay null for this kind.
        // ConcentrationChart overrides observedSeries, calculatedSeries and loadSeries instead, so
        // code that applies these pointers directly must not be reached with this kind.
        k.lineSettings = &ZObservation::concentrationLineChartSettings;
        k.scatterSettings = &ZObservation::concentrationScatterChartSettings;
        k.splitter[0] = k.scatterSplitter[0] = 150;
        k.splitter[1] = k.scatterSplitter[1] = 250;
        k.symbolEditSelectsCalculated = true;
        // Together with shortSimTimeValues left false, this gives times and values of both
        // residual tables the display precision.
        k.allNumbersAtDisplayPrecision = true;
        k.rootMeanSquaredErrorRow = true;
        // With this set, a point that has observations but no calculated series still gets its
        // Data@ObsTime rows. They stay out of the statistics for lack of a counterpart.
        k.observationsListedWithoutCalculated = true;
        return k;
    }();
    return kind;
}
