/*
 * Applies one shape operation to an integer or real cell value: ShapeValueApplication::combine
 * does the arithmetic, and the result is clamped to the given bounds.
 */
#include "core/model/ZModflowPackage.h"

#include "core/model/ShapeValueApplication.h"

#include <cmath>

namespace {

// Below min gives min, above max gives max.
double clampToBounds(double value, double min, double max)
{
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

}  // namespace

bool ZModflowPackage::ApplyOperation(int code, int& value, double operand, int min, int max)
{
    double result;
    // These three codes truncate the operand first; the others truncate the result, so a product
    // of 3 and 1.5 gives 4, not 3.
    if (code == ShapeValueApplication::Replace || code == ShapeValueApplication::Minimum
        || code == ShapeValueApplication::Maximum)
        result = ShapeValueApplication::combine(code, value, std::trunc(operand));
    else
        result = std::trunc(ShapeValueApplication::combine(code, value, operand));
    // Clamping before the cast keeps a huge result from overflowing int.
    value = int(clampToBounds(result, min, max));
    return true;
}

bool ZModflowPackage::ApplyOperation(int code, double& value, double operand, double min, double max)
{
    value = clampToBounds(ShapeValueApplication::combine(code, value, operand), min, max);
    return true;
}
