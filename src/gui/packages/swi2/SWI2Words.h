#pragma once

#include "gui/forms/RecordFieldForms.h"

// How the interface names the seawater-intrusion package's values at a cell (by the keys of the
// package's fields: the property table, the data tools, the highlight list, the dialog's rows of
// NSRF and ISOURCE); a zeta surface's array by its number.
class SWI2Words
{
public:
    static const RecordFieldForms& values();
};
