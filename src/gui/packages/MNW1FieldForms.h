#pragma once

#include "common/RecordFieldForms.h"

// How the MNW1 cell dialog shows the fields of a well node (ZModflowMNW1Cell), in its tab order; a
// field without a tip of its own here shows the tip of its property row.
class MNW1FieldForms
{
public:
    static const RecordFieldForms& forms();
};
