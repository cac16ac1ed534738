#pragma once

#include <QString>

#include <functional>

class XItem;
class XModflowItem;

// The pair of constructors of a package kind's tree item (its row of PackageInterfaces): one for
// a package that the model already holds (made by the MODFLOW menu or an import) and one for a
// stored package being restored. The MODFLOW menu keeps the entry of a kind without them
// disabled, and a stored package of such a kind is passed over when a project opens.
struct PackageItemFactory {
    // The model holds the package already; parent is the model item's "Packages" folder.
    std::function<XItem*(XModflowItem* modelItem, XItem* parent)> create;
    // A stored package: the item makes the package and lets it read its stored settings.
    std::function<XItem*(XModflowItem* modelItem, XItem* parent, const QString& key)> restore;

    explicit operator bool() const { return bool(create) && bool(restore); }
};

// The factory of an item class with the two constructors (model item, parent) and (model item,
// parent, stored key).
template <class Item>
PackageItemFactory packageItemFactoryOf()
{
    PackageItemFactory factory;
    factory.create = [](XModflowItem* modelItem, XItem* parent) -> XItem* { return new Item(modelItem, parent); };
    factory.restore = [](XModflowItem* modelItem, XItem* parent, const QString& key) -> XItem* {
        return new Item(modelItem, parent, key);
    };
    return factory;
}
