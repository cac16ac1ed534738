#pragma once

#include "core/geometry/ZPoint2D.h"

#include <QList>

// A polygon of one or more parts: the vertices of all parts one after the other, and the index of
// each part's first vertex (a one-part polygon holds the single start 0).
class ZComplexPolygon2D
{
public:
    ZComplexPolygon2D() = default;
    virtual ~ZComplexPolygon2D() = default;
    ZComplexPolygon2D(const ZComplexPolygon2D&) = default;
    ZComplexPolygon2D& operator=(const ZComplexPolygon2D&) = default;

    bool operator==(const ZComplexPolygon2D& other) const
    {
        return points == other.points && partStarts == other.partStarts;
    }

    QList<ZPoint2D> points;
    QList<int> partStarts;
};
