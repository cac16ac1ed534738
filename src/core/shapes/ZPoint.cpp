/*
 * Starts a point with position and chainage; its value lists stay empty.
 */
#include "core/shapes/ZPoint.h"

ZPoint::ZPoint(double xValue, double yValue, double chainageValue)
    : x(xValue), y(yValue), chainage(chainageValue)
{
}
