#pragma once

#include "gui/packages/list/XModflowListKindItem.h"
#include "core/packages/chd/ZModflowCHDPackage.h"

// The node "Time-Variant Specified Head" of a model's packages: the CHD package, its display and
// setting table.
class XModflowModelCHDItem : public XModflowListKindItem<ZModflowCHDPackage, PackageKind::CHD>
{
    Q_OBJECT

public:
    using XModflowListKindItem::XModflowListKindItem;

    QString getClassName() const override { return QStringLiteral("XModflowModelCHDItem"); }
};
