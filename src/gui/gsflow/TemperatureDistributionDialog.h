#pragma once

#include "gui/gsflow/ClimateDistributionDialog.h"

// The PRMS temperature-distribution module (the settings' TempModule) and the parameters of its
// common tab and of temp_1sta, temp_laps, temp_dist2, xyz_dist, ide_dist and climate_hru, their
// stations taken from the model's maximum-temperature points (and, for the rain and snow
// thresholds per station, its precipitation points).
class TemperatureDistributionDialog : public ClimateDistributionDialog
{
    Q_OBJECT
public:
    TemperatureDistributionDialog(QWidget* parent, ZModflowData* model, QString settingsFile);
};
