#include "results/ZModflowHeadResult.h"

#include "values/ValueFunctions.h"
#include "model/ModelParts.h"
#include "model/ModelResultHooks.h"
#include "model/ModflowRunSettings.h"

ZModflowHeadResult::ZModflowHeadResult(ZModflowData* model, const QString& path)
    : ZModflowLayerResult(model)
{
    setFilePath(path);
}

bool ZModflowHeadResult::isNoData(double value, double tolerance) const
{
    return isAlmostEqual(value, runSettingsOf(m_model)->HNOFLOW, tolerance, 0.0, 2)
           || isAlmostEqual(value, runSettingsOf(m_model)->HDRY, tolerance, 0.0, 2);
}

double ZModflowHeadResult::emptyCellValue() const
{
    return runSettingsOf(m_model)->HDRY;
}

double ZModflowHeadResult::missingLayerValue() const
{
    return runSettingsOf(m_model)->HNOFLOW;
}
