/*
 * Connects the package to its tree node. Both constructors find or create a package and end in
 * bindPackage(), which hands attachPackage() a factory for the setting table; without a parent or
 * a model they stop before that and the node has no package.
 */
#include "gui/packages/ets/XModflowModelETSItem.h"
#include "core/model/ModelParts.h"

#include "core/model/ModelPackageSet.h"
#include "gui/model/XModflowItem.h"
#include "gui/packages/ets/XModflowModelETSSettingTable.h"
#include "core/packages/ets/ZModflowETSPackage.h"

#include <QCoreApplication>

namespace {

QString segmentsCaption()
{
    return QCoreApplication::translate("XModflowPackageItem", "Evapotranspiration Segment");
}

}  // namespace

XModflowModelETSItem::XModflowModelETSItem(XModflowItem* modelItem, XItem* parent)
    : XModflowPackageItem(modelItem, parent, segmentsCaption())
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (!parent || !model)
        return;
    auto* package = modelPackages()->packageAs<ZModflowETSPackage>(PackageKind::ETS);
    bindPackage(package ? package : new ZModflowETSPackage(packagePartsOf(model), nullptr), false);
}

// The string is not read; it only selects this constructor. The stored settings must be read
// before bindPackage(), since the table's choices depend on the count.
XModflowModelETSItem::XModflowModelETSItem(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowPackageItem(modelItem, parent, segmentsCaption())
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (!parent || !model)
        return;
    auto* package = new ZModflowETSPackage(packagePartsOf(model), this);
    package->readXML();
    // NETSEG decides the variables the setting table offers.
    package->ReadSettings();
    bindPackage(package, true);
}

void XModflowModelETSItem::bindPackage(ZModflowETSPackage* package, bool opened)
{
    // The factory captures the package as well, because the table listens to its signal.
    attachPackage(package, opened, true, [this, package] {
        return new XModflowModelETSSettingTable(settingDock(), this, package);
    });
}
