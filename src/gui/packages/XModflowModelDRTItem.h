#pragma once

#include "packages/XModflowListPackageItem.h"

// The node "Drain Return" of a model's packages: the DRT package, its display and setting table.
class XModflowModelDRTItem : public XModflowListPackageItem
{
    Q_OBJECT

public:
    // For a model that holds its DRT package already (made by the MODFLOW menu or an import).
    XModflowModelDRTItem(XModflowItem* modelItem, XItem* parent);
    // For a project being opened: a new DRT package that reads its stored settings.
    XModflowModelDRTItem(XModflowItem* modelItem, XItem* parent, const QString& storedName);
    ~XModflowModelDRTItem() override;

    QString getClassName() const override { return QStringLiteral("XModflowModelDRTItem"); }
};
