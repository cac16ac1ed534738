#include "core/display/LegendBoxMotion.h"

#include <cmath>

namespace {

bool offer(const LegendEdgeSnap& snap, int side, double& value)
{
    return snap && snap(side, value);
}

// Moves the pair (low, high) by delta, unless low or high snaps; then the snapped side takes the
// edge and the other side keeps the distance.
void shiftPair(const LegendEdgeSnap& snap, int lowSide, int highSide, double& low, double& high, double delta)
{
    double candidate = low + delta;
    if (offer(snap, lowSide, candidate)) {
        high += candidate - low;
        low = candidate;
        return;
    }
    candidate = high + delta;
    if (offer(snap, highSide, candidate)) {
        low += candidate - high;
        high = candidate;
        return;
    }
    low += delta;
    high += delta;
}

// A corner: the first coordinate (a, moved by da along side sideA) snaps or else the second (b,
// by db along sideB); the other one follows the corner's own ratio of movement. False when that
// ratio divides by zero.
bool moveCorner(const LegendEdgeSnap& snap, int sideA, double& a, double da, int sideB, double& b, double db)
{
    double candidate = a + da;
    if (offer(snap, sideA, candidate)) {
        if (da == 0)
            return false;
        b -= (a - candidate) * db / da;
        a = candidate;
        return true;
    }
    candidate = b + db;
    if (offer(snap, sideB, candidate)) {
        if (db == 0)
            return false;
        a -= (b - candidate) * da / db;
        b = candidate;
        return true;
    }
    a += da;
    b += db;
    return true;
}

// An edge: the edge moves by delta (snapping); the crossing movement is corrected by the snapped
// ratio and, with proportional resize, spreads half to each side. False on a zero divisor.
bool moveEdge(const LegendEdgeSnap& snap, int side, double& edge, double delta, double& cross, bool proportional,
              double& crossLow, double& crossHigh)
{
    double candidate = edge + delta;
    if (offer(snap, side, candidate)) {
        if (delta == 0)
            return false;
        cross = (candidate - edge) * cross / delta;
    }
    edge = candidate;
    if (proportional) {
        crossLow += cross / 2;
        crossHigh -= cross / 2;
    }
    return true;
}

}  // namespace

LegendBox moveLegendBox(const LegendBox& box, LegendHandle handle, bool moving, bool proportional, double dX,
                        double dY, const LegendEdgeSnap& snap)
{
    const double w = box.x1 - box.x0;
    const double h = box.y1 - box.y0;
    double dX2 = dX, dY2 = dY;
    if (proportional && !moving && w > 0 && h > 0) {
        if (std::abs(dX) > std::abs(dY)) {
            dY = dX * h / w;
            dX2 = dX;
            dY2 = -dY;
        } else {
            dX = dY * w / h;
            dY2 = dY;
            dX2 = -dX;
        }
    }

    LegendBox b = box;
    bool ok = true;
    switch (handle) {
    case LegendHandle::Inside:
        if (moving) {
            shiftPair(snap, SideLeft, SideRight, b.x0, b.x1, dX);
            shiftPair(snap, SideBottom, SideTop, b.y0, b.y1, dY);
        }
        break;
    case LegendHandle::LowerLeft: ok = moveCorner(snap, SideLeft, b.x0, dX, SideBottom, b.y0, dY); break;
    case LegendHandle::LowerRight: ok = moveCorner(snap, SideRight, b.x1, dX2, SideBottom, b.y0, dY2); break;
    case LegendHandle::UpperRight: ok = moveCorner(snap, SideRight, b.x1, dX, SideTop, b.y1, dY); break;
    case LegendHandle::UpperLeft: ok = moveCorner(snap, SideLeft, b.x0, dX2, SideTop, b.y1, dY2); break;
    case LegendHandle::Bottom: ok = moveEdge(snap, SideBottom, b.y0, dY, dX, proportional, b.x0, b.x1); break;
    case LegendHandle::Right: ok = moveEdge(snap, SideRight, b.x1, dX, dY, proportional, b.y1, b.y0); break;
    case LegendHandle::Top: ok = moveEdge(snap, SideTop, b.y1, dY, dX, proportional, b.x1, b.x0); break;
    case LegendHandle::Left: ok = moveEdge(snap, SideLeft, b.x0, dX, dY, proportional, b.y0, b.y1); break;
    }
    if (!ok || !(b.x1 > b.x0) || !(b.y1 > b.y0))
        return box;
    return b;
}
