#include "results/ZModflowSubZDisplacementResult.h"

#include "model/ZModflowData.h"

ZModflowSubZDisplacementResult::ZModflowSubZDisplacementResult(ZModflowData* model)
    : ZModflowSubCompactionResult(model, model ? model->zDisplacementFileName : QString())
{
}
