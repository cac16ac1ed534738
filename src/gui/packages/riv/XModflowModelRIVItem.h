#pragma once

#include "gui/packages/list/XModflowListKindItem.h"
#include "core/packages/riv/ZModflowRIVPackage.h"

// The node "River" of a model's packages: the RIV package, its display and setting table.
class XModflowModelRIVItem : public XModflowListKindItem<ZModflowRIVPackage, PackageKind::RIV>
{
    Q_OBJECT

public:
    using XModflowListKindItem::XModflowListKindItem;

    QString getClassName() const override { return QStringLiteral("XModflowModelRIVItem"); }
};
