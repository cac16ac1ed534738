#pragma once

#include "core/results/ZModflowFlowResult.h"

// The zeta surfaces the seawater-intrusion package saves ("modflow.swi2zeta" in the model
// folder): budget-file records, one per surface and saved step, labelled "      ZETASRF" and the
// surface right-aligned in two characters, each the surface's elevation in every cell.
class ZModflowSWI2Result : public ZModflowFlowResult
{
public:
    ZModflowSWI2Result(const ModelGrid* grid, const QString& path);

    QString getClassName() const override { return QStringLiteral("ZModflowSWI2Result"); }

    // "      ZETASRF  1" for surface 1 (from 1).
    static QString surfaceLabel(int surface);
};
