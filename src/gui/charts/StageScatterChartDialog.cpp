#include "charts/StageScatterChartDialog.h"

StageScatterChartDialog::StageScatterChartDialog(QWidget* parent, ZObservation* observation)
    : GageScatterChartDialog(parent, observation, GageLineChartDialog::Stage)
{
}
