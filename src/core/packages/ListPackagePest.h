#pragma once

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// The PEST side of the list packages whose records carry a parameter number (1 ... 9999, 0 none):
// the marker that takes a value's place in a template, and the mean value per number.
namespace ListPackagePest {

constexpr int kParameterLimit = 10000;

// "! <prefix><n>       !" when pestNames holds prefix + n for a number in 1 ... 9999, else empty
// (also when pestNames is null): the value is written as the input file writes it.
QString marker(int parameterNumber, QLatin1String prefix, const QStringList* pestNames);

// Per parameter number: the count of records and the sum of their values.
using Sums = QMap<int, QPair<int, double>>;
// Numbers outside 1 ... 9999 are not counted.
void add(Sums& sums, int parameterNumber, double value);
// "<prefix><n>@<mean>" per number, ascending.
QStringList entries(const Sums& sums, const QString& prefix);

}  // namespace ListPackagePest
