#pragma once

#include "core/streams/ZModflowSFR2Segment.h"

namespace testsupport {

// Segment 1 of the stream the gage tests add to a fixture model: half a unit of inflow in a
// channel half a unit wide and 0.2 deep.
inline ZModflowSFR2Segment smallStreamSegment()
{
    ZModflowSFR2Segment segment;
    segment.nseg = 1;
    segment.flow = 0.5;
    segment.width1 = segment.width2 = 0.5;
    segment.depth1 = segment.depth2 = 0.2;
    return segment;
}

}  // namespace testsupport
