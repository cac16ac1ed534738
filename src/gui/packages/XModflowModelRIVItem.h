#pragma once

#include "gui/packages/XModflowListKindItem.h"
#include "core/packages/ZModflowRIVPackage.h"

// The node "River" of a model's packages: the RIV package, its display and setting table.
class XModflowModelRIVItem : public XModflowListKindItem<ZModflowRIVPackage, PackageKind::RIV>
{
    Q_OBJECT

public:
    using XModflowListKindItem::XModflowListKindItem;

    QString getClassName() const override { return QStringLiteral("XModflowModelRIVItem"); }
};
