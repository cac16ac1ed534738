#pragma once

#include <functional>

// How a dragged on-map legend box changes, in normalised viewport coordinates (0 to 1 across the
// view), with its edges snapping to the edges of other legends.

struct LegendBox
{
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // lower-left and upper-right corners
};

// What the pointer holds.
enum class LegendHandle { Inside, LowerLeft, LowerRight, UpperRight, UpperLeft, Bottom, Right, Top, Left };

// Sides offered to the snap query.
enum LegendSide { SideTop = 0, SideRight = 1, SideBottom = 2, SideLeft = 3 };

// Offers a candidate value of one side; true (with the value replaced by the other legend's edge)
// when it snapped.
using LegendEdgeSnap = std::function<bool(int side, double& value)>;

// The box after the pointer moved by (dX, dY) since the last step. `moving`: the whole box is
// dragged (only then does Inside move it). With `proportional` a resize keeps the box's aspect
// ratio. A snap that would divide by a zero movement, or a result of zero or negative width or
// height, leaves the box as it was.
LegendBox moveLegendBox(const LegendBox& box, LegendHandle handle, bool moving, bool proportional, double dX,
                        double dY, const LegendEdgeSnap& snap);
