/*
 * Builds the reservoir node along one of two paths that meet in bindPackage(): a package taken
 * from the model's set, or a new one filled from stored data. Without a parent or a model neither
 * path binds anything, and the item has only its caption.
 */
#include "gui/packages/res/XModflowModelRESItem.h"
#include "core/model/ModelParts.h"

#include "gui/canvas/VObject.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowPackageDisplay.h"
#include "gui/packages/res/XModflowModelRESSettingTable.h"
#include "core/packages/res/ZModflowRESPackage.h"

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

// The unnamed string only selects this overload; its value is not used. The package is read
// completely before it is bound.
XModflowModelRESItem::XModflowModelRESItem(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowPackageItem(modelItem, parent, reservoirCaption())
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (!parent || !model)
        return;
    auto* reservoirs = new ZModflowRESPackage(packagePartsOf(model), this);
    reservoirs->readXML();
    reservoirs->LoadData(-1, -1, -1, true, false);
    bindPackage(reservoirs, true);
}

void XModflowModelRESItem::bindPackage(ZModflowRESPackage* package, bool opened)
{
    // The setting table is made by a callback, so attachPackage() decides when it is built.
    attachPackage(package, opened, true, [this] {
        return new XModflowModelRESSettingTable(settingDock(), this);
    });
}
