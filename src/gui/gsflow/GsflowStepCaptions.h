#pragma once

#include "core/gsflow/GsflowBuildStep.h"

#include <QString>

// What the run dialog shows while the GSFLOW input files are built: "Building GSFLOW Input Files
// (13 of 25): Dimension", the observation data's progress by day ("... (day 11/365)").
class GsflowStepCaptions
{
public:
    static QString caption(GsflowBuildStep step, int day, int days);
};
