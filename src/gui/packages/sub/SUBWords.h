#pragma once

#include "gui/forms/RecordFieldForms.h"

// How the interface names the subsidence package's array kinds (by the kinds' names: the
// property table, the dialog's interbed tables, the data tools, the highlight list and the
// parameter maps); one system's array by the system's number.
class SUBWords
{
public:
    static const RecordFieldForms& values();
};
