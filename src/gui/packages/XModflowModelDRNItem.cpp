#include "packages/XModflowModelDRNItem.h"

#include "packages/ZModflowDRNPackage.h"

XModflowModelDRNItem::XModflowModelDRNItem(XModflowItem* modelItem, XItem* parent)
    : XModflowListPackageItem(modelItem, parent, ZModflowData::PackageKind::DRN)
{
    bindModelPackage();
}

XModflowModelDRNItem::XModflowModelDRNItem(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowListPackageItem(modelItem, parent, ZModflowData::PackageKind::DRN)
{
    bindStoredPackage<ZModflowDRNPackage>();
}

XModflowModelDRNItem::~XModflowModelDRNItem() = default;
