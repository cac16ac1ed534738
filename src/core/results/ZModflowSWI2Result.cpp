#include "results/ZModflowSWI2Result.h"

#include "model/ZModflowData.h"

ZModflowSWI2Result::ZModflowSWI2Result(ZModflowData* model) : ZModflowFlowResult(model)
{
    if (model)
        setFilePath(model->GetModelFolderPath(false) + model->zetaFileName);
}

QString ZModflowSWI2Result::surfaceLabel(int surface)
{
    return QStringLiteral("      ZETASRF %1").arg(surface, 2);
}
