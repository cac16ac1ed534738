#include "packages/XModflowModelGHBItem.h"

#include "packages/ZModflowGHBPackage.h"

XModflowModelGHBItem::XModflowModelGHBItem(XModflowItem* modelItem, XItem* parent)
    : XModflowListPackageItem(modelItem, parent, ZModflowData::PackageKind::GHB)
{
    bindModelPackage();
}

XModflowModelGHBItem::XModflowModelGHBItem(XModflowItem* modelItem, XItem* parent, const QString&)
    : XModflowListPackageItem(modelItem, parent, ZModflowData::PackageKind::GHB)
{
    bindStoredPackage<ZModflowGHBPackage>();
}

XModflowModelGHBItem::~XModflowModelGHBItem() = default;
