#include "packages/XModflowModelLAKItem.h"

#include "model/ModelPackageSet.h"
#include "model/XModflowItem.h"
#include "packages/XModflowModelLAKSettingTable.h"
#include "packages/ZModflowLAKPackage.h"

#include <QCoreApplication>

namespace {

QString lakeCaption()
{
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
    auto* lakes = new ZModflowLAKPackage(model, this);
    lakes->readXML();
    bindPackage(lakes, true);
}

void XModflowModelLAKItem::bindPackage(ZModflowLAKPackage* package, bool opened)
{
    attachPackage(package, opened, true, [this] {
        return new XModflowModelLAKSettingTable(settingDock(), this);
    });
}
