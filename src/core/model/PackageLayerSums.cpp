/*
 * Adds a package's array over all layers cell by cell, optionally divides by the layer count, and
 * stores the result as the current layer. Both public methods run sumLayers first and go on to
 * storeCalculatedLayer only when it returns true. The package's currentValues is the shared
 * buffer: it supplies the current layer, receives each other layer in turn, and ends up holding
 * the result.
 */
#include "core/model/PackageLayerSums.h"

#include "core/interaction/UserInteraction.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelGrid.h"
#include "core/model/PackageLayerData.h"
#include "core/model/ZModflowPackage.h"
#include "core/tree/ZItemLink.h"

#include <algorithm>

namespace {

const QString kSummedRowsTable = QStringLiteral("ModelData");

// Adds every other layer of the current period and species to the loaded current layer;
// currentValues then holds the sum as the current layer's values.
bool sumLayers(ZModflowPackage& package)
{
    // With nothing loaded there is no current layer to start from, so the callers store nothing.
    if (package.currentValues().isEmpty())
        return false;
    const ModelGrid& grid = package.grid();
    const int period = grid.currentStressPeriod;
    const int species = grid.currentSpeciesIndex;
    const int current = grid.currentLayer;
    // A copy is needed because each LoadData below overwrites currentValues. It starts with the
    // current layer as loaded, which is why the loop skips that layer.
    QList<double> sum = package.currentValues();
    PackageLayerData* data = package.layerData();
    for (int layer = 0; layer < grid.GetNumberOfLayers(); ++layer) {
        // A layer that does not load adds nothing to the sum.
        if (layer == current || !data || !data->LoadData(period, layer, species, true, false))
            continue;
        for (int j = 0; j < std::min(sum.size(), package.currentValues().size()); ++j)
            sum[j] += package.currentValues().at(j);
    }
    package.setCurrentValues(sum);
    package.setLoadedPeriod(period);
    package.setLoadedLayer(current);
    package.setLoadedSpecies(species);
    return true;
}

void storeCalculatedLayer(ZModflowPackage& package)
{
    const ModelGrid& grid = package.grid();
    // A dimension the array does not depend on is stored under -1.
    ModelDataStore::writeDoubleList(package.modelId(), kSummedRowsTable, package.key(),
                                     package.isTwoDimensional() ? -1 : grid.currentLayer,
                                     package.isPeriodDependent() ? grid.currentStressPeriod : -1,
                                     package.isSpeciesDependent() ? grid.currentSpeciesIndex : -1,
                                     package.currentValues());
    package.UpdateBinaryFile(grid.currentLayer);
    package.setModifiedFlags();
    if (package.item() && package.notifiesCellDataChanged())
        package.announceCellDataChanged();
}

}  // namespace

ZModflowPackage& PackageLayerSums::summedPackage()
{
    return dynamic_cast<ZModflowPackage&>(*this);
}

void PackageLayerSums::SumOverLayers()
{
    WaitScope wait;
    ZModflowPackage& package = summedPackage();
    if (sumLayers(package))
        storeCalculatedLayer(package);
}

void PackageLayerSums::AverageOverLayers()
{
    WaitScope wait;
    ZModflowPackage& package = summedPackage();
    if (sumLayers(package)) {
        // The divisor is the grid's full layer count: cell values 2, 4 and 6 in three layers sum
        // to 12 and average to 4. Storing waits until after the division, so the plain sum is
        // never written.
        const double layers = package.grid().GetNumberOfLayers();
        for (double& value : package.currentValuesToEdit())
            value /= layers;
        storeCalculatedLayer(package);
    }
}
