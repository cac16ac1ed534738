#pragma once

#include "common/RecordFieldForms.h"

// How the streamflow-routing reach and vertex dialogs show the fields of a reach
// (ZModflowSFR2Package::reachFields): each field's row of the reach table, its Variable text, its
// Description and the value widget's own tip. The vertex table shows the fields a vertex carries,
// in the order of its values, with the same texts, then the gage, observation point, weight and
// transport rows in their shape places.
class SFR2FieldForms
{
public:
    static const RecordFieldForms& forms();
    // The Options tab's rows of the package's options (SFR2Options::fields), in the tab's order.
    static const RecordFieldForms& options();
};
