#include "packages/XModflowModelRIVItem.h"

#include "packages/ZModflowRIVPackage.h"

XModflowModelRIVItem::XModflowModelRIVItem(XModflowItem* modelItem, XItem* parent)
    : XModflowListPackageItem(modelItem, parent, ZModflowData::PackageKind::RIV)
{
    bindModelPackage();
}

XModflowModelRIVItem::XModflowModelRIVItem(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowListPackageItem(modelItem, parent, ZModflowData::PackageKind::RIV)
{
    bindStoredPackage<ZModflowRIVPackage>();
}

XModflowModelRIVItem::~XModflowModelRIVItem() = default;
