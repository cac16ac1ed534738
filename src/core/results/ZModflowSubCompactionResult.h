#pragma once

#include "core/results/ZModflowSubSubsidenceResult.h"

// The subsidence package's compaction file ("modflow.compaction"): one record per layer and
// saved step for the map's label ("LAYER COMPACTION"), read as the subsidence file is.
class ZModflowSubCompactionResult : public ZModflowSubSubsidenceResult
{
public:
    ZModflowSubCompactionResult(const ModelGrid* grid, const ModflowRunSettings* runSettings, const QString& path);

    QString getClassName() const override { return QStringLiteral("ZModflowSubCompactionResult"); }
};
