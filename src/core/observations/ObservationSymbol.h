#pragma once

#include "core/geometry/ZPoint2D.h"

#include <QList>

// The map symbol of an observation point of radius r at a centre: four ticks (two vertices
// each, from 0.25 r to 1.25 r left, right, below and above the centre), then the outline, a
// closed square whose corners lie at r from the centre at 45, 135, 225 and 315 degrees (five
// vertices, the first repeated).
QList<QList<ZPoint2D>> observationSymbolLines(const ZPoint2D& centre, double r);
