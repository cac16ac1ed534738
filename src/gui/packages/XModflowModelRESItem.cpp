#include "packages/XModflowModelRESItem.h"

#include "canvas/VObject.h"
#include "model/XModflowItem.h"
#include "model/ModelPackageSet.h"
#include "model/ZModflowPackageDisplay.h"
#include "packages/XModflowModelRESSettingTable.h"
#include "packages/ZModflowRESPackage.h"

#include <QCoreApplication>

namespace {

QString reservoirCaption()
{
    return QCoreApplication::translate("XModflowPackageItem", "Reservoir");
}

}  // namespace

XModflowModelRESItem::XModflowModelRESItem(XModflowItem* modelItem, XItem* parent)
    : XModflowPackageItem(modelItem, parent, reservoirCaption())
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (parent && model)
        bindPackage(modelPackages()->packageAs<ZModflowRESPackage>(PackageKind::RES), false);
}

XModflowModelRESItem::XModflowModelRESItem(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowPackageItem(modelItem, parent, reservoirCaption())
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (!parent || !model)
        return;
    auto* reservoirs = new ZModflowRESPackage(model, this);
    reservoirs->readXML();
    reservoirs->LoadData(-1, -1, -1, true, false);
    bindPackage(reservoirs, true);
}

void XModflowModelRESItem::bindPackage(ZModflowRESPackage* package, bool opened)
{
    attachPackage(package, opened, true, [this] {
        return new XModflowModelRESSettingTable(settingDock(), this);
    });
}
