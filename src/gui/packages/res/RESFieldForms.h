#pragma once

#include "gui/forms/RecordFieldForms.h"

// How the interface names and shows the fields of the reservoir package's record
// (ZModflowRESCell): the value rows in the cell and polygon dialogs' grids, IRESL and its Auto
// box in their settings box.
class RESFieldForms
{
public:
    static const RecordFieldForms& forms();
    // The words of the property table's heading of a cell and of the reservoir's connection.
    static const RecordFieldForms& values();
    // The rows that stand in the "Simulation Settings" box, not in the value grid.
    static bool isSettingRow(const RecordFormPlace& place);
};
