#include "charts/StreamflowScatterChartDialog.h"

StreamflowScatterChartDialog::StreamflowScatterChartDialog(QWidget* parent, ZObservation* observation)
    : GageScatterChartDialog(parent, observation, GageLineChartDialog::Streamflow)
{
}
