#pragma once

#include "gui/charts/ScatterChartDialog.h"

// The drawdown scatter chart of a model's observation points.
class DrawdownScatterChartDialog : public ScatterChartDialog
{
    Q_OBJECT

public:
    DrawdownScatterChartDialog(QWidget* parent, ZObservation* observation, QString settingsFile);
};
