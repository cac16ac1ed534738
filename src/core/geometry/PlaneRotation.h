#pragma once

#include "core/geometry/ZPoint2D.h"

// Rotates (x, y) about (cx, cy) by the angle whose sine is s and cosine c.
void rotatePoint(double x, double y, double cx, double cy, double s, double c, double& xOut,
                 double& yOut);

// The turn of the map on the screen: view coordinates are map coordinates turned by the angle
// (degrees, anticlockwise) about the centre. The default turns nothing, and an unturned
// rotation gives every point back unchanged (not merely within rounding).
class PlaneRotation
{
public:
    PlaneRotation() = default;
    PlaneRotation(double angleDegrees, const ZPoint2D& centre);

    double angle() const { return m_angle; }
    double radians() const { return m_radians; }
    const ZPoint2D& centre() const { return m_centre; }
    double sine() const { return m_sin; }
    double cosine() const { return m_cos; }
    bool isTurned() const { return m_radians != 0.0; }

    ZPoint2D mapToView(const ZPoint2D& point) const;
    void mapToView(double& x, double& y) const;
    ZPoint2D viewToMap(const ZPoint2D& point) const;
    void viewToMap(double& x, double& y) const;
    // The inverse turn about another centre (a symbol drawn turned about its own place).
    ZPoint2D viewToMapAbout(const ZPoint2D& point, const ZPoint2D& centre) const;

private:
    double m_angle = 0.0;
    double m_radians = 0.0;
    ZPoint2D m_centre;
    double m_sin = 0.0;
    double m_cos = 1.0;
    double m_sinBack = 0.0;
    double m_cosBack = 1.0;
};
