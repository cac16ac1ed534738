#pragma once

#include "gui/charts/GageLineChartDialog.h"

// The stage line chart of a model's gaged observation points.
class StageLineChartDialog : public GageLineChartDialog
{
    Q_OBJECT

public:
    StageLineChartDialog(QWidget* parent, ZObservation* observation, QString settingsFile);
};
