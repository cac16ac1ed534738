/*
 * Draws calculated against observed values as one scatter graph per displayed point, with
 * regression lines per point and through all points together. The overrides here plug into
 * LineChartDialog: they take pairs from pairsOf, fit them with RegressionFit and add the results
 * to the chart. The graphs container keeps a point's scatter graph and line under the same id, and
 * the combined line under a key of its own. Old graphs are removed before new ones are made, and
 * whoever changes graphs outside updateChart has to replot.
 */
#include "gui/charts/ScatterChartDialog.h"

#include "gui/charts/RegressionFit.h"
#include "gui/charts/XCustomPlot.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/XMenu.h"
#include "gui/widgets/XTableWidget.h"
#include "core/observations/ZObservation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include <limits>

#include <utility>

// Shares the graphs container with the point ids, so it must differ from each of them.
const QString ScatterChartDialog::allPointsKey = QStringLiteral("##ALL$$");

ScatterChartDialog::ScatterChartDialog(QWidget* parent, ZObservation* observationSet, const ChartKind& chartKind,
                                       QString settingsFile)
    : LineChartDialog(parent, observationSet, chartKind, std::move(settingsFile))
{
    // A kind named "Head" uses the group "Dialogs/HeadScatterChart". A virtual call made while the
    // base constructor runs does not reach this class, so the scatter settings are taken here.
    m_SettingsGroup = QStringLiteral("Dialogs/") + chartKind.name + QStringLiteral("ScatterChart");
    if (observation)
        settings = storedSettings();
}

// Refers to the member of the observation set that the kind points to, so observation must not be
// null here.
ChartSettings& ScatterChartDialog::storedSettings() const { return observation->*kind().scatterSettings; }

void ScatterChartDialog::loadData()
{
    cbRegressionLine->show();
    labelChartData->show();
    cbChartData->show();
    // The controls get their state before the base class loads, because pairsOf reads cbChartData
    // and updateRegressionLine reads cbRegressionLine.
    cbRegressionLine->setChecked(settings.showRegressionLine);
    cbChartData->setCurrentIndex(settings.chartData);
    LineChartDialog::loadData();
}

QList<ZPoint2D> ScatterChartDialog::pairsOf(ObservationPoint& point)
{
    QList<ZPoint2D> pairs;
    // Index 0 reads the calculated series, any other index the observed one.
    const QList<TimeValue>* series = cbChartData->currentIndex() == 0 ? calculatedSeries(point) : observedSeries(point);
    if (!series)
        return pairs;
    // An active entry with 10 observed and 12 calculated becomes (10, 12). Skipped entries can
    // leave the list shorter than the series, or empty.
    for (const TimeValue& entry : *series)
        if (entry.active && isPairValue(entry.observedValue) && isPairValue(entry.calculatedValue))
            pairs << ZPoint2D(entry.observedValue, entry.calculatedValue);
    return pairs;
}

// Adds the point's scatter graph and, if wanted, its line, and returns the scatter graph. The
// result is null when the point is not found, its calculated series has no entries, no entry forms
// a pair, or the chart adds no graph.
QCPGraph* ScatterChartDialog::createGraph(QString pointId)
{
    ObservationPoint* found = pointWithoutGraph(pointId, pointId);
    if (!found)
        return nullptr;
    ObservationPoint& point = *found;
    // The calculated series must have entries even when the pairs come from the observed one.
    const QList<TimeValue>* calculated = calculatedSeries(point);
    if (!calculated || calculated->isEmpty())
        return nullptr;
    const QList<ZPoint2D> pairs = pairsOf(point);
    if (pairs.isEmpty())
        return nullptr;
    const QPen pen(point.color, 1), selectedPen(point.color, 2);
    // One pair does not determine a line, so such a point gets neither the line nor the numbers in
    // its legend text.
    const bool withLine = pairs.size() >= 2 && regressionFlag(point);
    const RegressionFit fit(pairs);

    QCPGraph* scatter = chart->addGraph();
    if (!scatter)
        return nullptr;
    QVector<double> keys(pairs.size()), values(pairs.size());
    for (int i = 0; i < pairs.size(); ++i) {
        keys[i] = pairs[i].x;
        values[i] = pairs[i].y;
    }
    scatter->setData(keys, values);
    scatter->setName(withLine ? point.label + fit.pointText() : point.label);
    scatter->setObjectName(pointId);
    scatter->setPen(pen);
    scatter->selectionDecorator()->setPen(selectedPen);
    scatter->setSelectable(QCP::stWhole);
    scatter->setLineStyle(QCPGraph::lsNone);
    scatter->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ScatterShape(point.ScatterSymbolID), point.ScatterSymbolSize));
    graphs.insert(pointId, scatter);
    if (withLine) {
        QCPGraph* line = chart->addGraph();
        if (line) {
            // The last argument says that the keys are already sorted, which holds because low has
            // the smallest x and high the largest.
            line->setData({fit.low.x, fit.high.x}, {fit.low.y, fit.high.y}, true);
            line->setName(point.label);
            line->setObjectName(pointId);
            line->setPen(pen);
            line->selectionDecorator()->setPen(selectedPen);
            line->setSelectable(QCP::stWhole);
            line->setLineStyle(QCPGraph::lsLine);
            // Keeps the point to one legend row. PointTableValueChanged also relies on this to
            // tell the scatter graph from the line.
            line->removeFromLegend();
            graphs.insert(pointId, line);
        }
    }
    connect(scatter, QOverload<bool>::of(&QCPGraph::selectionChanged), this, &ChartDialog::graphSelectionChanged_slot);
    return scatter;
}

