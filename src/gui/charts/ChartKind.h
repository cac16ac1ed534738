#pragma once

#include "core/observations/ChartSettings.h"
#include "core/observations/ObservationPoint.h"

#include <QList>
#include <QString>

class ZObservation;

// What tells the charts of one observation kind apart: which flags and series of a point they
// read, which stored settings they use, how the calculated values are made, the settings groups
// of the dialogs and a few choices of presentation. The head and drawdown kinds are given here;
// other kinds (stage, streamflow, concentration) describe themselves the same way, or override
// the chart dialog's series accessors where a point keeps its series otherwise.
struct ChartKind
{
    QString name;  // "Head", "Drawdown", "Stage", "Streamflow", "Concentration"; "Dialogs/<name>LineChart", "Dialogs/<name>ScatterChart"
    int observationType = 0;  // ZObservation::Type, for LoadObservedValues
    bool ObservationPoint::*plotFlag = nullptr;
    bool ObservationPoint::*regressionFlag = nullptr;
    QList<TimeValue> ObservationPoint::*observed = nullptr;
    QList<TimeValue> ObservationPoint::*calculated = nullptr;
    ChartSettings ZObservation::*lineSettings = nullptr;
    ChartSettings ZObservation::*scatterSettings = nullptr;
    void (ZObservation::*compute)() = nullptr;
    void (ZObservation::*match)() = nullptr;
    // Default sizes of the splitter between chart and tables, of the line and the scatter chart.
    int splitter[2] = {8000, 3500};
    int scatterSplitter[2] = {8000, 3500};
    // The residual tables name a row's point by its label (else by its name).
    bool residualRowsByLabel = false;
    // The Data@SimTime table writes observed and calculated values with 6 digits, not the
    // display precision.
    bool shortSimTimeValues = false;
    // The line chart's time axis may show date-times (the settings' LegendType 1).
    bool dateTimeAxis = false;
    // A colour edit of a point that is switched off is ignored.
    bool colourOfHiddenPointKept = false;
    // A symbol edit selects the point's calculated graph afterwards.
    bool symbolEditSelectsCalculated = false;
    // The residual tables write every number, the Data@SimTime times too, with the display
    // precision, and end their statistics with the root mean squared error before R2.
    bool allNumbersAtDisplayPrecision = false;
    bool rootMeanSquaredErrorRow = false;
    // Data@ObsTime lists a point's observations while it has no calculated series at all.
    bool observationsListedWithoutCalculated = false;
    // The gage charts: the kind of gage of the model a point may be the observation point of (a
    // lake's, a stream reach's; none for the other charts), and what the chart says while no point
    // is.
    enum class Gage { None, Lake, StreamReach };
    Gage gage = Gage::None;
    const char* unlinkedNotice = nullptr;

    static const ChartKind& head();
    static const ChartKind& drawdown();
    // Lake stages and streamflows at gaged points, from the engine's gage files.
    static const ChartKind& stage();
    static const ChartKind& streamflow();
    // Concentrations of one transport species: the points keep them by species, so the
    // concentration charts supply the series, the settings of the line chart name the species.
    static const ChartKind& concentration();
};
