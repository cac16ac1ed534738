#pragma once

#include "gui/forms/RecordFieldForms.h"

// How the MNW1 wells dialog shows the fields of a well (ZModflowMNW1Well): one table column per
// field, at the dialog's columns (MNW1WellsDialog::Column).
class MNW1WellForms
{
public:
    static const RecordFieldForms& forms();
};
