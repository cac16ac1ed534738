/*
 * Ties the tree node to its HFB package: one constructor binds the package the model already
 * holds, the other a ZModflowHFBPackage with its stored settings.
 */
#include "gui/packages/hfb/XModflowModelHFBItem.h"

#include "core/packages/hfb/ZModflowHFBPackage.h"

XModflowModelHFBItem::XModflowModelHFBItem(XModflowItem* modelItem, XItem* parent)
    : XModflowListPackageItem(modelItem, parent, PackageKind::HFB)
{
    bindModelPackage();
}

XModflowModelHFBItem::XModflowModelHFBItem(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowListPackageItem(modelItem, parent, PackageKind::HFB)
{
    bindStoredPackage<ZModflowHFBPackage>();
}

XModflowModelHFBItem::~XModflowModelHFBItem() = default;
