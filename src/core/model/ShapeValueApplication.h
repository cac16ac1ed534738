#pragma once

#include "core/model/cell.h"

#include <QList>

// The arithmetic by which shape values (or imported and modified values) enter a cell array.
namespace ShapeValueApplication {

// The operation codes, as menus, dialogs and stored settings give them.
enum Operation { Replace = 0, Add = 1, Subtract = 2, Multiply = 3, Divide = 4, Minimum = 5, Maximum = 6, Average = 7, Power = 8 };

// The new cell value from cell value c and value v; Divide by 0 and unknown codes keep c.
double combine(int code, double c, double v);

// Each record with a value at valueIndex (not the no-value marker) and a cell inside `values`
// combines that cell with its value, in list order (a later record works on what an earlier one
// left). A negative valueIndex reads no value.
void applyPolygonRecords(int code, const QList<cell>& records, int valueIndex, QList<double>& values);

// Each cell crossed by polyline pieces takes the mean of the pieces of the last polyline whose
// pieces reached it (a run of the same id adds up, another id starts again); integer arrays
// (realValued false) round the mean half up.
void applyPolylineRecords(const QList<cell>& records, int valueIndex, bool realValued, QList<double>& values);

}  // namespace ShapeValueApplication
