#pragma once

#include "packages/XModflowListPackageItem.h"

// The node "Multi-Node Well (MNW1)" of a model's packages: the package, its display and its
// setting table.
class XModflowModelMNW1Item : public XModflowListPackageItem
{
    Q_OBJECT

public:
    // For a model that holds its MNW1 package already (made by the MODFLOW menu or an import).
    XModflowModelMNW1Item(XModflowItem* modelItem, XItem* parent);
    // For a project being opened: a new package that reads its stored settings.
    XModflowModelMNW1Item(XModflowItem* modelItem, XItem* parent, const QString& storedName);
    ~XModflowModelMNW1Item() override;

    QString getClassName() const override { return QStringLiteral("XModflowModelMNW1Item"); }
};
