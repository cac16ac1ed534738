#include "results/ZModflowSWI2Result.h"

ZModflowSWI2Result::ZModflowSWI2Result(ZModflowData* model, const QString& path) : ZModflowFlowResult(model, path)
{
}

QString ZModflowSWI2Result::surfaceLabel(int surface)
{
    return QStringLiteral("      ZETASRF %1").arg(surface, 2);
}
