/*
 * Creates the lake node of a model in two ways: one constructor takes the lake package the model's
 * package set holds, the other makes a new one and reads its XML first. Both end in bindPackage,
 * whose flag tells the two cases apart, and bind nothing without a parent and a model.
 */
#include "gui/packages/lak/XModflowModelLAKItem.h"
#include "core/model/ModelParts.h"

#include "core/model/ModelPackageSet.h"
#include "gui/model/XModflowItem.h"
#include "gui/packages/lak/XModflowModelLAKSettingTable.h"
#include "core/packages/lak/ZModflowLAKPackage.h"

#include <QCoreApplication>

namespace {

QString lakeCaption()
{
    // The translation context is XModflowPackageItem, so translations are looked up there and not
    // under this class.
    return QCoreApplication::translate("XModflowPackageItem", "Lake");
}

}  // namespace

XModflowModelLAKItem::XModflowModelLAKItem(XModflowItem* modelItem, XItem* parent)
    : XModflowPackageItem(modelItem, parent, lakeCaption())
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (parent && model)
        bindPackage(modelPackages()->packageAs<ZModflowLAKPackage>(PackageKind::LAK), false);
}

XModflowModelLAKItem::XModflowModelLAKItem(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowPackageItem(modelItem, parent, lakeCaption())
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (!parent || !model)
        return;
    auto* lakes = new ZModflowLAKPackage(packagePartsOf(model), this);
    lakes->readXML();
    bindPackage(lakes, true);
}

void XModflowModelLAKItem::bindPackage(ZModflowLAKPackage* package, bool opened)
{
    attachPackage(package, opened, true, [this] {
        return new XModflowModelLAKSettingTable(settingDock(), this);
    });
}
