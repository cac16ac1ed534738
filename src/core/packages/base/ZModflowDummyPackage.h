#pragma once

#include "core/packages/base/ZModflowFlowPackage.h"

// Stands for a data type that has no package class of its own (the PEST and GSFLOW set-ups make
// such objects). It has no tree item, stays out of the model's package list, reads no settings
// and holds no data.
class ZModflowDummyPackage : public ZModflowFlowPackage
{
    Q_OBJECT

public:
    ZModflowDummyPackage(const PackageParts& parts, int dataType);

    // Nothing to load or store: the stand-in of a boundary package holds no data.
    void ClearCurrentData() override {}
    bool SaveData(int, int, int) override { return false; }
    bool LoadData(int, int, int, bool, bool) override { return false; }
};
