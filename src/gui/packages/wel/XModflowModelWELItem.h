#pragma once

#include "gui/packages/list/XModflowListKindItem.h"
#include "core/packages/wel/ZModflowWELPackage.h"

// The node "Well" of a model's packages: the well package, its display and setting table.
class XModflowModelWELItem : public XModflowListKindItem<ZModflowWELPackage, PackageKind::WEL>
{
    Q_OBJECT

public:
    using XModflowListKindItem::XModflowListKindItem;

    QString getClassName() const override { return QStringLiteral("XModflowModelWellItem"); }
};
