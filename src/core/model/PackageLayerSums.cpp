#include "model/PackageLayerSums.h"

#include "interaction/UserInteraction.h"
#include "model/ModelDataStore.h"
#include "model/ModelGrid.h"
#include "model/ModelParts.h"
#include "model/ZModflowPackage.h"
#include "tree/ZItemLink.h"

#include <algorithm>

namespace {

const QString kSummedRowsTable = QStringLiteral("ModelData");

// Adds every other layer of the current period and species to the loaded current layer;
// currentValues then holds the sum as the current layer's values.
bool sumLayers(ZModflowPackage& package)
{
    ZModflowData* model = package.model;
    if (!model || package.currentValues.isEmpty())
        return false;
    const int period = gridOf(model)->currentStressPeriod;
    const int species = gridOf(model)->currentSpeciesIndex;
    const int current = gridOf(model)->currentLayer;
    QList<double> sum = package.currentValues;
    for (int layer = 0; layer < gridOf(model)->GetNumberOfLayers(); ++layer) {
        if (layer == current || !package.LoadData(period, layer, species, true, false))
            continue;
        for (int j = 0; j < std::min(sum.size(), package.currentValues.size()); ++j)
            sum[j] += package.currentValues.at(j);
    }
    package.currentValues = sum;
    package.loadedPeriod = period;
    package.loadedLayer = current;
    package.loadedSpecies = species;
    return true;
}

void storeCalculatedLayer(ZModflowPackage& package)
{
    const ZModflowData* model = package.model;
    ModelDataStore::writeDoubleList(package.modelId(), kSummedRowsTable, package.key,
                                     package.twoDimensional ? -1 : gridOf(model)->currentLayer,
                                     package.periodDependent ? gridOf(model)->currentStressPeriod : -1,
                                     package.speciesDependent ? gridOf(model)->currentSpeciesIndex : -1,
                                     package.currentValues);
    package.UpdateBinaryFile(gridOf(model)->currentLayer);
    package.setModifiedFlags();
    if (package.item && package.notifyCellDataChanged)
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
        const double layers = gridOf(package.model)->GetNumberOfLayers();
        for (double& value : package.currentValues)
            value /= layers;
        storeCalculatedLayer(package);
    }
}
