#pragma once

#include "gui/charts/ScatterChartDialog.h"

// The head scatter chart of a model's observation points.
class HeadScatterChartDialog : public ScatterChartDialog
{
    Q_OBJECT

public:
    HeadScatterChartDialog(QWidget* parent, ZObservation* observation, QString settingsFile);
};
