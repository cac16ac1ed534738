#pragma once

#include "common/RecordFieldForms.h"

// How the MNW1 cell dialog shows the fields of a well node (ZModflowMNW1Cell), in the order it
// shows and reads them: the node's values, then its limits (the group boxes before the fields the
// dialog places in them); a field without a tip of its own here shows the tip of its property row.
class MNW1FieldForms
{
public:
    static const RecordFieldForms& forms();
};
