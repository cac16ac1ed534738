#include "charts/HeadLineChartDialog.h"

HeadLineChartDialog::HeadLineChartDialog(QWidget* parent, ZObservation* observation)
    : LineChartDialog(parent, observation, ChartKind::head())
{
}
