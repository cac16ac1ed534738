/*
 * Fixes the gage line chart to stage values; GageLineChartDialog supplies the behaviour.
 */
#include "gui/charts/StageLineChartDialog.h"

#include <utility>

StageLineChartDialog::StageLineChartDialog(QWidget* parent, ZObservation* observation, QString settingsFile)
    : GageLineChartDialog(parent, observation, GageLineChartDialog::Stage, std::move(settingsFile))
{
}
