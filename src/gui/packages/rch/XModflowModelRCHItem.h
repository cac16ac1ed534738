#pragma once

#include "gui/model/XModflowPackageItem.h"

// The recharge package "Recharge" under the model's packages, with its setting table.
class XModflowModelRCHItem : public XModflowPackageItem
{
    Q_OBJECT

public:
    // For a model's tree or the MODFLOW menu: takes the model's recharge package, or makes one.
    XModflowModelRCHItem(XModflowItem* modelItem, XItem* parent);
    // For a loaded project: a new recharge package that reads its stored settings.
    XModflowModelRCHItem(XModflowItem* modelItem, XItem* parent, const QString& storedName);

    QString getClassName() const override { return QStringLiteral("XModflowModelRCHItem"); }

private:
    void buildSettingTable();
};
