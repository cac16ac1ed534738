#include "packages/XModflowModelSUBItem.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "model/XModflowItem.h"
#include "model/ZModflowData.h"
#include "packages/PackageInterfaces.h"
#include "packages/ZModflowSUBPackage.h"

namespace {

QString subsidenceCaption()
{
    return ZModflowData::packageKindInfo(ZModflowData::PackageKind::SUB).treeCaption;
}

}  // namespace

XModflowModelSUBItem::XModflowModelSUBItem(XModflowItem* modelItem, XItem* parent)
    : XModflowPackageItem(modelItem, parent, subsidenceCaption())
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (!parent || !model)
        return;
    auto* package = model->packageAs<ZModflowSUBPackage>(ZModflowData::PackageKind::SUB);
    bindPackage(package ? package : new ZModflowSUBPackage(model, nullptr), false);
}

XModflowModelSUBItem::XModflowModelSUBItem(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowPackageItem(modelItem, parent, subsidenceCaption())
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (!parent || !model)
        return;
    auto* package = new ZModflowSUBPackage(model, this);
    package->readXML();
    package->LoadSettingsXML();
    bindPackage(package, true);
}

void XModflowModelSUBItem::bindPackage(ZModflowSUBPackage* package, bool opened)
{
    attachPackage(package, opened, true, [this] {
        return PackageInterfaces::of(ZModflowData::PackageKind::SUB)
            .settingTable(gAppData ? gAppData->settingDock : nullptr, this);
    });
}
