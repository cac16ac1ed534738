#include "packages/XModflowModelSWI2Item.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "model/XModflowItem.h"
#include "model/ZModflowData.h"
#include "packages/PackageInterfaces.h"
#include "packages/ZModflowSWI2Package.h"

namespace {

QString seawaterCaption()
{
    return ZModflowData::packageKindInfo(ZModflowData::PackageKind::SWI2).treeCaption;
}

}  // namespace

XModflowModelSWI2Item::XModflowModelSWI2Item(XModflowItem* modelItem, XItem* parent)
    : XModflowPackageItem(modelItem, parent, seawaterCaption())
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (!parent || !model)
        return;
    auto* package = model->packageAs<ZModflowSWI2Package>(ZModflowData::PackageKind::SWI2);
    bindPackage(package ? package : new ZModflowSWI2Package(model, nullptr), false);
}

XModflowModelSWI2Item::XModflowModelSWI2Item(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowPackageItem(modelItem, parent, seawaterCaption())
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (!parent || !model)
        return;
    auto* package = new ZModflowSWI2Package(model, this);
    package->readXML();
    package->LoadSettingsXML();
    bindPackage(package, true);
}

void XModflowModelSWI2Item::bindPackage(ZModflowSWI2Package* package, bool opened)
{
    attachPackage(package, opened, true, [this] {
        return PackageInterfaces::of(ZModflowData::PackageKind::SWI2)
            .settingTable(gAppData ? gAppData->settingDock : nullptr, this);
    });
}
