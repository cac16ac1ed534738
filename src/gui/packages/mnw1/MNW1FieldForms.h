#pragma once

#include "gui/forms/RecordFieldForms.h"

// How the interface names and shows the fields of a well node (ZModflowMNW1Cell): the cell
// dialog's rows in the order it shows and reads them (the node's values, then its limits: the
// group boxes before the fields the dialog places in them), each field's words for the dialog,
// the property table and the data tools.
class MNW1FieldForms
{
public:
    static const RecordFieldForms& forms();
    // The words of the property table's heading of a cell and of the package's loss type and
    // exponent it shows with each node.
    static const RecordFieldForms& values();
};
