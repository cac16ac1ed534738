#pragma once

#include "common/RecordFieldForms.h"

// How the reservoir package's cell and polygon dialogs show the fields of its record
// (ZModflowRESCell): the value rows in their grids, IRESL and its Auto box in the settings box.
class RESFieldForms
{
public:
    static const RecordFieldForms& forms();
    // The rows that stand in the "Simulation Settings" box, not in the value grid.
    static bool isSettingRow(const RecordFormPlace& place);
};
