#pragma once

class QTableWidget;
class ZObjectData;

// The rows a list package (or the reservoir package) being edited adds to the model's property
// table for the picked cell: its header ("Rivers at [l, r, c]"), an instance row per record with the record's values, or
// "None". The rows after the header show only while the section is expanded.
namespace ListPackagePropertyRows {

void AppendCellProperties(ZObjectData* object, int anyLayer, int cellIndex, QTableWidget* table, int* row);
// Makes the property table call AppendCellProperties for the edited object.
void install();

}  // namespace ListPackagePropertyRows
