/*
 * Puts the wetting capability into the model tree as an item with a package object and a setting
 * table. One constructor reuses the model's wetting object or makes one, the other makes a new
 * object and loads its stored settings.
 */
#include "gui/packages/wetting/XModflowModelWettingItem.h"
#include "core/model/ModelParts.h"

#include "core/model/ModelPackageSet.h"
#include "gui/model/XModflowItem.h"
#include "gui/packages/wetting/XModflowModelWettingSettingTable.h"
#include "core/packages/wetting/ZModflowWetting.h"

#include <QCoreApplication>

namespace {

QString wettingCaption()
{
    // The translation context is spelled out, so the caption is looked up under
    // XModflowPackageItem and not under this class.
    return QCoreApplication::translate("XModflowPackageItem", "Wetting Capability");
}

}  // namespace

XModflowModelWettingItem::XModflowModelWettingItem(XModflowItem* modelItem, XItem* parent)
    : XModflowPackageItem(modelItem, parent, wettingCaption())
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    // Without a model or a tree parent the item keeps its caption but gets no package and no
    // setting table.
    if (!parent || !model)
        return;
    ZModflowPackage* wetting = modelPackages()->typedPackage(PackageKind::Wetting);
    if (!wetting)
        wetting = new ZModflowWetting(packagePartsOf(model), nullptr);
    adoptPackage(wetting);
    buildSettingTable();
    setOnUpwards(true);
}

XModflowModelWettingItem::XModflowModelWettingItem(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowPackageItem(modelItem, parent, wettingCaption())
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (!model)
        return;
    auto* wetting = new ZModflowWetting(packagePartsOf(model), this);
    // Must run before Active is read below, which decides whether the item is enabled.
    wetting->GetBasicSettingsXML();
    adoptPackage(wetting);
    buildSettingTable();
    setDisabled(!wetting->Active);
}

void XModflowModelWettingItem::buildSettingTable()
{
    QWidget* dock = settingDock();
    m_pSettingTable = new XModflowModelWettingSettingTable(dock, this);
}
