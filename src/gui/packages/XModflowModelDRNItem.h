#pragma once

#include "packages/XModflowListPackageItem.h"

// The node "Drain" of a model's packages: the DRN package, its display and setting table.
class XModflowModelDRNItem : public XModflowListPackageItem
{
    Q_OBJECT

public:
    // For a model that holds its DRN package already (made by the MODFLOW menu or an import).
    XModflowModelDRNItem(XModflowItem* modelItem, XItem* parent);
    // For a project being opened: a new DRN package that reads its stored settings.
    XModflowModelDRNItem(XModflowItem* modelItem, XItem* parent, const QString& storedName);
    ~XModflowModelDRNItem() override;

    QString getClassName() const override { return QStringLiteral("XModflowModelDRNItem"); }
};
