#include "charts/DrawdownLineChartDialog.h"

DrawdownLineChartDialog::DrawdownLineChartDialog(QWidget* parent, ZObservation* observation)
    : LineChartDialog(parent, observation, ChartKind::drawdown())
{
}
