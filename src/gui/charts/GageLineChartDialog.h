#pragma once

#include "gui/charts/LineChartDialog.h"

// The line chart of the lake stages or of the streamflows at the gaged observation points: the
// observed series against the values the engine wrote into its lake-gage or stream-gage file.
// One class serves both quantities; the quantity picks the chart kind.
class GageLineChartDialog : public LineChartDialog
{
    Q_OBJECT

public:
    enum Quantity { Stage, Streamflow };

    GageLineChartDialog(QWidget* parent, ZObservation* observation, Quantity quantity, QString settingsFile);

    static const ChartKind& kindOf(Quantity quantity);
};
