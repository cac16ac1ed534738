/*
 * Decides which bore points take part as observations, from their flags and the model layers they
 * are screened in.
 */
#include "core/pest/PestBoreObservationData.h"

#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/observations/ObservationPoint.h"
#include "core/pest/PestData.h"

// With Layer below 0, blend weights 0.25, 0 and 0.75 give (1, 0.25) and (3, 0.75). A Layer at or
// beyond layerCount gives an empty list.
QList<QPair<int, double>> PestBoreObservationData::ScreenedLayers(const ObservationPoint& point, int layerCount)
{
    QList<QPair<int, double>> layers;
    for (int layer = 0; layer < layerCount; ++layer) {
        // A point of one layer has all its weight there; a point spread over layers has its
        // proportions.
        const double weight = point.Layer >= 0 ? (layer == point.Layer ? 1.0 : 0.0) : point.TierBlend.value(layer, 0.0);
        if (weight > 0)
            layers.append({layer + 1, weight});
    }
    return layers;
}

bool PestBoreObservationData::pointTakesPart(const ObservationPoint& point) const
{
    const ModelGrid* grid = owner->grid();
    // Without a discretization the count is 0, so no point takes part.
    const int layerCount = grid && grid->discretization ? grid->discretization->NLAY : 0;
    return point.active && point.inGrid && hasValidData(point) && !ScreenedLayers(point, layerCount).isEmpty();
}
