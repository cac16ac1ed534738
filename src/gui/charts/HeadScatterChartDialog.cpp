/*
 * Fixes the scatter chart to the head kind; ScatterChartDialog does the rest.
 */
#include "gui/charts/HeadScatterChartDialog.h"

#include <utility>

HeadScatterChartDialog::HeadScatterChartDialog(QWidget* parent, ZObservation* observation, QString settingsFile)
    : ScatterChartDialog(parent, observation, ChartKind::head(), std::move(settingsFile))
{
}
