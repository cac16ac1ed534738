#pragma once

#include "packages/XModflowListPackageItem.h"

// The node "General-Head Boundary" of a model's packages: the GHB package, its display and
// setting table.
class XModflowModelGHBItem : public XModflowListPackageItem
{
    Q_OBJECT

public:
    // For a model that holds its GHB package already (made by the MODFLOW menu or an import).
    XModflowModelGHBItem(XModflowItem* modelItem, XItem* parent);
    // For a project being opened: a new GHB package that reads its stored settings.
    XModflowModelGHBItem(XModflowItem* modelItem, XItem* parent, const QString& storedName);
    ~XModflowModelGHBItem() override;

    QString getClassName() const override { return QStringLiteral("XModflowModelGHBItem"); }
};
