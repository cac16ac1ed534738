/*
 * Turns points between map and view coordinates about a centre. Sines and cosines for both
 * directions are computed once in the constructor, and each conversion ends in rotatePoint unless
 * the angle is zero.
 */
#include "core/geometry/PlaneRotation.h"

#include <cmath>

namespace {

const double kPi = 3.141592653589793;

}  // namespace

// Inputs are taken by value, so the outputs may be the same variables as x and y. With s = 1, c =
// 0 about the origin, (1, 0) becomes (0, 1).
void rotatePoint(double x, double y, double cx, double cy, double s, double c, double& xOut,
                 double& yOut)
{
    const double dx = x - cx;
    const double dy = y - cy;
    xOut = cx + dx * c - dy * s;
    yOut = cy + dx * s + dy * c;
}

// m_radians must stay declared before the sine and cosine members, which are initialised from it.
PlaneRotation::PlaneRotation(double angleDegrees, const ZPoint2D& centre)
    : m_angle(angleDegrees),
      m_radians(angleDegrees * kPi / 180.0),
      m_centre(centre),
      m_sin(std::sin(m_radians)),
      m_cos(std::cos(m_radians)),
      m_sinBack(std::sin(-m_radians)),
      m_cosBack(std::cos(-m_radians))
{
}

ZPoint2D PlaneRotation::mapToView(const ZPoint2D& point) const
{
    ZPoint2D result = point;
    mapToView(result.x, result.y);
    return result;
}

void PlaneRotation::mapToView(double& x, double& y) const
{
    // Skipping the arithmetic keeps unturned points exact to the last bit.
    if (!isTurned())
        return;
    rotatePoint(x, y, m_centre.x, m_centre.y, m_sin, m_cos, x, y);
}

ZPoint2D PlaneRotation::viewToMap(const ZPoint2D& point) const { return viewToMapAbout(point, m_centre); }

void PlaneRotation::viewToMap(double& x, double& y) const
{
    const ZPoint2D result = viewToMap(ZPoint2D(x, y));
    x = result.x;
    y = result.y;
}

ZPoint2D PlaneRotation::viewToMapAbout(const ZPoint2D& point, const ZPoint2D& centre) const
{
    ZPoint2D result = point;
    if (isTurned())
        rotatePoint(result.x, result.y, centre.x, centre.y, m_sinBack, m_cosBack, result.x, result.y);
    return result;
}
