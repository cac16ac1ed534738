/*
 * Gathers pointers into the model, which must outlive them; a null model yields nulls.
 */
#include "core/contours/ContourModelParts.h"

#include "core/model/ZModflowData.h"

ContourModelParts ContourModelParts::of(ZModflowData* model)
{
    if (!model)
        return {};
    return {model, &model->grid(), &model->runSettings(), &model->results(), &model->sessionLink(), &model->engineFiles()};
}
