#pragma once

#include "gui/forms/RecordFieldForms.h"

// How the interface names and shows the fields of a reach (ZModflowSFR2Package::reachFields):
// each field's words (its Variable text and unit, its Description) for the reach and vertex
// dialogs, the property table, the highlight list and the data tools, and its row of the reach
// table with the value widget's own tip. The vertex table shows the fields a vertex carries, in
// the order of its values, with the same texts, then the gage, observation point, weight and
// transport rows in their shape places.
class SFR2FieldForms
{
public:
    static const RecordFieldForms& forms();
    // The words of the property table's heading of a cell and of the package's values it shows
    // with each reach (the transport boundary type, with the names of its types, and the source concentrations).
    static const RecordFieldForms& values();
    // The Options tab's rows of the package's options (SFR2Options::fields), in the tab's order.
    static const RecordFieldForms& options();
};
