/*
 * Draws the points' observed and calculated series against time and carries edits in the point
 * table over to the points and their graphs. loadData reads the series, builds tables and chart,
 * and sets m_bInitialized near the end; until then editedPoint returns no point. Graphs are filed
 * in `graphs` under the point id plus a suffix, and one is created only while its key is free, so
 * old graphs are removed before new ones are made. The data range goes from computeDataRange into
 * xMin to yMax, and from there into `settings` only while these hold no range yet.
 */
#include "gui/charts/LineChartDialog.h"

#include "gui/charts/ChartWorkbookExport.h"
#include "gui/charts/XCustomPlot.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/QInt32Item.h"
#include "gui/widgets/XColorPicker.h"
#include "gui/widgets/QtColorPicker.h"
#include "gui/widgets/XTableWidget.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/observations/ZObservation.h"

#include <QSignalBlocker>

#include <cmath>
#include <limits>

#include <utility>

LineChartDialog::LineChartDialog(QWidget* parent, ZObservation* observationSet, const ChartKind& chartKind,
                                 QString settingsFile)
    : ChartDialog(parent, observationSet, chartKind, std::move(settingsFile))
{
    // The group name contains the kind's name, so each kind keeps its dialog state apart from the
    // others.
    m_SettingsGroup = QStringLiteral("Dialogs/") + chartKind.name + QStringLiteral("LineChart");
    if (observation)
        settings = storedSettings();
}

void LineChartDialog::loadData()
{
    bool waiting = setWaitCursor();
    loadSeries();
    rebuildTablesAndChart();
    restoreState();
    showGageNotice();
    // Set only after the tables are filled, so that a cell change reported during the filling is
    // not applied to a point as an edit.
    m_bInitialized = true;
    restoreWaitCursor(waiting);
}

void LineChartDialog::rebuildTablesAndChart()
{
    // The tables are set up before they are populated, and the axes before the graphs are drawn.
    // updateChart comes last because it ends in the replot that shows the result.
    setupPointTable();
    SetupCalvsObsDataTable();
    SetupOVCTable();
    populateObservationPoints();
    populateCVOTable();
    populateOVCTable();
    setupChart();
    updateChart();
}

double LineChartDialog::timeKey(double elapsedTime) const
{
    const ZModflowDiscretization* dis = discretization();
    if (!showsDateTimes() || !dis)
        return elapsedTime;
    const QDateTime when = dis->GetDateTime(elapsedTime);
    // The date and time are relabelled as UTC, not converted, so the local time zone and daylight
    // saving shift nothing; updateChart's ticker formats in UTC too and shows the same clock time.
    // For example, 1970-01-02 00:00 gives 86400.
    return QDateTime(when.date(), when.time(), Qt::UTC).toMSecsSinceEpoch() / 1000.0;
}

QCPGraph* LineChartDialog::addPointGraph(const ObservationPoint& point, const QString& key, const QString& legend,
                                         Qt::PenStyle style, const QVector<double>& keys,
                                         const QVector<double>& values, int symbol, int symbolSize)
{
    QCPGraph* graph = chart->addGraph();
    if (!graph)
        return nullptr;
    // The last argument tells QCustomPlot that the keys are already in ascending order, so it does
    // not sort them; the series must therefore be in time order.
    graph->setData(keys, values, true);
    graph->setName(legend);
    graph->setObjectName(key);
    graph->setPen(QPen(point.color, 1, style));
    graph->selectionDecorator()->setPen(QPen(point.color, 2, style));
    graph->setSelectable(QCP::stWhole);
    graph->setLineStyle(QCPGraph::lsLine);
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ScatterShape(symbol), symbolSize));
    // From here on pointWithoutGraph refuses this key, until the graph is removed again.
    graphs.insert(key, graph);
    connect(graph, QOverload<bool>::of(&QCPGraph::selectionChanged), this, &ChartDialog::graphSelectionChanged_slot);
    return graph;
}

