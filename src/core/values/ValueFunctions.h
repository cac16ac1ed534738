#pragma once

#include <QString>

// Tolerant comparison of floating-point values, validation of typed numbers and length units.
// The validators use the application's default locale (the C locale after start-up).

// mode 0: relative to b; 1: relative to a and to b; 2: relative to a or to b; 3: relative to the mean.
bool isAlmostEqual(double a, double b, double relTol, double absTol, int mode = 0);
// Bounds included; a NaN coordinate counts as inside.
bool isInsideRectangle(double x, double y, double xmin, double ymin, double xmax, double ymax);
bool isDigits(const QString& text);   // "" matches
bool isInteger(const QString& text);  // "", "-" and "+" match
bool isValidDouble(const QString& text, double min, double max);
bool isValueInRange(double value, double min, double max);
bool isValidInt(const QString& text, int min, int max);
bool isPositiveDouble(const QString& text, double max);
double toDoubleOrZero(const QString& text);
// "<label> must be between <min> and <max>.\n\n", the dialogs' message for a refused number.
QString rangeMessage(const QString& label, double min, double max);
double roundTo(double x, int decimals);

enum LengthUnit { LengthMetres = 0, LengthKilometres = 1, LengthFeet = 2, LengthMiles = 3 };
// Converts value in place; false (value unchanged) when a unit code lies outside 0 to 3.
bool convertLengthUnit(int fromUnit, int toUnit, double& value);
