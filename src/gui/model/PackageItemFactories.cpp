#include "model/PackageItemFactories.h"

#include "app/XEnum.h"
#include "model/ModelChildItemKinds.h"
#include "packages/XModflowModelRCHItem.h"
#include "packages/XModflowModelWellItem.h"
#include "packages/XModflowModelWettingItem.h"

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
    if (factory)
        packageItemTable().insert(dataType, factory);
    else
        packageItemTable().remove(dataType);
}

const PackageItemFactory& packageItemFactory(int dataType)
{
    static const PackageItemFactory none;
    const auto found = packageItemTable().constFind(dataType);
    return found == packageItemTable().constEnd() ? none : found.value();
}

void registerBuiltPackageItems()
{
    registerPackageItemFactory(XEnum::MDT_WEL, factoryOf<XModflowModelWellItem>());
    registerPackageItemFactory(XEnum::MDT_RCH, factoryOf<XModflowModelRCHItem>());
    registerPackageItemFactory(XEnum::MDT_WETDRY, factoryOf<XModflowModelWettingItem>());
    registerModelChildItemFactory(ModelChildItemKind::Package, [](const ModelChildItemRequest& request) -> XItem* {
        const PackageItemFactory& factory = packageItemFactory(request.dataType);
        return factory ? factory.restore(request.modelItem, request.parent, request.key) : nullptr;
    });
}
