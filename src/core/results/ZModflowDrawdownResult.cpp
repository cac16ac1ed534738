#include "results/ZModflowDrawdownResult.h"


ZModflowDrawdownResult::ZModflowDrawdownResult(ZModflowData* model, const QString& path)
    : ZModflowHeadResult(model, path)
{
}
