#include "results/ZModflowDrawdownResult.h"

#include "model/ModelParts.h"
#include "model/ModelResultHooks.h"

ZModflowDrawdownResult::ZModflowDrawdownResult(ZModflowData* model)
    : ZModflowHeadResult(model)
{
    if (model)
        setFilePath(modelFolderPathOf(model, false) + resultHooksOf(model)->drawdownFileName);
}
