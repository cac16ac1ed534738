#include "charts/HeadScatterChartDialog.h"

HeadScatterChartDialog::HeadScatterChartDialog(QWidget* parent, ZObservation* observation)
    : ScatterChartDialog(parent, observation, ChartKind::head())
{
}
