#pragma once

#include <QString>

#include <functional>

class XItem;
class XModflowItem;

// The tree items of the packages, by the package's data type (XEnum::ModelDataType). Each
// package subsystem registers its pair of constructors: one for a package that the model already
// holds (made by the MODFLOW menu) and one for a stored package being restored. The MODFLOW
// menu keeps the entry of a type without factories disabled, and a stored package of such a type
// is passed over when a project opens.
struct PackageItemFactory {
    // The model holds the package already; parent is the model item's "Packages" folder.
    std::function<XItem*(XModflowItem* modelItem, XItem* parent)> create;
    // A stored package: the item makes the package and lets it read its stored settings.
    std::function<XItem*(XModflowItem* modelItem, XItem* parent, const QString& key)> restore;

    explicit operator bool() const { return bool(create) && bool(restore); }
};

// Sets (or, with an empty factory, removes) the factory of a data type.
void registerPackageItemFactory(int dataType, const PackageItemFactory& factory);
// The factory of a data type; empty when none is registered.
const PackageItemFactory& packageItemFactory(int dataType);
// Registers the package items that exist (wells, recharge, wetting threshold) and makes the
// model item's restore of stored packages use this table.
void registerBuiltPackageItems();
