#pragma once

// The engines hold their array and list values in single precision and compute with them there
// (a value times its array's multiplier, a parameter's value times its multiplier array, the
// sum of a cell's parameter clusters). A result is kept as the shortest decimal that reads back
// to the engine's float, so a file written from the stored value carries the engine's own number.
class SinglePrecision
{
public:
    // The shortest decimal that reads back to `value` (at most 9 significant digits).
    static double held(float value);
    // value x multiplier as the engine computes it; whole numbers keep their exact product (the
    // integer arrays are multiplied in whole numbers), as does a product beyond a float's range.
    static double product(double value, double multiplier);
    // sum + value x factor, each in single precision, as the engine adds a parameter's cluster
    // to a cell.
    static double addedProduct(double sum, double value, double factor);
    static double added(double sum, double value);
};