QCPGraph* LineChartDialog::createObservationGraph(QString pointId)
{
    // updateChart and PointTableValueChanged build the same key to find this graph, so the suffix
    // must be spelled identically in all three places.
    const QString key = pointId + QStringLiteral("_Obsevation");
    ObservationPoint* found = pointWithoutGraph(pointId, key);
    if (!found)
        return nullptr;
    const QList<TimeValue>* series = observedSeries(*found);
    // Counting the active values first gives the vectors their exact size: of five values with two
    // inactive, three are plotted.
    const int active = series ? int(std::count_if(series->begin(), series->end(),
                                                  [](const TimeValue& v) { return v.active; }))
                              : 0;
    // A point without active observations gets no graph, and so no legend entry either.
    if (active == 0)
        return nullptr;
    QVector<double> keys(active), values(active);
    int i = 0;
    for (const TimeValue& v : *series)
        if (v.active) {
            keys[i] = timeKey(v.elapsedTime);
            values[i] = v.observedValue;
            ++i;
        }
    return addPointGraph(*found, key, found->label + tr(" (observed)"), Qt::DashLine, keys, values,
                         found->LineSymbolID, found->LineSymbolSize);
}

QCPGraph* LineChartDialog::createCalculationGraph(QString pointId)
{
    const QString key = pointId + QStringLiteral("_Calculated");
    ObservationPoint* found = pointWithoutGraph(pointId, key);
    if (!found)
        return nullptr;
    const QList<TimeValue>* series = calculatedSeries(*found);
    if (!series || series->isEmpty())
        return nullptr;
    QVector<double> keys(series->size()), values(series->size());
    for (int i = 0; i < series->size(); ++i) {
        const TimeValue& v = series->at(i);
        keys[i] = timeKey(v.elapsedTime);
        // QCustomPlot breaks the line at a NaN. Leaving the value out instead would join its
        // neighbours: 10, missing, 12 would be drawn as one line from 10 to 12.
        values[i] = isMissingValue(v.calculatedValue) ? std::numeric_limits<double>::quiet_NaN() : v.calculatedValue;
    }
    return addPointGraph(*found, key, found->label + tr(" (calculated)"), Qt::SolidLine, keys, values,
                         found->LineSymbolID, found->LineSymbolSize);
}

void LineChartDialog::updateChart()
{
    if (kind().dateTimeAxis) {
        if (settings.LegendType == 1) {
            QSharedPointer<QCPAxisTickerDateTime> ticker(new QCPAxisTickerDateTime);
            ticker->setDateTimeFormat(settings.datetimeFormat);
            ticker->setDateTimeSpec(Qt::UTC);
            chart->xAxis->setTicker(ticker);
        } else if (chart->xAxis->ticker().dynamicCast<QCPAxisTickerDateTime>()) {
            chart->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
        }
    }
    bool waiting = setWaitCursor();
    if (observation) {
        QStringList keys;
        // The keys of all points are collected, not just of the displayed ones, so a point that
        // was switched off loses its graphs as well.
        for (const ObservationPoint& point : observation->points)
            keys << point.id + QStringLiteral("_Obsevation") << point.id + QStringLiteral("_Calculated");
        removeGraphs(keys);
        for (const ObservationPoint& point : observation->points)
            if (isDisplayed(point)) {
                createObservationGraph(point.id);
                createCalculationGraph(point.id);
            }
    }
    chart->replot();
    restoreWaitCursor(waiting);
}

