#pragma once

#include "gui/charts/LineChartDialog.h"

// The drawdown line chart of a model's observation points.
class DrawdownLineChartDialog : public LineChartDialog
{
    Q_OBJECT

public:
    DrawdownLineChartDialog(QWidget* parent, ZObservation* observation, QString settingsFile);
};