// Pools the pairs of the displayed points and fits them afresh, so every pair weighs the same:
// points with 3 and 5 pairs give one fit over 8, not a mean of two lines. The caller replots.
void ScatterChartDialog::updateRegressionLine()
{
    bool waiting = setWaitCursor();
    QList<ZPoint2D> pairs;
    if (observation)
        for (ObservationPoint& point : observation->points)
            if (isDisplayed(point))
                pairs << pairsOf(point);
    // Removed before the checks, so that clearing the box or hiding points leaves no outdated line
    // behind.
    removeGraph(allPointsKey);
    if (pairs.size() >= 2 && cbRegressionLine->isChecked()) {
        const RegressionFit fit(pairs);
        if (QCPGraph* line = chart->addGraph()) {
            line->setObjectName(allPointsKey);
            line->setData({fit.low.x, fit.high.x}, {fit.low.y, fit.high.y}, true);
            const QPen pen(Qt::black, 2);
            line->setPen(pen);
            line->selectionDecorator()->setPen(pen);
            line->setLineStyle(QCPGraph::lsLine);
            line->setName(fit.allPointsText());
            graphs.insert(allPointsKey, line);
        }
    }
    restoreWaitCursor(waiting);
}

void ScatterChartDialog::updateChart()
{
    bool waiting = setWaitCursor();
    if (observation) {
        // Covers the points that are no longer displayed too, whose graphs the loop below would
        // not reach.
        removeGraphs(observation->points.keys());
        for (const ObservationPoint& point : observation->points)
            if (isDisplayed(point))
                createGraph(point.id);
    }
    updateRegressionLine();
    chart->replot();
    restoreWaitCursor(waiting);
}

void ScatterChartDialog::computeDataRange()
{
    // The limits start inverted so that the first pair sets all four. Without pairs xMin stays
    // above xMax, which adjustTicks takes as an empty chart.
    xMax = yMax = -std::numeric_limits<double>::max();
    xMin = yMin = std::numeric_limits<double>::max();
    if (!observation)
        return;
    for (ObservationPoint& point : observation->points) {
        if (!isDisplayed(point))
            continue;
        for (const ZPoint2D& pair : pairsOf(point)) {
            xMin = std::min(xMin, pair.x);
            xMax = std::max(xMax, pair.x);
            yMin = std::min(yMin, pair.y);
            yMax = std::max(yMax, pair.y);
        }
    }
}

void ScatterChartDialog::setupChart()
{
    computeDataRange();
    // Values in settings that were not stored in the set are replaced here.
    if (observation)
        settings = storedSettings();
    applySettingsToChart();
    chart->setInteraction(QCP::iSelectAxes, false);
}

void ScatterChartDialog::setupPointTable()
{
    LineChartDialog::setupPointTable();
    // Column 1 holds the regression flag edited in PointTableValueChanged. It is shown after the
    // base set-up so that this setting has the last word.
    pointTable->setColumnHidden(1, false);
}

void ScatterChartDialog::populateObservationPoints() { fillPointTable(true); }

