#pragma once

#include "core/contours/ZModflowLayerResultContour.h"
#include "core/results/ZModflowHeadResult.h"

// The map of the engine's drawdowns, read through the model's drawdown reader of the map's result
// files ("modflow.drawdown"); the drawdowns are taken as written, not computed from heads.
class ZModflowDrawdown : public ZModflowLayerResultContour
{
public:
    ZModflowDrawdown(const ContourModelParts& parts, ZItemLink* item);

protected:
    ZModflowHeadResult* resultReader() const override;
};
