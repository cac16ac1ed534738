#pragma once

#include "gui/forms/RecordFieldForms.h"

// How the interface names the interbed-storage package's five arrays (by the keys of the
// package's fields: the cell dialog, the property table, the data tools, the highlight list).
class IBSWords
{
public:
    static const RecordFieldForms& values();
};
