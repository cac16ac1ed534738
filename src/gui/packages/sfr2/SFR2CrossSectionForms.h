#pragma once

#include "gui/forms/RecordFieldForms.h"

// How the eight-point cross-section editor names and shows a point's values
// (ZModflowSFR2Package::crossSectionFields): each value's header, its column and the header's
// tip and What's This text.
class SFR2CrossSectionForms
{
public:
    static const RecordFieldForms& forms();
};
