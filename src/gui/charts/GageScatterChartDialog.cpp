#include "charts/GageScatterChartDialog.h"

GageScatterChartDialog::GageScatterChartDialog(QWidget* parent, ZObservation* observation,
                                               GageLineChartDialog::Quantity quantity)
    : ScatterChartDialog(parent, observation, GageLineChartDialog::kindOf(quantity))
{
}
