#pragma once

#include "gui/packages/list/XModflowListKindItem.h"
#include "core/packages/drt/ZModflowDRTPackage.h"

// The node "Drain Return" of a model's packages: the DRT package, its display and setting table.
class XModflowModelDRTItem : public XModflowListKindItem<ZModflowDRTPackage, PackageKind::DRT>
{
    Q_OBJECT

public:
    using XModflowListKindItem::XModflowListKindItem;

    QString getClassName() const override { return QStringLiteral("XModflowModelDRTItem"); }
};
