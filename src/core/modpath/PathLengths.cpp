/*
 * Adds up path lengths leg by leg between consecutive points, either on the earth or in the map
 * plane.
 */
#include "core/modpath/PathLengths.h"

#include "core/geometry/Geodesy.h"

#include <cmath>

double geodesicPathLength(const QList<ZPoint2D>& lonLat)
{
    double sum = 0;
    for (int i = 1; i < lonLat.size(); ++i) {
        const ZPoint2D& a = lonLat[i - 1];
        const ZPoint2D& b = lonLat[i];
        // Points hold longitude in x and latitude in y, so y goes first here.
        double leg = vincentyDistance(a.y, a.x, b.y, b.x);
        // A negative distance signals failure.
        if (leg < 0)
            leg = greatCircleDistance(a.y, a.x, b.y, b.x);
        sum += leg;
    }
    return sum;
}

double planePathLength(const QList<ZPoint2D>& points)
{
    double sum = 0;
    for (int i = 1; i < points.size(); ++i)
        sum += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    return sum;
}
