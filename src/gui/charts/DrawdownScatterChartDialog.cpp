/*
 * Fixes the scatter chart to the drawdown kind; ScatterChartDialog does the rest.
 */
#include "gui/charts/DrawdownScatterChartDialog.h"

#include <utility>

DrawdownScatterChartDialog::DrawdownScatterChartDialog(QWidget* parent, ZObservation* observation, QString settingsFile)
    : ScatterChartDialog(parent, observation, ChartKind::drawdown(), std::move(settingsFile))
{
}
