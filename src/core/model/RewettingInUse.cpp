#include "model/RewettingInUse.h"

#include "model/ModelDataStore.h"
#include "model/ModelGrid.h"
#include "model/ModelPackageSet.h"
#include "model/ZModflowDiscretization.h"
#include "model/ZModflowPackage.h"

bool rewettingInUse(const ModelGrid& grid, const ModelPackageSet& packages, const QString& modelId)
{
    if (!grid.discretization || grid.discretization->IWDFLG == 0)
        return false;
    if (!ModelDataStore::modelDataExistsById(modelId, QStringLiteral("MDT_WETDRY_BasicSettingsXML"), -1, -1, -1))
        return false;
    const ZModflowPackage* wetting = packages.typedPackage(PackageKind::Wetting);
    return wetting && wetting->Active;
}
