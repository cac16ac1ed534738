/*
 * Fixes the line chart to the head kind; LineChartDialog does the rest.
 */
#include "gui/charts/HeadLineChartDialog.h"

#include <utility>

HeadLineChartDialog::HeadLineChartDialog(QWidget* parent, ZObservation* observation, QString settingsFile)
    : LineChartDialog(parent, observation, ChartKind::head(), std::move(settingsFile))
{
}
