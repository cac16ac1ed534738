#include "model/PackageRefinement.h"

#include "interaction/ProgressSteps.h"
#include "model/ModelGrid.h"
#include "model/ZModflowPackage.h"

ZModflowPackage& PackageRefinement::refinedPackage()
{
    return dynamic_cast<ZModflowPackage&>(*this);
}

int PackageRefinement::RefineColumns(const QList<int>&)
{
    const ZModflowPackage& package = refinedPackage();
    return package.grid().GetNumberOfColumns();
}

int PackageRefinement::RefineRows(const QList<int>&)
{
    const ZModflowPackage& package = refinedPackage();
    return package.grid().GetNumberOfRows();
}

int PackageRefinement::RefineLayers(const QList<int>&)
{
    const ZModflowPackage& package = refinedPackage();
    return package.grid().GetNumberOfLayers();
}

void PackageRefinement::RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts,
                                         const QList<int>& layerCounts, int period, ProgressSteps* progress)
{
    refinedPackage().refineStoredPeriod(*this, columnCounts, rowCounts, layerCounts, period);
    if (progress)
        progress->advance();
}
