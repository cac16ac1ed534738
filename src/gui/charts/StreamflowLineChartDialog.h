#pragma once

#include "gui/charts/GageLineChartDialog.h"

// The streamflow line chart of a model's gaged observation points.
class StreamflowLineChartDialog : public GageLineChartDialog
{
    Q_OBJECT

public:
    StreamflowLineChartDialog(QWidget* parent, ZObservation* observation, QString settingsFile);
};
