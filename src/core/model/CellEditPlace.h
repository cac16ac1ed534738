#pragma once

// Where a cell's records are edited: the map's current cell, a cell of a row or a column
// section window, or the Data menu's Reset (the current cell's records placed in every cell of
// a layer or of the model).
enum class CellEditPlace { CurrentCell, RowSection, ColumnSection, Reset };
