/*
 * Turns the requested gage quantity into the chart kind that LineChartDialog is built with.
 */
#include "gui/charts/GageLineChartDialog.h"

#include <utility>

GageLineChartDialog::GageLineChartDialog(QWidget* parent, ZObservation* observation, Quantity quantity,
                                         QString settingsFile)
    : LineChartDialog(parent, observation, kindOf(quantity), std::move(settingsFile))
{
}

// Static, so it can run before the base class is constructed.
const ChartKind& GageLineChartDialog::kindOf(Quantity quantity)
{
    return quantity == Stage ? ChartKind::stage() : ChartKind::streamflow();
}
