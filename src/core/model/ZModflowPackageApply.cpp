#include "model/ZModflowPackage.h"

#include "app/Preferences.h"
#include "tree/ZItemLink.h"
#include "interaction/UserInteraction.h"
#include "model/ZModflowPackageDisplay.h"
#include "model/ShapeValueApplication.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"
#include "model/ModelDataStore.h"

#include <algorithm>
#include <cmath>

namespace {

// Below min gives min, above max gives max.
double clampToBounds(double value, double min, double max)
{
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

}  // namespace

bool ZModflowPackage::ApplyOperation(int code, int& value, double operand, int min, int max)
{
    double result;
    if (code == ShapeValueApplication::Replace || code == ShapeValueApplication::Minimum
        || code == ShapeValueApplication::Maximum)
        result = ShapeValueApplication::combine(code, value, std::trunc(operand));
    else
        result = std::trunc(ShapeValueApplication::combine(code, value, operand));
    value = int(clampToBounds(result, min, max));
    return true;
}

bool ZModflowPackage::ApplyOperation(int code, double& value, double operand, double min, double max)
{
    value = clampToBounds(ShapeValueApplication::combine(code, value, operand), min, max);
    return true;
}

namespace {

const QString kTable = QStringLiteral("ModelData");

ZModflowDiscretization* gridOf(const ZModflowData* model)
{
    return model ? model->discretization : nullptr;
}

// Each value truncated toward zero, as the IBOUND and ICBOUND buffers keep them; nothing when the
// sizes differ.
bool copyTruncated(const QList<double>& from, QList<double>& to)
{
    if (to.size() != from.size())
        return false;
    for (int i = 0; i < from.size(); ++i)
        to[i] = std::trunc(from.at(i));
    return true;
}

void redrawGrid(ZModflowData* model, bool showData)
{
    if (!model->modelItem)
        return;
    model->modelItem->RefreshGridView();
    if (showData)
        model->modelItem->ShowData(-1);
}

// With "Auto Adjust" on, a new top is the bottom of the layer above and a new bottom the top
// of the layer below.
void adjustNeighbourElevation(ZModflowPackage& package, int type)
{
    ZModflowData* model = package.model;
    const Preferences* preferences = model ? model->preferences() : nullptr;
    if (!preferences || !preferences->autoAdjustLayerElevation)
        return;
    const int layer = model->currentLayer;
    QString neighbour;
    int neighbourLayer = -1;
    if (type == 6 && layer > 0) {
        neighbour = QStringLiteral("MDT_CellBottom");
        neighbourLayer = layer - 1;
    } else if (type == 7 && layer < model->GetNumberOfLayers() - 1) {
        neighbour = QStringLiteral("MDT_CellTop");
        neighbourLayer = layer + 1;
    }
    if (neighbour.isEmpty())
        return;
    ModelDataStore::writeDoubleList(package.modelId(), kTable, neighbour, neighbourLayer, -1, -1,
                                     package.currentValues);
    model->CreateLayerBinaryFile(neighbour, true, neighbourLayer, package.defaultValue);
}

// Stores the changed layer (a period-dependent package its row of the current period, any
// other through UpdateBinaryFile), updates what depends on it and marks the changes.
void storeAppliedValues(ZModflowPackage& package)
{
    ZModflowData* model = package.model;
    // An integer array keeps integers: a mean of 1 and 2 is stored as 1. IBOUND and ICBOUND
    // round their own arrays after a replacement; their edit buffers truncate below.
    const int type = package.getType();
    if (!package.realValued && type != 4 && type != 5)
        for (double& value : package.currentValues)
            value = std::trunc(value);
    const int layer = package.twoDimensional ? 0 : model->currentLayer;
    if (package.periodDependent)
        ModelDataStore::writeDoubleList(package.modelId(), kTable, package.key, package.twoDimensional ? -1 : layer,
                                         model->currentStressPeriod, -1, package.currentValues);
    else
        package.UpdateBinaryFile(layer);
    if (type == 4) {  // IBOUND and ICBOUND: the edit buffers of the current layer follow
        if (copyTruncated(package.currentValues, model->currentLayerIBOUND))
            redrawGrid(model, false);
    } else if (type == 5) {
        if (copyTruncated(package.currentValues, model->currentLayerICBOUND))
            redrawGrid(model, true);
    } else if (type == 6 || type == 7) {
        adjustNeighbourElevation(package, type);
        redrawGrid(model, true);
    }
    package.setModifiedFlags();
}

// Applying needs a model with a grid and a loaded layer; an empty layer is never stored.
bool canApply(const ZModflowPackage& package)
{
    return gridOf(package.model) && !package.currentValues.isEmpty();
}

}  // namespace

void ZModflowPackage::ApplyPolygonData(int code)
{
    int local = -1;
    const ZPolygon2D* polygon = GetPolygonByVertex(pickedVertex, local, true);
    if (!polygon || !canApply(*this))
        return;
    ApplyPolygonIntersections(code, ZModflowShapeCells(*model->discretization).GetCellsInPolygon(*polygon), 0);
}

void ZModflowPackage::ApplyAllPolygonData(int code, const ZModflowShapeCells::Progress& progress)
{
    if (canApply(*this))
        ApplyPolygonIntersections(code, ZModflowShapeCells(*model->discretization).GetCellsInPolygons(polygons, progress),
                                  0);
}

void ZModflowPackage::ApplyPolylineData(bool replace)
{
    // The polyline vertex the map view picked last (the right-click that opened the menu).
    const int picked = display().pickedPolylineVertex();
    if (picked < 0)
        return;
    int local = -1;
    const ZBaseline2D* polyline = GetPolylineByVertex(picked, local, true);
    if (!polyline || local >= polyline->vertices.size() || !canApply(*this))
        return;
    ApplyPolylineIntersections(replace, ZModflowShapeCells(*model->discretization).GetCellsAlongPolyline(*polyline), 0);
}

void ZModflowPackage::ApplyAllPolylineData(bool replace, const ZModflowShapeCells::Progress&)
{
    if (canApply(*this))
        ApplyPolylineIntersections(replace, ZModflowShapeCells(*model->discretization).GetCellsAlongPolylines(polylines),
                                   0);
}

void ZModflowPackage::ApplyPolygonIntersections(int code, const QList<cell>& records, int valueIndex)
{
    if (!canApply(*this))
        return;
    ShapeValueApplication::applyPolygonRecords(code, records, valueIndex, currentValues);
    storeAppliedValues(*this);
}

void ZModflowPackage::ApplyPolylineIntersections(bool, const QList<cell>& records, int valueIndex)
{
    if (!canApply(*this))
        return;
    ShapeValueApplication::applyPolylineRecords(records, valueIndex, realValued, currentValues);
    storeAppliedValues(*this);
}

void ZModflowPackage::ApplyFeatureList(const QList<cell>& records, int valueIndex)
{
    ApplyPolygonIntersections(0, records, valueIndex);
}

namespace {

// Adds every other layer of the current period and species to the loaded current layer;
// currentValues then holds the sum as the current layer's values.
bool sumLayers(ZModflowPackage& package)
{
    ZModflowData* model = package.model;
    if (!model || package.currentValues.isEmpty())
        return false;
    const int period = model->currentStressPeriod;
    const int species = model->currentSpeciesIndex;
    const int current = model->currentLayer;
    QList<double> sum = package.currentValues;
    for (int layer = 0; layer < model->GetNumberOfLayers(); ++layer) {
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
    ModelDataStore::writeDoubleList(package.modelId(), kTable, package.key,
                                     package.twoDimensional ? -1 : model->currentLayer,
                                     package.periodDependent ? model->currentStressPeriod : -1,
                                     package.speciesDependent ? model->currentSpeciesIndex : -1, package.currentValues);
    package.UpdateBinaryFile(model->currentLayer);
    package.setModifiedFlags();
    if (package.item && package.notifyCellDataChanged)
        package.announceCellDataChanged();
}

}  // namespace

void ZModflowPackage::SumOverLayers()
{
    WaitScope wait;
    if (sumLayers(*this))
        storeCalculatedLayer(*this);
}

void ZModflowPackage::AverageOverLayers()
{
    WaitScope wait;
    if (sumLayers(*this)) {
        const double layers = model->GetNumberOfLayers();
        for (double& value : currentValues)
            value /= layers;
        storeCalculatedLayer(*this);
    }
}
