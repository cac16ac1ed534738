#pragma once

#include "gui/packages/XModflowListKindItem.h"
#include "core/packages/ZModflowCHDPackage.h"

// The node "Time-Variant Specified Head" of a model's packages: the CHD package, its display and
// setting table.
class XModflowModelCHDItem : public XModflowListKindItem<ZModflowCHDPackage, PackageKind::CHD>
{
    Q_OBJECT

public:
    using XModflowListKindItem::XModflowListKindItem;

    QString getClassName() const override { return QStringLiteral("XModflowModelCHDItem"); }
};
