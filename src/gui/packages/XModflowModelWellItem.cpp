#include "packages/XModflowModelWellItem.h"

#include "packages/ZModflowWELPackage.h"

XModflowModelWellItem::XModflowModelWellItem(XModflowItem* modelItem, XItem* parent)
    : XModflowListPackageItem(modelItem, parent, ZModflowData::PackageKind::WEL)
{
    bindModelPackage();
}

XModflowModelWellItem::XModflowModelWellItem(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowListPackageItem(modelItem, parent, ZModflowData::PackageKind::WEL)
{
    bindStoredPackage<ZModflowWELPackage>();
}

XModflowModelWellItem::~XModflowModelWellItem() = default;
