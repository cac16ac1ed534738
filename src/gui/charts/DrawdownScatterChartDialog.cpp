#include "charts/DrawdownScatterChartDialog.h"

DrawdownScatterChartDialog::DrawdownScatterChartDialog(QWidget* parent, ZObservation* observation)
    : ScatterChartDialog(parent, observation, ChartKind::drawdown())
{
}
