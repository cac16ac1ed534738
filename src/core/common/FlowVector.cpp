#include "common/FlowVector.h"

bool FlowVector::operator==(const FlowVector& o) const
{
    return vx == o.vx && vy == o.vy && vz == o.vz && vm == o.vm && x == o.x && y == o.y
           && z == o.z && cellIndex3D == o.cellIndex3D && cellIndex2D == o.cellIndex2D
           && dataVersion == o.dataVersion;
}
