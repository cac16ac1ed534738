#pragma once

// Rotates (x, y) about (cx, cy) by the angle whose sine is s and cosine c.
void rotatePoint(double x, double y, double cx, double cy, double s, double c, double& xOut,
                 double& yOut);
