#pragma once

#include "core/results/ZModflowSubCompactionResult.h"

// The subsidence package's vertical displacement file ("modflow.zdisplacement"): one record per
// layer and saved step, read as the compaction file is.
class ZModflowSubZDisplacementResult : public ZModflowSubCompactionResult
{
public:
    ZModflowSubZDisplacementResult(const ModelGrid* grid, const ModflowRunSettings* runSettings, const QString& path);

    QString getClassName() const override { return QStringLiteral("ZModflowSubZDisplacementResult"); }
};
