#pragma once

#include "core/geometry/ZPoint2D.h"

#include <QList>

// Lengths of paths through consecutive points.

// Metres along a path of longitude (x) and latitude (y) points in degrees on the WGS 84
// ellipsoid (Vincenty's inverse formula; a leg where it does not converge is measured on the
// sphere of radius 6378137 m instead). Fewer than two points give 0.
double geodesicPathLength(const QList<ZPoint2D>& lonLat);

// The plane length of a path of map points, in the map's own unit.
double planePathLength(const QList<ZPoint2D>& points);
