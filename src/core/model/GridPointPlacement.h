#pragma once

#include "core/geometry/ZPoint2D.h"

// Where a point lies in the model grid: its cell, its position inside the cell and the bilinear
// weights of the four cell centres around it, as a layer's values are read at the point.
struct GridPointPlacement
{
    bool DoSpatialInterpolation = true;
    // Bilinear weights of the cell centres (c0, r0), (c0 + 1, r0), (c0 + 1, r0 + 1), (c0, r0 + 1)
    // around the point; -1 outside the grid.
    float a1 = -1.0f;
    float a2 = -1.0f;
    float a3 = -1.0f;
    float a4 = -1.0f;
    ZPoint2D local;  // position inside the cell (x and y fractions)
    int col = -1;    // 0-based, -1 outside the grid
    int row = -1;
};
