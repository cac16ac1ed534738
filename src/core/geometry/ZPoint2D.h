#pragma once

// A point of the plane (map, model or view coordinates).
class ZPoint2D
{
public:
    ZPoint2D() = default;
    ZPoint2D(double xValue, double yValue) : x(xValue), y(yValue) {}
    virtual ~ZPoint2D() = default;
    ZPoint2D(const ZPoint2D&) = default;
    ZPoint2D& operator=(const ZPoint2D&) = default;

    bool operator==(const ZPoint2D& other) const { return x == other.x && y == other.y; }
    bool operator!=(const ZPoint2D& other) const { return !(*this == other); }

    double x = 0.0;
    double y = 0.0;
};
