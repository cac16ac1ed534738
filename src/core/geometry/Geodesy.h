#pragma once

#include "core/geometry/ZPoint2D.h"

// Distances, bearings and destinations on the earth. Points are x = longitude, y = latitude.

// Angle subtended by an arc of that many metres on the sphere of radius 6378137 m.
double metersToRadians(double metres);

// Initial great-circle bearing in degrees, 0 to 360, between two points in degrees.
double computeBearing(const ZPoint2D& from, const ZPoint2D& to);

// Point reached from start along a bearing over an angular distance; everything in radians.
ZPoint2D computeDestination(const ZPoint2D& start, double bearing, double angularDistance);

// Metres on the sphere of radius 6378137 m; angles in degrees.
double greatCircleDistance(double lat1, double lng1, double lat2, double lng2);

// Metres on the WGS 84 ellipsoid (Vincenty's inverse formula); -1 when it does not converge.
double vincentyDistance(double lat1, double lng1, double lat2, double lng2);
