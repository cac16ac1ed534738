#pragma once

#include <QString>

// Length and time units of models, by the program's own unit codes (not MODFLOW's):
// length 0 foot, 1 metre, 2 centimetre; time 0 second, 1 minute, 2 hour, 3 day, 4 year
// (365.242199 days).

// Factor that turns a value in unit `from` into unit `to`; -1 for a code out of range.
double lengthUnitFactor(int from, int to);
double timeUnitFactor(int from, int to);

QString lengthUnitName(int unit);          // "Foot", "Meter", "Centimeter", else "Undefined"
QString lengthUnitAbbreviation(int unit);  // "Ft", "M", "CM", else "-"
QString timeUnitName(int unit);            // "Second" ... "Year", else "Undefined"
QString timeUnitAbbreviation(int unit);    // "SEC", "MIN", "HOUR", "DAY", "YEAR", else "-"
