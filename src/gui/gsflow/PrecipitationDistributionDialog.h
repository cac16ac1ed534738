#pragma once

#include "gui/gsflow/ClimateDistributionDialog.h"

// The PRMS precipitation-distribution module (the settings' PrecipModule) and the parameters of
// its common tab and of precip_1sta, precip_laps, precip_dist2, xyz_dist, ide_dist and
// climate_hru, their stations taken from the model's precipitation points.
class PrecipitationDistributionDialog : public ClimateDistributionDialog
{
    Q_OBJECT
public:
    PrecipitationDistributionDialog(QWidget* parent, ZModflowData* model, QString settingsFile);
};
