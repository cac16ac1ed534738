#include "results/ZModflowSubZDisplacementResult.h"

#include "model/ModelParts.h"
#include "model/ModelResultHooks.h"

ZModflowSubZDisplacementResult::ZModflowSubZDisplacementResult(ZModflowData* model)
    : ZModflowSubCompactionResult(model, model ? resultHooksOf(model)->zDisplacementFileName : QString())
{
}
