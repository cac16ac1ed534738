#pragma once

#include "gui/charts/LineChartDialog.h"

// The head line chart of a model's observation points.
class HeadLineChartDialog : public LineChartDialog
{
    Q_OBJECT

public:
    HeadLineChartDialog(QWidget* parent, ZObservation* observation, QString settingsFile);
};
