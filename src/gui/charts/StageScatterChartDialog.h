#pragma once

#include "gui/charts/GageScatterChartDialog.h"

// The calculated-versus-observed stage chart of a model's gaged observation points.
class StageScatterChartDialog : public GageScatterChartDialog
{
    Q_OBJECT

public:
    StageScatterChartDialog(QWidget* parent, ZObservation* observation, QString settingsFile);
};
