#pragma once

#include "gui/charts/ChartDialog.h"

// The line chart of one observation kind: per displayed point a dashed graph of its active
// observed values and a solid graph of its calculated values against time, in the point's
// colour and symbol. A calculated value that is missing or the model's dry-cell or no-flow
// marker leaves a gap. The head and drawdown charts, and the scatter charts built on them,
// differ only by their ChartKind.
class LineChartDialog : public ChartDialog
{
    Q_OBJECT

public:
    LineChartDialog(QWidget* parent, ZObservation* observation, const ChartKind& kind, QString settingsFile);

    void loadData() override;
    void computeDataRange() override;
    void exportDataAtSimTimeWorkbook(QString fileName) override;
    void exportDataAtObsTimeWorkbook(QString fileName) override;
    void exportCalculatedValuesWorkbook(QString fileName) override;
    void exportObsVsCalWorkbook(QString fileName) override;

    // The x value of a model time: seconds since 1970-01-01 UTC of its date-time when the chart
    // shows date-times, else the time itself.
    double timeKey(double elapsedTime) const;
    bool showsDateTimes() const { return kind().dateTimeAxis && settings.LegendType == 1; }

public slots:
    void SpeciesChanged(int index) override;
    void PointTableValueChanged(int row, int column) override;
    void populateObservationPoints() override;
    void ActivatePointClicked() override;
    void DeactivatePointClicked() override;
    void TurnOffAllButThis() override;
    void setupChart() override;
    void updateChart() override;
    QCPGraph* createObservationGraph(QString pointId) override;
    QCPGraph* createCalculationGraph(QString pointId) override;
    void accept() override;
    // A line chart draws no regression line and keeps the ticks its time axis chooses.
    void cbRegressionLineChanged() override {}
    void adjustTicks() override {}

protected:
    // The point table, the residual tables and the chart afresh from the points' series.
    void rebuildTablesAndChart();
    // A point's graph of the given data with the point's pens and symbol, filed under key.
    QCPGraph* addPointGraph(const ObservationPoint& point, const QString& key, const QString& legend,
                            Qt::PenStyle style, const QVector<double>& keys, const QVector<double>& values,
                            int symbol, int symbolSize);
    // The point table: one row per active point of the set, with its regression flag in
    // column 1 for the scatter charts.
    void fillPointTable(bool withRegression);
    void fillPointRow(int row, const ObservationPoint& point, bool withRegression);
    // The colour of the row's picker into the point (and its graphs when it is displayed);
    // false when the cell holds no picker.
    bool takePickedColour(int row, ObservationPoint& point);
    // The point a graph under key is to be made for: null when the key has graphs already or
    // the set has no such point.
    ObservationPoint* pointWithoutGraph(const QString& pointId, const QString& key);
    // The point of an edited point-table cell and the cell's whole-number value; null until the
    // dialog is loaded or when the row names no point. Every edit marks the project modified.
    ObservationPoint* editedPoint(int row, int column, int* value);
    // Turns the plot flag of the rows on or off (column 0 and the point), then redraws.
    void setRowsPlotted(const QList<int>& rows, bool on);
    void setRowPlotted(int row, bool on);
    // The point of a table row (null when the row names none).
    ObservationPoint* pointOfRow(int row);
    // Axis labels, scales, legend and ranges from `settings`, after the data range was found.
    void applySettingsToChart();
};
