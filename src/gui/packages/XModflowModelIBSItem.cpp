#include "packages/XModflowModelIBSItem.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "model/XModflowItem.h"
#include "model/ZModflowData.h"
#include "packages/PackageInterfaces.h"
#include "packages/ZModflowIBSPackage.h"

namespace {

QString interbedCaption()
{
    return ZModflowData::packageKindInfo(ZModflowData::PackageKind::IBS).treeCaption;
}

}  // namespace

XModflowModelIBSItem::XModflowModelIBSItem(XModflowItem* modelItem, XItem* parent)
    : XModflowPackageItem(modelItem, parent, interbedCaption())
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (!parent || !model)
        return;
    auto* package = model->packageAs<ZModflowIBSPackage>(ZModflowData::PackageKind::IBS);
    bindPackage(package ? package : new ZModflowIBSPackage(model, nullptr), false);
}

XModflowModelIBSItem::XModflowModelIBSItem(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowPackageItem(modelItem, parent, interbedCaption())
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (!parent || !model)
        return;
    auto* package = new ZModflowIBSPackage(model, this);
    package->readXML();
    package->ReadSettings();
    bindPackage(package, true);
}

void XModflowModelIBSItem::bindPackage(ZModflowIBSPackage* package, bool opened)
{
    attachPackage(package, opened, true, [this] {
        return PackageInterfaces::of(ZModflowData::PackageKind::IBS)
            .settingTable(gAppData ? gAppData->settingDock : nullptr, this);
    });
}
