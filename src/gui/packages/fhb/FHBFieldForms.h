#pragma once

#include "gui/forms/RecordFieldForms.h"

// How the flow-and-head boundary package's cell dialog and shape dialogs show the fields of its
// record (ZModflowFHBCell): boundary type, cell face, the series of heads or flows and the
// concentrations.
class FHBFieldForms
{
public:
    static const RecordFieldForms& forms();
};
