#pragma once

#include "core/contours/ZModflowParameterContour.h"

// The map of a transient sandbox: between two periods with data its values are interpolated in
// time at the model's date.
class ZModflowTransientParameterContour : public ZModflowParameterContour
{
public:
    using ZModflowParameterContour::ZModflowParameterContour;

    void GetLayerValues(QList<double>& displayValues) override;
    double GetCellValue(int cellIndex3D) override;

private:
    // The periods with data before and from the shown period, by the sandbox's period status;
    // false when there is no status to go by.
    bool periodPair(int& previous, int& next, bool needSettings) const;
    // Interpolates a layer (resolved index) at the model's date; false when neither period reads.
    bool interpolatedLayer(int layerIndex, int previous, int next, QList<double>& values) const;
};