void LineChartDialog::computeDataRange()
{
    // The limits start inverted, so the first value taken sets both ends. If none is taken, the
    // minimum stays above the maximum, which applySettingsToChart reads as "no data".
    xMax = yMax = -std::numeric_limits<double>::max();
    xMin = yMin = std::numeric_limits<double>::max();
    if (!observation)
        return;
    // Inactive entries and missing-value markers are left out, as a marker such as -99999 would
    // stretch the axis far beyond the real values. The time goes through timeKey, so the range is
    // in the same unit as the graphs' keys.
    const auto take = [this](const TimeValue& entry, double value) {
        if (!entry.active || isMissingValue(value))
            return;
        const double x = timeKey(entry.elapsedTime);
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, value);
        yMax = std::max(yMax, value);
    };
    for (ObservationPoint& point : observation->points) {
        if (!isDisplayed(point))
            continue;
        if (const QList<TimeValue>* observed = observedSeries(point))
            for (const TimeValue& entry : *observed)
                take(entry, entry.observedValue);
        if (const QList<TimeValue>* calculated = calculatedSeries(point))
            for (const TimeValue& entry : *calculated)
                take(entry, entry.calculatedValue);
    }
}

// A chart without data takes no range from it: the axes it then shows are no choice of the
// person's (unless they move them) and must not hide the values of a later run.
void LineChartDialog::applySettingsToChart()
{
    // False while the limits are still inverted, that is, when no displayed point gave a value.
    const bool hasData = xMin <= xMax && yMin <= yMax;
    // Each axis takes the data range only once. With data from 0 to 365 and no stored range, xmin
    // and xmax become 0 and 365; afterwards the settings win, even if the data change.
    if (!settings.xinitialized && hasData) {
        settings.xmin = xMin;
        settings.xmax = xMax;
        settings.xinitialized = true;
    }
    if (!settings.yinitialized && hasData) {
        settings.ymin = yMin;
        settings.ymax = yMax;
        settings.yinitialized = true;
    }
    chart->xAxis->setLabel(settings.xlabel);
    chart->yAxis->setLabel(settings.ylabel);
    chart->xAxis->setScaleType(QCPAxis::ScaleType(settings.horizontalScaleType));
    chart->yAxis->setScaleType(QCPAxis::ScaleType(settings.verticalScaleType));
    if (settings.verticalScaleType == QCPAxis::stLogarithmic)
        chart->yAxis->setTicker(QSharedPointer<QCPAxisTickerLog>(new QCPAxisTickerLog));
    chart->legend->setVisible(settings.LegendIsOn);
    if (settings.xinitialized)
        chart->xAxis->setRange(settings.xmin, settings.xmax);
    if (settings.yinitialized)
        chart->yAxis->setRange(settings.ymin, settings.ymax);
    rememberSetUpRanges();
    chart->setContextMenuPolicy(Qt::CustomContextMenu);
    // setupChart can run more than once, and a second connection would open the context menu
    // twice.
    connect(chart, &QWidget::customContextMenuRequested, this, &ChartDialog::contextMenuRequest, Qt::UniqueConnection);
}

void LineChartDialog::setupChart()
{
    // The range must be found first, because applySettingsToChart reads xMin to yMax.
    computeDataRange();
    applySettingsToChart();
}

void LineChartDialog::accept() { acceptChart(); }

void LineChartDialog::SpeciesChanged(int) {}

ObservationPoint* LineChartDialog::pointOfRow(int row)
{
    if (!observation)
        return nullptr;
    // The point is looked up by the row's text, not by the row number: inactive points have no
    // row, so row numbers do not follow the positions in the map.
    auto found = observation->points.find(getPointTableText(row));
    return found == observation->points.end() ? nullptr : &found.value();
}

