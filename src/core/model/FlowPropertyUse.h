#pragma once

#include "core/model/Layer.h"

#include <QList>

class ModelGrid;
struct ModflowRunSettings;

// Which of the nine aquifer-property arrays of the flow packages a model's configuration reads:
// the flow package (ModflowRunSettings::FlowPackage), the layer records (top layer first) and whether any
// stress period is transient. An array is used when at least one layer asks for it.
struct FlowPropertyUse {
    bool HK = false;
    bool VK = false;
    bool Ss = false;
    bool HANI = false;
    bool VANI = false;
    bool T = false;
    bool VCONT = false;
    bool S = false;
    bool Sy = false;

    // An unknown flow package uses none of the nine.
    static FlowPropertyUse of(int flowPackage, const QList<Layer>& layers, bool transient);
    // The run settings' PrimaryFlowPackage, the first NLAY layer records of the grid's
    // discretization and its periods; nothing without a discretization.
    static FlowPropertyUse of(const ModelGrid& grid, const ModflowRunSettings& settings);
};
