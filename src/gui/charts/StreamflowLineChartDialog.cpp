/*
 * Fixes the gage line chart to streamflow values; GageLineChartDialog supplies all the behaviour.
 */
#include "gui/charts/StreamflowLineChartDialog.h"

#include <utility>

StreamflowLineChartDialog::StreamflowLineChartDialog(QWidget* parent, ZObservation* observation, QString settingsFile)
    : GageLineChartDialog(parent, observation, GageLineChartDialog::Streamflow, std::move(settingsFile))
{
}
