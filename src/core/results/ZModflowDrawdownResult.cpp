/*
 * Hands grid, run settings and path to ZModflowHeadResult and adds no state of its own.
 */
#include "core/results/ZModflowDrawdownResult.h"


ZModflowDrawdownResult::ZModflowDrawdownResult(const ModelGrid* grid, const ModflowRunSettings* runSettings,
                                               const QString& path)
    : ZModflowHeadResult(grid, runSettings, path)
{
}
