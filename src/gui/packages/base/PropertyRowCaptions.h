#pragma once

struct CellPropertyRow;

// How the property table names the rows a kind's package leaves unnamed at a cell: the header
// over the cell's records ("Rivers at [%1, %2, %3]": the layer, row and column, counted from 1;
// "Reservoir at [%1, %2]", row and column, for a header without a layer),
// each record's instance row ("Instance #%1") and the row of a cell without records ("None").
struct PropertyRowCaptions
{
    const char* header = nullptr;
    const char* instance = "Instance #%1";

    // Names a header, instance or "None" row the model left without a label; other rows, and
    // any row where the captions give no header, stay as they are.
    void name(CellPropertyRow& row) const;
};
