#pragma once

#include "gui/packages/list/XModflowListKindItem.h"
#include "core/packages/ghb/ZModflowGHBPackage.h"

// The node "General-Head Boundary" of a model's packages: the GHB package, its display and
// setting table.
class XModflowModelGHBItem : public XModflowListKindItem<ZModflowGHBPackage, PackageKind::GHB>
{
    Q_OBJECT

public:
    using XModflowListKindItem::XModflowListKindItem;

    QString getClassName() const override { return QStringLiteral("XModflowModelGHBItem"); }
};
