#pragma once

#include "common/RecordFieldForms.h"

// How the WEL package's dialogs show the fields of its record (ZModflowWell).
class WELFieldForms
{
public:
    static const RecordFieldForms& forms();
};
