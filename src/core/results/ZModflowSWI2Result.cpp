#include "results/ZModflowSWI2Result.h"

#include "model/ModelParts.h"
#include "model/ModelResultHooks.h"

ZModflowSWI2Result::ZModflowSWI2Result(ZModflowData* model) : ZModflowFlowResult(model)
{
    if (model)
        setFilePath(resultHooksOf(model)->resultFiles().zetas());
}

QString ZModflowSWI2Result::surfaceLabel(int surface)
{
    return QStringLiteral("      ZETASRF %1").arg(surface, 2);
}
