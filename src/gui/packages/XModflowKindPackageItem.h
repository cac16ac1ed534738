#pragma once

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "model/XModflowItem.h"
#include "model/XModflowPackageItem.h"
#include "model/ZModflowData.h"
#include "packages/PackageInterfaces.h"

// The tree item of a package kind that keeps its settings in a record of its own (interbed
// storage, subsidence, seawater intrusion), titled by the kind's tree caption, drawn as cell
// values, with the kind's setting table.
template <class Package, ZModflowData::PackageKind kind>
class XModflowKindPackageItem : public XModflowPackageItem
{
public:
    // For a model's tree or the MODFLOW menu: takes the model's package, or makes one.
    XModflowKindPackageItem(XModflowItem* modelItem, XItem* parent) : XModflowPackageItem(modelItem, parent, kindCaption())
    {
        ZModflowData* model = modelItem ? modelItem->model() : nullptr;
        if (!parent || !model)
            return;
        auto* package = model->template packageAs<Package>(kind);
        bindPackage(package ? package : new Package(model, nullptr), false);
    }
    // For a loaded project: a new package that reads its stored object, then its settings.
    template <class ReadSettings>
    XModflowKindPackageItem(XModflowItem* modelItem, XItem* parent, ReadSettings readSettings)
        : XModflowPackageItem(modelItem, parent, kindCaption())
    {
        ZModflowData* model = modelItem ? modelItem->model() : nullptr;
        if (!parent || !model)
            return;
        auto* package = new Package(model, this);
        package->readXML();
        (package->*readSettings)();
        bindPackage(package, true);
    }
    // The property table is the model item's: it stays.
    ~XModflowKindPackageItem() override { m_pPropertyTable = nullptr; }

private:
    static QString kindCaption() { return ZModflowData::packageKindInfo(kind).treeCaption; }
    void bindPackage(Package* package, bool opened)
    {
        attachPackage(package, opened, true, [this] {
            return PackageInterfaces::of(kind).settingTable(gAppData ? gAppData->settingDock : nullptr, this);
        });
    }
};