void LineChartDialog::PointTableValueChanged(int row, int column)
{
    // Handles the editable columns: 0 is the plot flag, 4 the colour, 5 the symbol and 6 its size.
    // Columns 5 and 6 take the number that editedPoint read from the cell.
    int value = 0;
    ObservationPoint* point = editedPoint(row, column, &value);
    if (!point)
        return;
    const QString observed = point->id + QStringLiteral("_Obsevation");
    const QString calculated = point->id + QStringLiteral("_Calculated");
    switch (column) {
    case 0: {
        setPlotFlag(*point, value != 0);
        // Both graphs go first, since the create methods return null while their key is taken.
        // When the point is switched off, this removal is all that happens to its graphs.
        removeGraph(observed);
        removeGraph(calculated);
        if (isDisplayed(*point)) {
            setGraphSelected(createObservationGraph(point->id), true);
            setGraphSelected(createCalculationGraph(point->id), true);
        }
        populateCVOTable();
        populateOVCTable();
        // This refreshes only xMin to yMax; the visible axis range stays as it is, because
        // applySettingsToChart is not called.
        computeDataRange();
        chart->replot();
        PointTableClicked(row, 0);
        break;
    }
    case 4: {
        // For such kinds a hidden point keeps its colour, and the row is not selected either.
        if (kind().colourOfHiddenPointKept && !plotFlag(*point))
            return;
        if (takePickedColour(row, *point))
            PointTableClicked(row, 4);
        break;
    }
    case 5:
    case 6: {
        (column == 5 ? point->LineSymbolID : point->LineSymbolSize) = value;
        if (isDisplayed(*point)) {
            const QCPScatterStyle style(QCPScatterStyle::ScatterShape(point->LineSymbolID), point->LineSymbolSize);
            // The existing graphs are restyled in place, without rebuilding their data. A hidden
            // point only stores the new symbol, and its graphs pick it up when they are created.
            for (const QString& key : {observed, calculated})
                for (QCPGraph* graph : graphs.values(key))
                    graph->setScatterStyle(style);
            if (kind().symbolEditSelectsCalculated)
                setGraphSelected(graphs.value(calculated), true);
            chart->replot();
        }
        PointTableClicked(row, column);
        break;
    }
    default:
        break;
    }
}

bool LineChartDialog::takePickedColour(int row, ObservationPoint& point)
{
    // The colour is held by the cell's widget; fillPointRow puts no item into column 4, so the
    // number from editedPoint is not used for it.
    auto* picker = qobject_cast<XColorPicker*>(pointTable->cellWidget(row, 4));
    if (!picker)
        return false;
    point.color = picker->m_pColorPicker->currentColor();
    if (isDisplayed(point)) {
        updatePointColor(point, point.color);
        chart->replot();
    }
    return true;
}

// withRegression also stands for "scatter chart": it adds the flag in column 1 and makes columns 5
// and 6 show the scatter symbol instead of the line symbol.
void LineChartDialog::fillPointRow(int row, const ObservationPoint& point, bool withRegression)
{
    pointTable->setRowHeight(row, 25);
    const Qt::ItemFlags checkFlags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    const Qt::ItemFlags readOnly = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    auto* plotted = new QInt32Item(plotFlag(point) ? 1 : 0);
    plotted->setFlags(checkFlags);
    pointTable->setItem(row, 0, plotted);
    if (withRegression) {
        auto* regression = new QInt32Item(regressionFlag(point) ? 1 : 0);
        regression->setFlags(checkFlags);
        pointTable->setItem(row, 1, regression);
    }
    const auto readOnlyItem = [&](int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setFlags(readOnly);
        pointTable->setItem(row, column, item);
    };
    readOnlyItem(2, point.name);
    readOnlyItem(3, point.label);
    pointTable->setCellWidget(row, 4, new XColorPicker(pointTable, row, 4, point.color));
    const bool scatter = withRegression;
    pointTable->setItem(row, 5,
                        new QTableWidgetItem(QString::number(scatter ? point.ScatterSymbolID : point.LineSymbolID)));
    pointTable->setItem(row, 6,
                        new QTableWidgetItem(QString::number(scatter ? point.ScatterSymbolSize : point.LineSymbolSize)));
    // Layers are counted from zero in the point and from one in the table: 0 is shown as 1, and a
    // negative layer as "Multiple".
    readOnlyItem(7, point.Layer < 0 ? tr("Multiple") : QString::number(point.Layer + 1));
    readOnlyItem(8, QString::number(point.geographic.y, 'f', 6));
    readOnlyItem(9, QString::number(point.geographic.x, 'f', 6));
    readOnlyItem(10, point.id);
}

