/*
 * Fixes the gage scatter chart to streamflow, using the quantity constant that GageLineChartDialog
 * defines for both chart forms.
 */
#include "gui/charts/StreamflowScatterChartDialog.h"

#include <utility>

StreamflowScatterChartDialog::StreamflowScatterChartDialog(QWidget* parent, ZObservation* observation,
                                                           QString settingsFile)
    : GageScatterChartDialog(parent, observation, GageLineChartDialog::Streamflow, std::move(settingsFile))
{
}
