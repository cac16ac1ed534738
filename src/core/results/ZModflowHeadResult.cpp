#include "results/ZModflowHeadResult.h"

#include "common/ValueFunctions.h"
#include "model/ZModflowData.h"

ZModflowHeadResult::ZModflowHeadResult(ZModflowData* model)
    : ZModflowLayerResult(model)
{
    if (model)
        setFilePath(model->GetModelFolderPath(false) + model->headFileName);
}

bool ZModflowHeadResult::isNoData(double value, double tolerance) const
{
    return isAlmostEqual(value, m_model->HNOFLOW, tolerance, 0.0, 2)
           || isAlmostEqual(value, m_model->HDRY, tolerance, 0.0, 2);
}

double ZModflowHeadResult::emptyCellValue() const
{
    return m_model->HDRY;
}

double ZModflowHeadResult::missingLayerValue() const
{
    return m_model->HNOFLOW;
}
