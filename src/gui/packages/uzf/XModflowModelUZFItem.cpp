/*
 * Connects a tree item to a model's unsaturated-zone flow package. One constructor takes the
 * package from the model's set or creates it, the other creates one and reads its stored settings;
 * both finish in bindPackage, which also supplies the way to make the setting table. Without a
 * parent or a model, no package is bound.
 */
#include "gui/packages/uzf/XModflowModelUZFItem.h"
#include "core/model/ModelParts.h"

#include "core/model/ModelPackageSet.h"
#include "gui/model/XModflowItem.h"
#include "gui/packages/base/PackageInterfaces.h"
#include "core/packages/uzf/ZModflowUZFPackage.h"

#include <QCoreApplication>

namespace {

QString unsaturatedZoneCaption()
{
    return QCoreApplication::translate("XModflowPackageItem", "Unsaturadted-Zone Flow");
}

}  // namespace

XModflowModelUZFItem::XModflowModelUZFItem(XModflowItem* modelItem, XItem* parent)
    : XModflowPackageItem(modelItem, parent, unsaturatedZoneCaption())
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (!parent || !model)
        return;
    auto* package = modelPackages()->packageAs<ZModflowUZFPackage>(PackageKind::UZF);
    bindPackage(package ? package : new ZModflowUZFPackage(packagePartsOf(model), nullptr), false);
}

// The unnamed string only selects this overload; the caption is the fixed one.
XModflowModelUZFItem::XModflowModelUZFItem(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowPackageItem(modelItem, parent, unsaturatedZoneCaption())
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (!parent || !model)
        return;
    // The settings are read before binding, so attachPackage receives a package that is already
    // filled.
    auto* package = new ZModflowUZFPackage(packagePartsOf(model), this);
    package->readXML();
    bindPackage(package, true);
}

void XModflowModelUZFItem::bindPackage(ZModflowUZFPackage* package, bool opened)
{
    attachPackage(package, opened, true, [this] {
        return PackageInterfaces::of(PackageKind::UZF)
            .settingTable(settingDock(), this);
    });
}
