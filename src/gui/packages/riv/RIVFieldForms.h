#pragma once

#include "gui/forms/RecordFieldForms.h"

// How the RIV package's dialogs show the fields of its record (ZModflowRIVCell).
class RIVFieldForms
{
public:
    static const RecordFieldForms& forms();
};
