#pragma once

#include "core/gsflow/HruModel.h"

#include <QList>

namespace HruGridValues {

// While a scope lives, each stored grid is read once and its values kept: a file writer that
// asks for the HRUs' areas, elevations and slopes reads the grids once, not once per question.
// Without a scope every call reads the store again.
class ReadScope
{
public:
    ReadScope();
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

private:
    bool m_outermost = false;
};

// A stored grid array of the model (one must be given; layer, period and species -1) under the
// key of the data type; empty when it is missing or does not hold one value per cell.
QList<double> storedGrid(const HruModel& hru, int type);
// The same, with one zero per cell in place of a missing array.
QList<double> storedGridOrZeros(const HruModel& hru, int type);
// The HRU id of a cell's index value: truncated toward zero, kept inside the int range.
int hruIdOf(double value);

}  // namespace HruGridValues
