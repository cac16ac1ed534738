#pragma once

#include "gui/forms/RecordFieldForms.h"

// How the segment editor names and shows the values of a segment
// (ZModflowSFR2Package::segmentFields): each value's header, as the input file names it, its
// column, the header's tip and, for a field of a few codes (ICALC, IPRIOR), the tip of each code
// in its choice list.
class SFR2SegmentForms
{
public:
    static const RecordFieldForms& forms();
};
