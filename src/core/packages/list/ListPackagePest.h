#pragma once

#include "core/model/PestEstimates.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// The PEST side of the packages whose records carry a parameter number (1 ... 9999, 0 none):
// the parameter a record's number names, the marker that takes a value's place in a template,
// the mean value per number and the estimates the records take.
namespace ListPackagePest {

constexpr int kParameterLimit = 10000;

// "<prefix><n>" for a number in 1 ... 9999; else empty.
QString parameterName(int parameterNumber, const QString& prefix);

// "! <prefix><n>       !" when pestNames holds prefix + n for a number in 1 ... 9999, else empty
// (also when pestNames is null): the value is written as the input file writes it.
QString marker(int parameterNumber, QLatin1String prefix, const QStringList* pestNames);

// Per parameter number: the count of records and the sum of their values.
using Sums = QMap<int, QPair<int, double>>;
// Numbers outside 1 ... 9999 are not counted.
void add(Sums& sums, int parameterNumber, double value);
// "<prefix><n>@<mean>" per number, ascending.
QStringList entries(const Sums& sums, const QString& prefix);

// Each record whose parameter number names a parameter "<prefix><n>" PEST estimated takes the
// estimate in the member the template marks (`value`); what was taken is added to `taken`.
template <class Records, class Record>
void takeEstimates(Records& records, double Record::*value, const QString& prefix, const PestEstimates& estimates,
                   PestEstimates::Taken& taken)
{
    for (Record& record : records)
        estimates.take(parameterName(record.parameterNumber, prefix), record.*value, taken);
}

}  // namespace ListPackagePest
