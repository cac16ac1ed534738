#pragma once

#include "packages/XModflowListPackageItem.h"

// The node "Well" of a model's packages: the well package, its display and setting table.
class XModflowModelWellItem : public XModflowListPackageItem
{
    Q_OBJECT

public:
    // For a model that holds its well package already (made by the MODFLOW menu).
    XModflowModelWellItem(XModflowItem* modelItem, XItem* parent);
    // For a project being opened: a new well package that reads its stored settings.
    XModflowModelWellItem(XModflowItem* modelItem, XItem* parent, const QString& storedName);
    ~XModflowModelWellItem() override;

    QString getClassName() const override { return QStringLiteral("XModflowModelWellItem"); }
};
