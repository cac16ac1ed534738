#pragma once

class RecordFieldForms;

// How the stream reach dialog and the stream vertex dialog show the fields of a stream reach
// (ZModflowSTRCell): the segment group's rows (segment number and inflow) and the reach group's
// rows, each with its row in the reach dialog and in the vertex dialog.
class STRFieldForms
{
public:
    static const RecordFieldForms& segment();
    static const RecordFieldForms& reach();
    // Both groups, for the places that name any field of a reach.
    static const RecordFieldForms& all();
};
