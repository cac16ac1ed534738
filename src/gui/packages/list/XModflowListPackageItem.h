#pragma once

#include "gui/model/XModflowItem.h"
#include "gui/model/XModflowPackageItem.h"
#include "core/model/ModelParts.h"
#include "core/model/PackageKind.h"

class ZModflowListPackageBase;

// The tree item of a list package: it binds the package, its record-by-record display and its
// setting table. Without a display that can be built the item drops the package and stays empty.
// The caption is the kind's tree caption and the setting table comes from the kind's row of
// PackageInterfaces.
class XModflowListPackageItem : public XModflowPackageItem
{
    Q_OBJECT

public:
    // The Properties page is the model item's: it stays with the model item.
    ~XModflowListPackageItem() override { m_pPropertyTable = nullptr; }

protected:
    XModflowListPackageItem(XModflowItem* modelItem, XItem* parent, PackageKind kind);

    // The model's package of the item's kind (made by the MODFLOW menu or an import).
    void bindModelPackage();
    // A new package of the class for this item of a project being opened; it reads its stored
    // settings.
    template <class Package>
    void bindStoredPackage()
    {
        ZModflowData* model = modelItem() ? modelItem()->model() : nullptr;
        if (!model)
            return;
        auto* package = new Package(packagePartsOf(model), this);
        package->readXML();
        bindListPackage(package, true);
    }
    // opened: the package was read from a project (shown only when ticked in the tree, greyed
    // while inactive); otherwise it is new and the item ticks itself and its ancestors.
    void bindListPackage(ZModflowListPackageBase* package, bool opened);

private:
    PackageKind m_kind;
};
