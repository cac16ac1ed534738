#pragma once

#include "packages/XModflowListPackageItem.h"

// The node "River" of a model's packages: the RIV package, its display and setting table.
class XModflowModelRIVItem : public XModflowListPackageItem
{
    Q_OBJECT

public:
    // For a model that holds its RIV package already (made by the MODFLOW menu or an import).
    XModflowModelRIVItem(XModflowItem* modelItem, XItem* parent);
    // For a project being opened: a new RIV package that reads its stored settings.
    XModflowModelRIVItem(XModflowItem* modelItem, XItem* parent, const QString& storedName);
    ~XModflowModelRIVItem() override;

    QString getClassName() const override { return QStringLiteral("XModflowModelRIVItem"); }
};
