#pragma once

#include "core/streams/ZModflowSFR2Cell.h"

// A reach of the streamflow-routing tests: 10 long, bed top 5, slope 0.001 and 1 thick, with
// the streambed conductivity the case asks for.
inline ZModflowSFR2Cell streamReach(int layer, int row, int column, int segment, int number, double strhc1 = 1.0)
{
    ZModflowSFR2Cell r;
    r.Layer = layer;
    r.Row = row;
    r.Column = column;
    r.iseg = segment;
    r.ireach = number;
    r.rchlen = 10;
    r.strtop = 5;
    r.slope = 0.001;
    r.strthick = 1;
    r.strhc1 = strhc1;
    return r;
}
