#pragma once

#include "core/results/ZModflowHeadResult.h"

// The model's binary drawdown file ("modflow.drawdown" in the model folder), read exactly like
// the head file.
class ZModflowDrawdownResult : public ZModflowHeadResult
{
public:
    ZModflowDrawdownResult(const ModelGrid* grid, const ModflowRunSettings* runSettings, const QString& path);

    QString getClassName() const override { return QStringLiteral("ZModflowDrawdownResult"); }
};
