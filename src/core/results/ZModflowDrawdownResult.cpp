#include "results/ZModflowDrawdownResult.h"

#include "model/ModelParts.h"
#include "model/ModelResultHooks.h"

ZModflowDrawdownResult::ZModflowDrawdownResult(ZModflowData* model)
    : ZModflowHeadResult(model)
{
    if (model)
        setFilePath(resultHooksOf(model)->resultFiles().drawdowns());
}
