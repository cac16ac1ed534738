/*
 * Reaches grid, package set and units through a package; the grid and set references are taken
 * only once belongsToModel() holds, so callers get null otherwise.
 */
#include "gui/packages/base/PackageDialogParts.h"

#include "core/model/ZModflowPackage.h"

ModelGrid* packageGridOf(const ZModflowPackage* package)
{
    return package && package->modelServices().belongsToModel() ? &package->grid() : nullptr;
}

ModelPackageSet* packageSetOf(const ZModflowPackage* package)
{
    return package && package->modelServices().belongsToModel() ? &package->packageSet() : nullptr;
}

ModelUnitText packageUnitsOf(const ZModflowPackage* package)
{
    return package ? ModelUnitText::of(package->modelServices().units()) : ModelUnitText();
}
