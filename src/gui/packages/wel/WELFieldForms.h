#pragma once

#include "gui/forms/RecordFieldForms.h"

// How the interface names and shows the fields of the WEL package's record (ZModflowWELCell).
class WELFieldForms
{
public:
    static const RecordFieldForms& forms();
};
