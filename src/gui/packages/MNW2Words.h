#pragma once

#include "common/RecordFieldForms.h"

// How the interface names the multi-node wells' values at a cell (the property table's rows of
// each well and its heading) and the wells' desired rate among the data tools' variables.
class MNW2Words
{
public:
    static const RecordFieldForms& values();
};
