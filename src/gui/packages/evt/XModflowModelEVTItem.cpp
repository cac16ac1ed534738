/*
 * Connects the package to its tree node. One constructor takes the model's package or makes a new
 * one, the other makes one and reads its stored XML; both finish in bindPackage(). Without a
 * parent or a model they return early and no package is attached.
 */
#include "gui/packages/evt/XModflowModelEVTItem.h"
#include "core/model/ModelParts.h"

#include "core/model/ModelPackageSet.h"
#include "gui/model/XModflowItem.h"
#include "gui/packages/evt/XModflowModelEVTSettingTable.h"
#include "core/packages/evt/ZModflowEVTPackage.h"

#include <QCoreApplication>

namespace {

QString evapotranspirationCaption()
{
    return QCoreApplication::translate("XModflowPackageItem", "Evapotranspiration");
}

}  // namespace

XModflowModelEVTItem::XModflowModelEVTItem(XModflowItem* modelItem, XItem* parent)
    : XModflowPackageItem(modelItem, parent, evapotranspirationCaption())
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (!parent || !model)
        return;
    auto* package = modelPackages()->packageAs<ZModflowEVTPackage>(PackageKind::EVT);
    bindPackage(package ? package : new ZModflowEVTPackage(packagePartsOf(model), nullptr), false);
}

// The string is not read and only tells this constructor from the other. Reading comes before
// bindPackage(), so the package is attached with its stored state.
XModflowModelEVTItem::XModflowModelEVTItem(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowPackageItem(modelItem, parent, evapotranspirationCaption())
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (!parent || !model)
        return;
    auto* package = new ZModflowEVTPackage(packagePartsOf(model), this);
    package->readXML();
    bindPackage(package, true);
}

void XModflowModelEVTItem::bindPackage(ZModflowEVTPackage* package, bool opened)
{
    attachPackage(package, opened, true, [this] {
        return new XModflowModelEVTSettingTable(settingDock(), this);
    });
}
