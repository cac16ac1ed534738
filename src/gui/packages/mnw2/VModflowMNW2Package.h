#pragma once

#include "gui/packages/base/VModflowPackage.h"

// The multi-node wells on the map and in the sections. A section shows each well's cell only
// over the part of the cell the well reaches (a screen's top and bottom within the cell), not
// over the whole cell thickness.
class VModflowMNW2Package : public VModflowPackage
{
public:
    using VModflowPackage::VModflowPackage;

    QString className() override { return QStringLiteral("VModflowMNW2Package"); }

protected:
    void sectionSpan(const ModflowCell& cell, double& top, double& bottom) const override;
};
