#pragma once

#include "gui/forms/RecordFieldForms.h"

// How the interface names the lake package's values at a cell (its arrays, by the keys of the
// package's data-tool variables: the cell dialog, the property table, the data tools) and the
// property table's heading of a cell.
class LAKWords
{
public:
    static const RecordFieldForms& values();
};
