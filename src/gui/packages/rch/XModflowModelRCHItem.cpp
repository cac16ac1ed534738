/*
 * Ties a recharge package to its tree item and setting table. Both constructors adopt the package
 * before building the table, and differ in where it comes from: the first reuses the model's
 * package if it finds one, the second always creates one.
 */
#include "gui/packages/rch/XModflowModelRCHItem.h"
#include "core/model/ModelParts.h"

#include "core/model/ModelPackageSet.h"
#include "gui/model/XModflowItem.h"
#include "gui/packages/rch/XModflowModelRCHSettingTable.h"
#include "core/packages/rch/ZModflowRCHPackage.h"

#include <QCoreApplication>

namespace {

QString rechargeCaption()
{
    return QCoreApplication::translate("XModflowPackageItem", "Recharge");
}

}  // namespace

XModflowModelRCHItem::XModflowModelRCHItem(XModflowItem* modelItem, XItem* parent)
    : XModflowPackageItem(modelItem, parent, rechargeCaption())
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    // Without a parent or a model the item is just a caption, with no package or table.
    if (!parent || !model)
        return;
    ZModflowPackage* recharge = modelPackages()->typedPackage(PackageKind::RCH);
    if (!recharge)
        recharge = new ZModflowRCHPackage(packagePartsOf(model), nullptr);
    adoptPackage(recharge);
    buildSettingTable();
    setOnUpwards(true);
}

// The unnamed string is not read; it only selects this overload.
XModflowModelRCHItem::XModflowModelRCHItem(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowPackageItem(modelItem, parent, rechargeCaption())
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (!parent || !model)
        return;
    auto* recharge = new ZModflowRCHPackage(packagePartsOf(model), this);
    adoptPackage(recharge);
    buildSettingTable();
    // An inactive package shows as a disabled item.
    setDisabled(!recharge->Active);
}

void XModflowModelRCHItem::buildSettingTable()
{
    QWidget* dock = settingDock();
    m_pSettingTable = new XModflowModelRCHSettingTable(dock, this);
}
