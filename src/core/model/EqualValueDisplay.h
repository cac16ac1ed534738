#pragma once

#include "core/model/CellValueMask.h"

#include <QList>

class ZModflowData;

// Marks the cells of the model's layer that hold one value, over the grid view.
class EqualValueDisplay
{
public:
    // Marks the cells whose value equals that of the current cell, in a colour drawn from the
    // current second, and shows their number and area in the status bar.
    static CellValueMask::Summary showEqualValueCells(ZModflowData* model, const QList<double>& values);
    // Marks the cells whose value equals value (the data tools' display).
    static void showCellsWithValue(ZModflowData* model, const QList<double>& values, double value);
};
