#include "results/ZModflowSubCompactionResult.h"

ZModflowSubCompactionResult::ZModflowSubCompactionResult(ZModflowData* model, const QString& path)
    : ZModflowSubSubsidenceResult(model, path)
{
}
