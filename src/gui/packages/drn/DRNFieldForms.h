#pragma once

#include "gui/forms/RecordFieldForms.h"

// How the DRN package's dialogs show the fields of its record (ZModflowDRNCell).
class DRNFieldForms
{
public:
    static const RecordFieldForms& forms();
};
