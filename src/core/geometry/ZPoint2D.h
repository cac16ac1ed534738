#pragma once

#include <QtGlobal>

// A point of the plane (map, model or view coordinates). A plain value of two doubles: the
// grid holds a million of them a layer of nodes, so Qt's containers make, copy and move them
// as raw memory (a zero-filled point is the origin).
class ZPoint2D
{
public:
    ZPoint2D() = default;
    ZPoint2D(double xValue, double yValue) : x(xValue), y(yValue) {}

    bool operator==(const ZPoint2D& other) const { return x == other.x && y == other.y; }
    bool operator!=(const ZPoint2D& other) const { return !(*this == other); }

    double x = 0.0;
    double y = 0.0;
};

Q_DECLARE_TYPEINFO(ZPoint2D, Q_PRIMITIVE_TYPE);
