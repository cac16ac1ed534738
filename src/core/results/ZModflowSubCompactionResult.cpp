#include "results/ZModflowSubCompactionResult.h"

#include "model/ZModflowData.h"

ZModflowSubCompactionResult::ZModflowSubCompactionResult(ZModflowData* model)
    : ZModflowSubSubsidenceResult(model, model ? model->compactionFileName : QString())
{
}

ZModflowSubCompactionResult::ZModflowSubCompactionResult(ZModflowData* model, const QString& fileName)
    : ZModflowSubSubsidenceResult(model, fileName)
{
}
