#pragma once

#include "core/model/ModelPackageSet.h"
#include "core/model/ModelParts.h"
#include "gui/model/PackageKindSeenTable.h"
#include "gui/model/XModflowItem.h"
#include "gui/model/XModflowPackageItem.h"
#include "gui/packages/base/PackageInterfaces.h"

#include <type_traits>

// The tree item of a package kind that keeps its settings in a record of its own (interbed
// storage, subsidence, seawater intrusion), titled by the kind's tree caption, drawn as cell
// values, with the kind's setting table: SettingTable given the item's own package, or (void) the
// table of the kind's interface row.
template <class Package, PackageKind kind, class SettingTable = void>
class XModflowKindPackageItem : public XModflowPackageItem
{
public:
    // For a model's tree or the MODFLOW menu: takes the model's package, or makes one.
    XModflowKindPackageItem(XModflowItem* modelItem, XItem* parent) : XModflowPackageItem(modelItem, parent, kindCaption())
    {
        ZModflowData* model = modelItem ? modelItem->model() : nullptr;
        if (!parent || !model)
            return;
        auto* package = modelPackages()->packageAs<Package>(kind);
        bindPackage(package ? package : new Package(packagePartsOf(model), nullptr), false);
    }
    // For a loaded project: a new package that reads its stored object, then its settings.
    template <class ReadSettings>
    XModflowKindPackageItem(XModflowItem* modelItem, XItem* parent, ReadSettings readSettings)
        : XModflowPackageItem(modelItem, parent, kindCaption())
    {
        ZModflowData* model = modelItem ? modelItem->model() : nullptr;
        if (!parent || !model)
            return;
        auto* package = new Package(packagePartsOf(model), this);
        package->readXML();
        (package->*readSettings)();
        bindPackage(package, true);
    }
    // The property table is the model item's: it stays.
    ~XModflowKindPackageItem() override { m_pPropertyTable = nullptr; }

private:
    static QString kindCaption() { return PackageKindSeenTable::of(kind).treeCaption; }
    void bindPackage(Package* package, bool opened)
    {
        attachPackage(package, opened, true, [this, package]() -> XPropertyTableWidget* {
            QWidget* dock = settingDock();
            if constexpr (std::is_void_v<SettingTable>)
                return PackageInterfaces::of(kind).settingTable(dock, this);
            else
                return new SettingTable(dock, this, package);
        });
    }
};
