/*
 * Adds only a constructor here, passing grid, settings and path to the compaction reader, whose
 * label filtering it inherits.
 */
#include "core/results/ZModflowSubZDisplacementResult.h"

ZModflowSubZDisplacementResult::ZModflowSubZDisplacementResult(const ModelGrid* grid,
                                                               const ModflowRunSettings* runSettings,
                                                               const QString& path)
    : ZModflowSubCompactionResult(grid, runSettings, path)
{
}
