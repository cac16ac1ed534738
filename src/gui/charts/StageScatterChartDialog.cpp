/*
 * Fixes the gage scatter chart to stage values; GageScatterChartDialog supplies the behaviour.
 */
#include "gui/charts/StageScatterChartDialog.h"

#include <utility>

StageScatterChartDialog::StageScatterChartDialog(QWidget* parent, ZObservation* observation, QString settingsFile)
    : GageScatterChartDialog(parent, observation, GageLineChartDialog::Stage, std::move(settingsFile))
{
}
