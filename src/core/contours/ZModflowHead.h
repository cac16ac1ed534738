#pragma once

#include "core/contours/ZModflowLayerResultContour.h"
#include "core/results/ZModflowHeadResult.h"

// The map of computed heads, read through the model's head reader of the map's result files
// ("modflow.head").
class ZModflowHead : public ZModflowLayerResultContour
{
public:
    ZModflowHead(const ContourModelParts& parts, ZItemLink* item);

protected:
    ZModflowHeadResult* resultReader() const override;
};
