#pragma once

#include "common/RecordFieldForms.h"

// How the streamflow-routing reach and vertex dialogs show the fields of a reach
// (ZModflowSFR2Package::reachFields): each field's row of the reach table, its Variable text and
// its Description. The vertex table shows the fields a vertex carries, in the order of its
// values, with the same texts.
class SFR2FieldForms
{
public:
    static const RecordFieldForms& forms();
};
