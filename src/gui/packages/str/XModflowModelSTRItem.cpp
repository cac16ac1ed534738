/*
 * Makes the stream package's tree node in two ways: around a package the model already holds, or
 * around a new one that first reads its stored settings. Both constructors end in bindPackage,
 * which hands the package to attachPackage together with a callback that creates the setting
 * table.
 */
#include "gui/packages/str/XModflowModelSTRItem.h"
#include "core/model/ModelParts.h"

#include "core/model/ModelPackageSet.h"
#include "gui/model/XModflowItem.h"
#include "gui/packages/str/XModflowModelSTRSettingTable.h"
#include "core/packages/str/ZModflowSTRPackage.h"

#include <QCoreApplication>

namespace {

QString streamCaption()
{
    return QCoreApplication::translate("XModflowPackageItem", "Stream (STR)");
}

}  // namespace

XModflowModelSTRItem::XModflowModelSTRItem(XModflowItem* modelItem, XItem* parent)
    : XModflowPackageItem(modelItem, parent, streamCaption())
{
    ModelPackageSet* packages = modelPackages();
    if (parent && packages)
        bindPackage(packages->typedPackage(PackageKind::STR), false);
}

XModflowModelSTRItem::XModflowModelSTRItem(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowPackageItem(modelItem, parent, streamCaption())
{
    // A null model item counts as no model, and the node then stays without a package.
    ZModflowData* model = modelItem ? modelItem->model() : nullptr;
    if (!parent || !model)
        return;
    auto* streams = new ZModflowSTRPackage(packagePartsOf(model), this);
    streams->readXML();
    bindPackage(streams, true);
}

void XModflowModelSTRItem::bindPackage(ZModflowPackage* package, bool opened)
{
    attachPackage(package, opened, true, [this] {
        return new XModflowModelSTRSettingTable(settingDock(), this);
    });
}
