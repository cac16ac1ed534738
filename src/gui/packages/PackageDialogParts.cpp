/*
 * Gives package dialogs the grid, package set, units and settings file of a package, with a null
 * or empty result where the package or its model is missing.
 */
#include "packages/PackageDialogParts.h"

#include "model/ZModflowPackage.h"
#include "tree/XItem.h"
#include "tree/ZItemLink.h"

ModelGrid* packageGridOf(const ZModflowPackage* package)
{
    return package && package->model ? &package->grid() : nullptr;
}

ModelPackageSet* packageSetOf(const ZModflowPackage* package)
{
    return package && package->model ? &package->packageSet() : nullptr;
}

ModelUnitText packageUnitsOf(const ZModflowPackage* package)
{
    return ModelUnitText::of(package ? package->modelObject() : nullptr);
}

// The package's own tree item comes first, and its path is returned even if empty. Only without
// such an item is the model's item tried.
QString packageSettingsFile(const ZModflowPackage* package)
{
    if (!package)
        return QString();
    if (const XItem* item = XItem::of(package->m_pItem))
        return item->settingsFilePath();
    ZModelTreeLink* modelItem = package->modelTreeItem();
    const XItem* shown = modelItem ? XItem::of(modelItem->itemLink()) : nullptr;
    return shown ? shown->settingsFilePath() : QString();
}
