#pragma once

#include "gui/forms/RecordFieldForms.h"

// How the CHD package's dialogs show the fields of its record (ZModflowCHDCell).
class CHDFieldForms
{
public:
    static const RecordFieldForms& forms();
};
