#pragma once

#include "common/RecordFieldForms.h"

// How the segment editor shows the values of a segment (ZModflowSFR2Package::segmentFields): each
// value's column, the tip of its header and, for a field of a few codes (ICALC, IPRIOR), the tip
// of each code in its choice list.
class SFR2SegmentForms
{
public:
    static const RecordFieldForms& forms();
};