void ScatterChartDialog::PointTableValueChanged(int row, int column)
{
    int value = 0;
    ObservationPoint* point = editedPoint(row, column, &value);
    if (!point)
        return;
    const QString id = point->id;
    switch (column) {
    // Showing or hiding a point changes the set of displayed pairs, so both tables, the combined
    // line and the data range are renewed along with the graph.
    case 0:
        setPlotFlag(*point, value != 0);
        removeGraph(id);
        if (isDisplayed(*point))
            setGraphSelected(createGraph(id), true);
        populateCVOTable();
        populateOVCTable();
        updateRegressionLine();
        computeDataRange();
        chart->replot();
        PointTableClicked(row, 0);
        break;
    // The graph is rebuilt because its legend text changes with the line. The pairs stay the same,
    // so the combined line and the range are left alone.
    case 1:
        setRegressionFlag(*point, value != 0);
        removeGraph(id);
        if (isDisplayed(*point))
            createGraph(id);
        chart->replot();
        PointTableClicked(row, 1);
        break;
    case 4:
        if (takePickedColour(row, *point) && isDisplayed(*point))
            PointTableClicked(row, 4);
        break;
    // Column 5 sets the symbol and column 6 its size; the style is built from both.
    case 5:
    case 6:
        (column == 5 ? point->ScatterSymbolID : point->ScatterSymbolSize) = value;
        if (isDisplayed(*point)) {
            const QCPScatterStyle style(QCPScatterStyle::ScatterShape(point->ScatterSymbolID),
                                        point->ScatterSymbolSize);
            // The id can yield a scatter graph and a line. The legend test skips the line, which
            // would otherwise get symbols at its ends.
            for (QCPGraph* graph : graphs.values(id))
                if (chart->legend->hasItemWithPlottable(graph)) {
                    graph->setScatterStyle(style);
                    setGraphSelected(graph, true);
                }
            chart->replot();
            PointTableClicked(row, column);
        }
        break;
    default:
        break;
    }
}

// The colour argument is unused: point.color must already hold the new colour. The pen widths
// repeat those of createGraph.
void ScatterChartDialog::updatePointColor(ObservationPoint point, QColor)
{
    for (QCPGraph* graph : graphs.values(point.id)) {
        graph->setPen(QPen(point.color, 1));
        graph->selectionDecorator()->setPen(QPen(point.color, 2));
    }
}

QString ScatterChartDialog::pointLabel(double x, double y)
{
    return QStringLiteral("%1, %2").arg(x, 0, 'g').arg(y, 0, 'g');
}

// No scale entries: both axes keep equal scales.
XMenu* ScatterChartDialog::buildContextMenu() { return extentAndLegendMenu(); }

void ScatterChartDialog::cbRegressionLineChanged()
{
    // Changes the dialog's settings only, not those stored in the observation set.
    settings.showRegressionLine = cbRegressionLine->isChecked();
    updateRegressionLine();
    chart->replot();
}

void ScatterChartDialog::adjustTicks()
{
    matchAxisScales();
    // Matching the scales of an empty chart picks no range for the person.
    if (xMin > xMax)
        rememberSetUpRanges();
}

// A replot may resize the axis rectangle (the tick labels take another width), so the scales are
// matched again until the rectangle keeps its size.
void ScatterChartDialog::matchAxisScales()
{
    // The limit ends the loop even if the rectangle changes size at every replot.
    for (int pass = 0; pass < 3; ++pass) {
        const QRect area = chart->axisRect()->rect();
        // A chart without an area yet would make the divisions below divide by zero.
        if (area.width() == 0 || area.height() == 0)
            return;
        const double ux = chart->xAxis->range().size() / area.width();
        const double uy = chart->yAxis->range().size() / area.height();
        // The axis with fewer units per pixel is widened, so no data leaves the view. An x range
        // of 100 over 400 pixels is 0.25 and a y range of 30 over 300 pixels is 0.1, so the y
        // range grows to 75.
        if (ux > uy)
            chart->yAxis->setScaleRatio(chart->xAxis, 1.0);
        else
            chart->xAxis->setScaleRatio(chart->yAxis, 1.0);
        chart->replot();
        if (chart->axisRect()->rect() == area)
            return;
    }
}

void ScatterChartDialog::accept() { acceptChart(); }
