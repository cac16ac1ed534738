#include "packages/XModflowModelMNW1Item.h"

#include "packages/ZModflowMNW1Package.h"

XModflowModelMNW1Item::XModflowModelMNW1Item(XModflowItem* modelItem, XItem* parent)
    : XModflowListPackageItem(modelItem, parent, ZModflowData::PackageKind::MNW1)
{
    bindModelPackage();
}

XModflowModelMNW1Item::XModflowModelMNW1Item(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowListPackageItem(modelItem, parent, ZModflowData::PackageKind::MNW1)
{
    bindStoredPackage<ZModflowMNW1Package>();
}

XModflowModelMNW1Item::~XModflowModelMNW1Item() = default;