void LineChartDialog::fillPointTable(bool withRegression)
{
    // With the table's signals blocked, the cells written here are not reported as edits.
    const QSignalBlocker quiet(pointTable);
    pointTable->setRowCount(0);
    if (!observation)
        return;
    for (const ObservationPoint& point : observation->points) {
        if (!point.active)
            continue;
        const int row = pointTable->rowCount();
        pointTable->insertRow(row);
        fillPointRow(row, point, withRegression);
    }
}

void LineChartDialog::populateObservationPoints() { fillPointTable(false); }

ObservationPoint* LineChartDialog::pointWithoutGraph(const QString& pointId, const QString& key)
{
    if (graphs.contains(key) || !observation)
        return nullptr;
    auto found = observation->points.find(pointId);
    return found == observation->points.end() ? nullptr : &found.value();
}

ObservationPoint* LineChartDialog::editedPoint(int row, int column, int* value)
{
    markProjectChanged();
    if (!m_bInitialized)
        return nullptr;
    const QTableWidgetItem* item = pointTable->item(row, column);
    *value = item ? item->data(Qt::EditRole).toInt() : 0;
    return pointOfRow(row);
}

// setItem replaces the old cell item and makes the table report a change, so the callers block the
// table's signals around this method.
void LineChartDialog::setRowPlotted(int row, bool on)
{
    if (ObservationPoint* point = pointOfRow(row)) {
        setPlotFlag(*point, on);
        auto* item = new QInt32Item(on ? 1 : 0);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        pointTable->setItem(row, 0, item);
    }
}

void LineChartDialog::setRowsPlotted(const QList<int>& rows, bool on)
{
    {
        // The blocker ends with the inner block, before the redraw. The chart is then rebuilt once
        // for all rows instead of once per row.
        const QSignalBlocker quiet(pointTable);
        for (int row : rows)
            setRowPlotted(row, on);
    }
    updateChart();
}

namespace {

// Only column 0 is tested, so a row counts as chosen when its first cell is selected, whatever
// else is selected in it.
QList<int> rowsWithSelectedFirstColumn(QTableWidget* table)
{
    QList<int> rows;
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->selectionModel()->isSelected(table->model()->index(row, 0)))
            rows << row;
    return rows;
}

}  // namespace

void LineChartDialog::ActivatePointClicked() { setRowsPlotted(rowsWithSelectedFirstColumn(pointTable), true); }

void LineChartDialog::DeactivatePointClicked() { setRowsPlotted(rowsWithSelectedFirstColumn(pointTable), false); }

void LineChartDialog::TurnOffAllButThis()
{
    // Without a current cell this is -1, which equals no row: every row is then switched off and
    // the selection is left alone.
    const int current = pointTable->currentRow();
    {
        const QSignalBlocker quiet(pointTable);
        for (int row = 0; row < pointTable->rowCount(); ++row)
            setRowPlotted(row, row == current);
    }
    if (current >= 0) {
        pointTable->clearSelection();
        m_selectingRows = true;
        pointTable->setCurrentCell(current, 0, QItemSelectionModel::Rows | QItemSelectionModel::ClearAndSelect);
        m_selectingRows = false;
    }
    updateChart();
}

void LineChartDialog::exportDataAtSimTimeWorkbook(QString fileName)
{
    ChartWorkbookExport(*this).writeSeriesSheets(fileName, false);
}

void LineChartDialog::exportDataAtObsTimeWorkbook(QString fileName)
{
    // Both series exports share one writer; true asks for the observation times, false for the
    // simulation times.
    ChartWorkbookExport(*this).writeSeriesSheets(fileName, true);
}

void LineChartDialog::exportCalculatedValuesWorkbook(QString fileName)
{
    ChartWorkbookExport(*this).writeCalculatedValues(fileName);
}

void LineChartDialog::exportObsVsCalWorkbook(QString fileName) { ChartWorkbookExport(*this).writeObsVsCal(fileName); }
