#pragma once

#include "gui/forms/RecordFieldForms.h"

// How the HFB package's dialogs show the fields of its record (ZModflowHFBCell).
class HFBFieldForms
{
public:
    static const RecordFieldForms& forms();
};
