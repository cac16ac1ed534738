#include "charts/StageLineChartDialog.h"

StageLineChartDialog::StageLineChartDialog(QWidget* parent, ZObservation* observation)
    : GageLineChartDialog(parent, observation, GageLineChartDialog::Stage)
{
}
