#pragma once

#include "gui/packages/base/XModflowKindPackageItem.h"
#include "core/packages/mnw2/ZModflowMNW2Package.h"

// The node "Multi-Node Well 2 (MNW2)" of a model's packages: the package, its drawing of the
// wells' cells and its setting table.
class XModflowModelMNW2Item
    : public XModflowKindPackageItem<ZModflowMNW2Package, PackageKind::MNW2>
{
    Q_OBJECT

public:
    XModflowModelMNW2Item(XModflowItem* modelItem, XItem* parent) : XModflowKindPackageItem(modelItem, parent) {}
    // A project being opened: the package reads its wells of the current stress period.
    XModflowModelMNW2Item(XModflowItem* modelItem, XItem* parent, const QString&)
        : XModflowKindPackageItem(modelItem, parent, &ZModflowMNW2Package::loadCurrentPeriod)
    {
    }

    QString getClassName() const override { return QStringLiteral("XModflowModelMNW2Item"); }
};
