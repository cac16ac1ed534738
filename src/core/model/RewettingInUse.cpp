/*
 * Tests three conditions in turn, the grid's IWDFLG, the stored settings and the active wetting
 * package, and stops at the first that fails, so the store is not queried while IWDFLG is 0.
 */
#include "core/model/RewettingInUse.h"

#include "core/model/ModelDataStore.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"

bool rewettingInUse(const ModelGrid& grid, const ModelPackageSet& packages, const QString& modelId)
{
    if (!grid.discretization || grid.discretization->IWDFLG == 0)
        return false;
    if (!ModelDataStore::modelDataExistsById(modelId, QStringLiteral("MDT_WETDRY_BasicSettingsXML"), -1, -1, -1))
        return false;
    const ZModflowPackage* wetting = packages.typedPackage(PackageKind::Wetting);
    return wetting && wetting->Active;
}
