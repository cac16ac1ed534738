/*
 * Fixes the line chart to the drawdown kind; LineChartDialog does the rest.
 */
#include "gui/charts/DrawdownLineChartDialog.h"

#include <utility>

DrawdownLineChartDialog::DrawdownLineChartDialog(QWidget* parent, ZObservation* observation, QString settingsFile)
    : LineChartDialog(parent, observation, ChartKind::drawdown(), std::move(settingsFile))
{
}
