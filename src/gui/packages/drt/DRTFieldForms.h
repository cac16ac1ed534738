#pragma once

#include "gui/forms/RecordFieldForms.h"

// How the DRT package's dialogs show the fields of its record (ZModflowDRTCell).
class DRTFieldForms
{
public:
    static const RecordFieldForms& forms();
};
