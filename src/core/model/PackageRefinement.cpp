/*
 * Supplies the fallback behaviour of grid refinement: the column, row and layer steps change
 * nothing and return the grid's present counts, while a period's refinement is delegated to the
 * package.
 */
#include "core/model/PackageRefinement.h"

#include "core/interaction/ProgressSteps.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowPackage.h"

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
    // The package receives this role object too, so it can call back the overrides of the concrete
    // class.
    refinedPackage().refineStoredPeriod(*this, columnCounts, rowCounts, layerCounts, period);
    // Progress is optional, and it advances even if the period held no data.
    if (progress)
        progress->advance();
}
