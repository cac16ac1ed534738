/*
 * Builds a scatter chart for a gage quantity, taking the kind from GageLineChartDialog::kindOf so
 * both gage charts agree.
 */
#include "gui/charts/GageScatterChartDialog.h"

#include <utility>

GageScatterChartDialog::GageScatterChartDialog(QWidget* parent, ZObservation* observation,
                                               GageLineChartDialog::Quantity quantity, QString settingsFile)
    : ScatterChartDialog(parent, observation, GageLineChartDialog::kindOf(quantity), std::move(settingsFile))
{
}
