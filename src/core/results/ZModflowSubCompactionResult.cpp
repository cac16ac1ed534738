#include "results/ZModflowSubCompactionResult.h"

#include "model/ModelParts.h"
#include "model/ModelResultHooks.h"

ZModflowSubCompactionResult::ZModflowSubCompactionResult(ZModflowData* model)
    : ZModflowSubSubsidenceResult(model, model ? resultHooksOf(model)->compactionFileName : QString())
{
}

ZModflowSubCompactionResult::ZModflowSubCompactionResult(ZModflowData* model, const QString& fileName)
    : ZModflowSubSubsidenceResult(model, fileName)
{
}
