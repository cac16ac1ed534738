#pragma once

#include "gui/forms/RecordFieldForms.h"

class MNW2Well;

// How the interface names the multi-node wells' values at a cell (the property table's rows of
// each well and its heading) and the wells' desired rate among the data tools' variables.
class MNW2Words
{
public:
    static const RecordFieldForms& values();
    // A well's values as the wells table and the property table show them: the node count, node
    // type and loss type ("2/Screen Interval/THIEM"), the pump location and the pump capacity
    // switch, in the words of the fields' values.
    static QString nodesText(const MNW2Well& well);
    static QString pumplocText(const MNW2Well& well);
    static QString pumpcapText(const MNW2Well& well);

private:
    static QString valueText(const char* key, int code);
};
