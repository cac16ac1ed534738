/*
 * Builds zeta record labels; surface 3 is padded to two characters, surface 12 fills them.
 */
#include "core/results/ZModflowSWI2Result.h"

ZModflowSWI2Result::ZModflowSWI2Result(const ModelGrid* grid, const QString& path) : ZModflowFlowResult(grid, path)
{
}

QString ZModflowSWI2Result::surfaceLabel(int surface)
{
    return QStringLiteral("      ZETASRF %1").arg(surface, 2);
}
