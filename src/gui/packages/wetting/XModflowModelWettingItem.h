#pragma once

#include "gui/model/XModflowPackageItem.h"

// The wetting thresholds under the model's packages, with their setting table.
class XModflowModelWettingItem : public XModflowPackageItem
{
    Q_OBJECT

public:
    // For a model's tree or the MODFLOW menu: takes the model's wetting object, or makes one.
    XModflowModelWettingItem(XModflowItem* modelItem, XItem* parent);
    // For a loaded project: a new wetting object that reads its stored settings.
    XModflowModelWettingItem(XModflowItem* modelItem, XItem* parent, const QString& storedName);

    QString getClassName() const override { return QStringLiteral("XModflowModelWettingItem"); }

private:
    void buildSettingTable();
};
