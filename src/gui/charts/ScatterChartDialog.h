#pragma once

#include "gui/charts/LineChartDialog.h"

#include "core/geometry/ZPoint2D.h"

// The calculated-versus-observed chart of one observation kind: one scatter graph per displayed
// point with its least-squares line (legend "<label>: m = ..., b = ..., r2 = ..."), and on
// request a line through the pairs of every displayed point ("##ALL$$"). "Data@SimTime" pairs
// the calculated series, "Data@ObsTime" the observed series; an entry pairs when it is active
// and neither value is missing nor the model's dry-cell or no-flow marker. Both axes keep equal
// units per pixel.
class ScatterChartDialog : public LineChartDialog
{
    Q_OBJECT

public:
    ScatterChartDialog(QWidget* parent, ZObservation* observation, const ChartKind& kind, QString settingsFile);

    static const QString allPointsKey;  // "##ALL$$"

    ChartSettings& storedSettings() const override;
    QList<int> defaultSplitterSizes() const override
    {
        return {kind().scatterSplitter[0], kind().scatterSplitter[1]};
    }
    void loadData() override;
    void updatePointColor(ObservationPoint point, QColor color) override;
    void computeDataRange() override;
    QString pointLabel(double x, double y) override;
    XMenu* buildContextMenu() override;
    virtual void updateRegressionLine();
    // Equal units per pixel on both axes.
    void matchAxisScales();

    // The (observed, calculated) pairs of a point from the series cbChartData selects.
    QList<ZPoint2D> pairsOf(ObservationPoint& point);
    // A value of a pair: not -99999 (within 1e-4 relative) nor a dry-cell or no-flow marker.
    bool isPairValue(double value) const { return !isMissingValue(value); }

public slots:
    void cbRegressionLineChanged() override;
    void setupChart() override;
    void updateChart() override;
    void setupPointTable() override;
    QCPGraph* createGraph(QString pointId);
    void PointTableValueChanged(int row, int column) override;
    void populateObservationPoints() override;
    void accept() override;
    void adjustTicks() override;
};
