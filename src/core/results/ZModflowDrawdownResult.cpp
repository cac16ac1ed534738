#include "results/ZModflowDrawdownResult.h"

#include "model/ZModflowData.h"

ZModflowDrawdownResult::ZModflowDrawdownResult(ZModflowData* model)
    : ZModflowHeadResult(model)
{
    if (model)
        setFilePath(model->GetModelFolderPath(false) + model->drawdownFileName);
}
