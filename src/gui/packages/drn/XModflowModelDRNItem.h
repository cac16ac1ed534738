#pragma once

#include "gui/packages/list/XModflowListKindItem.h"
#include "core/packages/drn/ZModflowDRNPackage.h"

// The node "Drain" of a model's packages: the DRN package, its display and setting table.
class XModflowModelDRNItem : public XModflowListKindItem<ZModflowDRNPackage, PackageKind::DRN>
{
    Q_OBJECT

public:
    using XModflowListKindItem::XModflowListKindItem;

    QString getClassName() const override { return QStringLiteral("XModflowModelDRNItem"); }
};
