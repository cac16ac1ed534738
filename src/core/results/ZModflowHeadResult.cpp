/*
 * Supplies the layer reader it derives from with what is particular to heads, the HNOFLOW and HDRY
 * markers, taken from the run settings at each call, so those settings have to outlive the reader.
 */
#include "core/results/ZModflowHeadResult.h"

#include "core/values/ValueFunctions.h"
#include "core/model/ModflowRunSettings.h"

ZModflowHeadResult::ZModflowHeadResult(const ModelGrid* grid, const ModflowRunSettings* runSettings,
                                       const QString& path)
    : ZModflowLayerResult(grid), m_runSettings(runSettings)
{
    setFilePath(path);
}

bool ZModflowHeadResult::isNoData(double value, double tolerance) const
{
    return isAlmostEqual(value, m_runSettings->HNOFLOW, tolerance, 0.0, 2)
           || isAlmostEqual(value, m_runSettings->HDRY, tolerance, 0.0, 2);
}

double ZModflowHeadResult::emptyCellValue() const
{
    return m_runSettings->HDRY;
}

double ZModflowHeadResult::missingLayerValue() const
{
    return m_runSettings->HNOFLOW;
}
