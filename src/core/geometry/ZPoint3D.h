#pragma once

// A point in space: model coordinates x, y and elevation z.
class ZPoint3D
{
public:
    ZPoint3D() = default;
    ZPoint3D(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}
    virtual ~ZPoint3D() = default;
    ZPoint3D(const ZPoint3D&) = default;
    ZPoint3D& operator=(const ZPoint3D&) = default;

    bool operator==(const ZPoint3D& other) const
    {
        return x == other.x && y == other.y && z == other.z;
    }
    bool operator!=(const ZPoint3D& other) const { return !(*this == other); }

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
