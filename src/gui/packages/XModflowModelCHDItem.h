#pragma once

#include "packages/XModflowListPackageItem.h"

// The node "Time-Variant Specified Head" of a model's packages: the CHD package, its display and
// setting table.
class XModflowModelCHDItem : public XModflowListPackageItem
{
    Q_OBJECT

public:
    // For a model that holds its CHD package already (made by the MODFLOW menu).
    XModflowModelCHDItem(XModflowItem* modelItem, XItem* parent);
    // For a project being opened: a new CHD package that reads its stored settings.
    XModflowModelCHDItem(XModflowItem* modelItem, XItem* parent, const QString& storedName);
    ~XModflowModelCHDItem() override;

    QString getClassName() const override { return QStringLiteral("XModflowModelCHDItem"); }
};
