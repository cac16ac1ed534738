#pragma once

#include "common/RecordFieldForms.h"

// How the segment editor shows the values of a segment (ZModflowSFR2Package::segmentFields): each
// value's column and the tip of its header.
class SFR2SegmentForms
{
public:
    static const RecordFieldForms& forms();
};
