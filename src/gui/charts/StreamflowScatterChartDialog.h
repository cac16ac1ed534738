#pragma once

#include "gui/charts/GageScatterChartDialog.h"

// The calculated-versus-observed streamflow chart of a model's gaged observation points.
class StreamflowScatterChartDialog : public GageScatterChartDialog
{
    Q_OBJECT

public:
    StreamflowScatterChartDialog(QWidget* parent, ZObservation* observation, QString settingsFile);
};
