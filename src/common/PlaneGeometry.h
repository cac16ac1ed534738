#pragma once

// Stateless geometry and statistics on points in the map plane.

// Angle in degrees of the vector (x1, y1) -> (x2, y2) from the x axis, in (-90, 270].
double directionAngle(double x1, double y1, double x2, double y2);

// Counter-clockwise angle in degrees from vector a to vector b, in [0, 360).
double angleBetweenVectors(double ax, double ay, double bx, double by);

// y at x on the line through (x0, y0) and (x1, y1); the mean of y0 and y1 when x0 and x1
// (nearly) coincide.
double interpolateLinear(double x0, double x1, double y0, double y1, double x);
