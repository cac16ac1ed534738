/*
 * Keeps a table from a package's data type to the pair of functions that make its tree item, and
 * answers requests for package items from it. registerBuiltPackageItems fills the table and
 * registers one handler for package children. For each request the handler looks up the pair by
 * data type, then either makes an item for the package the model already holds or restores a
 * stored one.
 */
#include "model/PackageItemFactories.h"

#include "app/XEnum.h"
#include "model/ModelChildItemKinds.h"
#include "model/XModflowItem.h"
#include "model/ZModflowData.h"
#include "packages/XModflowModelCHDItem.h"
#include "packages/XModflowModelGHBItem.h"
#include "packages/XModflowModelRCHItem.h"
#include "packages/XModflowModelRESItem.h"
#include "packages/XModflowModelWellItem.h"
#include "packages/XModflowModelWettingItem.h"

#include "packages/XModflowModelDRNItem.h"
#include "packages/XModflowModelRIVItem.h"

#include <QHash>

namespace {

QHash<int, PackageItemFactory>& packageItemTable()
{
    static QHash<int, PackageItemFactory> table;
    return table;
}

template <class Item>
PackageItemFactory factoryOf()
{
    PackageItemFactory factory;
    factory.create = [](XModflowItem* modelItem, XItem* parent) -> XItem* { return new Item(modelItem, parent); };
    factory.restore = [](XModflowItem* modelItem, XItem* parent, const QString& key) -> XItem* {
        return new Item(modelItem, parent, key);
    };
    return factory;
}

}  // namespace

void registerPackageItemFactory(int dataType, const PackageItemFactory& factory)
{
    // A pair with only one of its two functions set counts as empty and removes the entry, so a
    // lookup finds either both functions or neither.
    if (factory)
        packageItemTable().insert(dataType, factory);
    else
        packageItemTable().remove(dataType);
}

const PackageItemFactory& packageItemFactory(int dataType)
{
    // The shared empty factory lets an unknown type return a valid reference too; callers test it
    // with operator bool.
    static const PackageItemFactory none;
    const auto found = packageItemTable().constFind(dataType);
    return found == packageItemTable().constEnd() ? none : found.value();
}

void registerBuiltPackageItems()
{
    registerPackageItemFactory(XEnum::MDT_WEL, factoryOf<XModflowModelWellItem>());
    registerPackageItemFactory(XEnum::MDT_RCH, factoryOf<XModflowModelRCHItem>());
    registerPackageItemFactory(XEnum::MDT_RES, factoryOf<XModflowModelRESItem>());  // kind 2007
    registerPackageItemFactory(XEnum::MDT_WETDRY, factoryOf<XModflowModelWettingItem>());
    registerPackageItemFactory(XEnum::MDT_CHD, factoryOf<XModflowModelCHDItem>());
    registerPackageItemFactory(XEnum::MDT_GHB, factoryOf<XModflowModelGHBItem>());

    registerPackageItemFactory(XEnum::MDT_RIV, factoryOf<XModflowModelRIVItem>());  // kind 2001
    registerPackageItemFactory(XEnum::MDT_DRN, factoryOf<XModflowModelDRNItem>());  // kind 2002
    registerModelChildItemFactory(ModelChildItemKind::Package, [](const ModelChildItemRequest& request) -> XItem* {
        const PackageItemFactory& factory = packageItemFactory(request.dataType);
        // An unregistered type gives no item, and the model item must be known to be non-null
        // before model() is called on it.
        if (!factory || !request.modelItem)
            return nullptr;
        // A model that holds the package already (an imported one) gets the item of that package,
        // not a second package read from the store.
        ZModflowData* model = request.modelItem->model();
        ZModflowData::PackageKind kind;
        // create needs all three: a model, a type that maps to a kind, and a package of that kind
        // in the model. If one is lacking, the request's key goes to restore.
        if (model && ZModflowData::packageKindOfType(request.dataType, kind) && model->typedPackage(kind))
            return factory.create(request.modelItem, request.parent);
        return factory.restore(request.modelItem, request.parent, request.key);
    });
}
