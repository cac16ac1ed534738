/*
 * Passes its grid, settings and path on unchanged; reading and label filtering are inherited.
 */
#include "core/results/ZModflowSubCompactionResult.h"

ZModflowSubCompactionResult::ZModflowSubCompactionResult(const ModelGrid* grid, const ModflowRunSettings* runSettings,
                                                         const QString& path)
    : ZModflowSubSubsidenceResult(grid, runSettings, path)
{
}
