#include "charts/StreamflowLineChartDialog.h"

StreamflowLineChartDialog::StreamflowLineChartDialog(QWidget* parent, ZObservation* observation)
    : GageLineChartDialog(parent, observation, GageLineChartDialog::Streamflow)
{
}
