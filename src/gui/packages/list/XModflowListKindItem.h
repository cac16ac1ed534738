#pragma once

#include "core/model/PackageKind.h"
#include "gui/packages/list/XModflowListPackageItem.h"

// The tree item of one list package class: bound to the model's package of its kind (made by the
// MODFLOW menu or an import), or, for a project being opened, to a new package that reads its
// stored settings. A package's item inherits both constructors.
template <class Package, PackageKind Kind>
class XModflowListKindItem : public XModflowListPackageItem
{
public:
    XModflowListKindItem(XModflowItem* modelItem, XItem* parent) : XModflowListPackageItem(modelItem, parent, Kind)
    {
        bindModelPackage();
    }
    XModflowListKindItem(XModflowItem* modelItem, XItem* parent, const QString& /*storedName*/)
        : XModflowListPackageItem(modelItem, parent, Kind)
    {
        bindStoredPackage<Package>();
    }
};
