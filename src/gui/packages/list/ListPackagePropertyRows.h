#pragma once

class QTableWidget;
class ZObjectData;

// The rows the package being edited adds to the model's property table
// for the picked cell: its header ("Rivers at [l, r, c]", "Recharge at [r, c]"), then an instance
// row per record with the record's values, or "None", or a row per array. The rows after the
// header show only while the section is open (the property table says whether it is).
namespace ListPackagePropertyRows {

void AppendCellProperties(ZObjectData* object, int anyLayer, int cellIndex, QTableWidget* table, int* row,
                          bool open = true);
// Makes the property table call AppendCellProperties for the edited object.
void install();

}  // namespace ListPackagePropertyRows
