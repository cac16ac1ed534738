#pragma once

#include "core/geometry/ZPoint2D.h"

#include <QList>

// Stateless geometry and statistics on points in the map plane.

// Crossing-number test of a point against a ring (not closed: the last vertex joins the first)
// with its bounding box. A point on a bottom or left edge counts as outside, on a top or right
// edge as inside, so neighbouring polygons never both hold it.
bool isPointInRing(const QList<ZPoint2D>& ring, double xmin, double xmax, double ymin, double ymax,
                   const ZPoint2D& p);

// Intersection of the infinite lines through the first two points of each list; both
// coordinates are the largest double when the lines are parallel (or a list is too short).
ZPoint2D lineIntersection(const QList<ZPoint2D>& line1, const QList<ZPoint2D>& line2);

// True when p2 lies strictly left of the directed line p0 -> p1.
bool isLeftTurn(const ZPoint2D& p0, const ZPoint2D& p1, const ZPoint2D& p2);

// Angle in degrees of the vector (x1, y1) -> (x2, y2) from the x axis, in (-90, 270].
double directionAngle(double x1, double y1, double x2, double y2);

// The azimuth of the direction from -> to in a Cartesian map, in degrees clockwise from north
// (the +y axis), in [0, 360): 90 − directionAngle.
double cartesianAzimuth(const ZPoint2D& from, const ZPoint2D& to);

// Counter-clockwise angle in degrees from vector a to vector b, in [0, 360).
double angleBetweenVectors(double ax, double ay, double bx, double by);

// y at x on the line through (x0, y0) and (x1, y1); the mean of y0 and y1 when x0 and x1
// (nearly) coincide.
double interpolateLinear(double x0, double x1, double y0, double y1, double x);

// Square of Pearson's correlation coefficient of x and y; -1 when undefined.
double correlationCoefficient(const QList<ZPoint2D>& points);

// Sum of squared deviations over (n - 1); 0 for fewer than two values.
double sampleVariance(const QList<double>& values);

// Least-squares line y = intercept + slope x; false (outputs untouched) when undefined.
bool linearRegression(const QList<ZPoint2D>& points, double& intercept, double& slope);

bool hasPositiveValue(const QList<double>& values);
