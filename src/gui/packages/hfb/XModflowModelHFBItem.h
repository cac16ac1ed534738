#pragma once

#include "gui/packages/list/XModflowListPackageItem.h"

// The node "Horizontal Flow Barrier" of a model's packages: the HFB package, its drawing of the
// barriers and its setting table.
class XModflowModelHFBItem : public XModflowListPackageItem
{
    Q_OBJECT

public:
    // For a model that holds its HFB package already (made by the MODFLOW menu or an import).
    XModflowModelHFBItem(XModflowItem* modelItem, XItem* parent);
    // For a project being opened: a new HFB package that reads its stored settings.
    XModflowModelHFBItem(XModflowItem* modelItem, XItem* parent, const QString& storedName);
    ~XModflowModelHFBItem() override;

    QString getClassName() const override { return QStringLiteral("XModflowModelHFBItem"); }
};
