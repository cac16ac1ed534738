#include "results/ZModflowSubZDisplacementResult.h"

ZModflowSubZDisplacementResult::ZModflowSubZDisplacementResult(ZModflowData* model, const QString& path)
    : ZModflowSubCompactionResult(model, path)
{
}
