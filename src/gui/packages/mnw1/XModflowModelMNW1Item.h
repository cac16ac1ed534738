#pragma once

#include "gui/packages/list/XModflowListKindItem.h"
#include "core/packages/mnw1/ZModflowMNW1Package.h"

// The node "Multi-Node Well (MNW1)" of a model's packages: the package, its display and its
// setting table.
class XModflowModelMNW1Item : public XModflowListKindItem<ZModflowMNW1Package, PackageKind::MNW1>
{
    Q_OBJECT

public:
    using XModflowListKindItem::XModflowListKindItem;

    QString getClassName() const override { return QStringLiteral("XModflowModelMNW1Item"); }
};
