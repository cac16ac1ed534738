#pragma once

#include "gui/forms/RecordFieldForms.h"

// How the GHB package's cell dialog and shape dialogs show the fields of its record
// (ZModflowGHBCell).
class GHBFieldForms
{
public:
    static const RecordFieldForms& forms();
};
