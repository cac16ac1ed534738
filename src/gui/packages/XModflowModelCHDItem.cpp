#include "packages/XModflowModelCHDItem.h"

#include "packages/ZModflowCHDPackage.h"

XModflowModelCHDItem::XModflowModelCHDItem(XModflowItem* modelItem, XItem* parent)
    : XModflowListPackageItem(modelItem, parent, ZModflowData::PackageKind::CHD)
{
    bindModelPackage();
}

XModflowModelCHDItem::XModflowModelCHDItem(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowListPackageItem(modelItem, parent, ZModflowData::PackageKind::CHD)
{
    bindStoredPackage<ZModflowCHDPackage>();
}

XModflowModelCHDItem::~XModflowModelCHDItem() = default;
