#pragma once

#include "contours/ContourModelParts.h"
#include "model/ZModflowData.h"

// The parts of a test model a contour map reads, as the map's tree item hands them.
inline ContourModelParts contourPartsOf(ZModflowData* model)
{
    if (!model)
        return {};
    return {model, &model->grid, &model->runSettings, &model->results, &model->sessionLink, model};
}
