#include "packages/XModflowModelDRTItem.h"

#include "packages/ZModflowDRTPackage.h"

XModflowModelDRTItem::XModflowModelDRTItem(XModflowItem* modelItem, XItem* parent)
    : XModflowListPackageItem(modelItem, parent, ZModflowData::PackageKind::DRT)
{
    bindModelPackage();
}

XModflowModelDRTItem::XModflowModelDRTItem(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowListPackageItem(modelItem, parent, ZModflowData::PackageKind::DRT)
{
    bindStoredPackage<ZModflowDRTPackage>();
}

XModflowModelDRTItem::~XModflowModelDRTItem() = default;
