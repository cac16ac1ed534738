#include "geometry/PlaneRotation.h"

void rotatePoint(double x, double y, double cx, double cy, double s, double c, double& xOut,
                 double& yOut)
{
    const double dx = x - cx;
    const double dy = y - cy;
    xOut = cx + dx * c - dy * s;
    yOut = cy + dx * s + dy * c;
}
