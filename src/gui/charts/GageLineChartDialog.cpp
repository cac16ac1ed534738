#include "charts/GageLineChartDialog.h"

GageLineChartDialog::GageLineChartDialog(QWidget* parent, ZObservation* observation, Quantity quantity)
    : LineChartDialog(parent, observation, kindOf(quantity))
{
}

const ChartKind& GageLineChartDialog::kindOf(Quantity quantity)
{
    return quantity == Stage ? ChartKind::stage() : ChartKind::streamflow();
}
