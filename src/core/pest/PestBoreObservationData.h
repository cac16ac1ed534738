#pragma once

#include "core/pest/PestObservationData.h"

#include <QList>
#include <QPair>

// Heads and drawdowns at observation bores: a point of the grid, screened in the layers whose
// weight is above 0, whose model value mod2obs interpolates and tierblend blends over the layers.
class PestBoreObservationData : public PestObservationData
{
public:
    using PestObservationData::PestObservationData;

    // The point's screened layers (from 1) with their weights, in layer order.
    static QList<QPair<int, double>> ScreenedLayers(const ObservationPoint& point, int layerCount);

protected:
    int fieldsBeforeValue() const override { return 4; }
    bool pointTakesPart(const ObservationPoint& point) const override;
    bool inTimeOrder() const override { return true; }
    // The point's valid-data flag of the kind (active, in the grid, with an observed value).
    virtual bool hasValidData(const ObservationPoint& point) const = 0;
};
