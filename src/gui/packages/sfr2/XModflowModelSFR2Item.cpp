/*
 * Ties the tree item to a streamflow-routing package in one of two ways: it takes the one the
 * model already holds, or makes a new one and reads its stored data. Both ways end in
 * bindPackage(), which passes the package to the base class with a function that builds the
 * setting table.
 */
#include "gui/packages/sfr2/XModflowModelSFR2Item.h"
#include "core/model/ModelParts.h"

#include "core/model/ModelPackageSet.h"
#include "gui/model/XModflowItem.h"
#include "gui/packages/sfr2/XModflowModelSFR2SettingTable.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"

#include <QCoreApplication>

namespace {

QString streamflowCaption()
{
    return QCoreApplication::translate("XModflowPackageItem", "Streamflow-Routing (SFR2)");
}

}  // namespace

XModflowModelSFR2Item::XModflowModelSFR2Item(XModflowItem* modelItem, XItem* parent)
    : XModflowPackageItem(modelItem, parent, streamflowCaption())
{
    ModelPackageSet* packages = modelPackages();
    if (parent && packages)
        bindPackage(packages->packageAs<ZModflowSFR2Package>(PackageKind::SFR2), false);
}

XModflowModelSFR2Item::XModflowModelSFR2Item(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowPackageItem(modelItem, parent, streamflowCaption())
{
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (!parent || !model)
        return;
    auto* streams = new ZModflowSFR2Package(packagePartsOf(model), this);
    // Read before binding, so that the package already holds its stored data when it is attached.
    streams->readXML();
    bindPackage(streams, true);
}

void XModflowModelSFR2Item::bindPackage(ZModflowSFR2Package* package, bool opened)
{
    attachPackage(package, opened, true, [this] {
        return new XModflowModelSFR2SettingTable(settingDock(), this);
    });
}
