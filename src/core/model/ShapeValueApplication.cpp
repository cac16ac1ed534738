/*
 * Applies shape values to a cell array in place, passing over each record that fails one shared
 * check of its value and cell. Polygon records go one by one through the chosen operation.
 * Polyline records first build a sum per cell in the array itself, and a second pass divides each
 * sum by its count, so the cells hold final values only after that pass.
 */
#include "core/model/ShapeValueApplication.h"

#include "core/shapes/ShapeValues.h"

#include <QMap>
#include <QPair>

#include <algorithm>
#include <cmath>

namespace ShapeValueApplication {

namespace {

// The record's value at valueIndex when it has one for a cell of the array.
bool usableValue(const cell& record, int valueIndex, const QList<double>& values, double& v)
{
    if (valueIndex < 0 || valueIndex >= record.values.size() || record.index < 0 || record.index >= values.size())
        return false;
    v = record.values.at(valueIndex);
    return v != ShapeValues::noValue;
}

}  // namespace

double combine(int code, double c, double v)
{
    switch (code) {
    case Replace: return v;
    case Add: return c + v;
    case Subtract: return c - v;
    case Multiply: return c * v;
    case Divide: return v == 0.0 ? c : c / v;
    case Minimum: return std::min(c, v);
    case Maximum: return std::max(c, v);
    case Average: return (c + v) / 2;
    case Power: return std::pow(c, v);
    default: return c;
    }
}

void applyPolygonRecords(int code, const QList<cell>& records, int valueIndex, QList<double>& values)
{
    // With Average, a cell of 10 given 20 and then 40 becomes 15 and then 27.5, so the order of
    // the records matters.
    for (const cell& record : records) {
        double v = 0.0;
        if (usableValue(record, valueIndex, values, v))
            values[record.index] = combine(code, values.at(record.index), v);
    }
}

void applyPolylineRecords(const QList<cell>& records, int valueIndex, bool realValued, QList<double>& values)
{
    QMap<int, QPair<int, QString>> counted;  // cell -> (count, id of the polyline that set it)
    for (const cell& record : records) {
        double v = 0.0;
        if (!usableValue(record, valueIndex, values, v))
            continue;
        const int c = record.index;
        auto it = counted.find(c);
        if (it != counted.end() && it->second == record.id) {
            values[c] += v;
            ++it->first;
        } else {
            // The cell's earlier content, or another polyline's sum, is dropped here and the
            // insert resets the count: ids a, b, a leave just the last a.
            values[c] = v;
            counted.insert(c, qMakePair(1, record.id));
        }
    }
    for (auto it = counted.cbegin(); it != counted.cend(); ++it) {
        double mean = values.at(it.key()) / it->first;
        // Half up holds below zero too: 2.5 gives 3 and -2.5 gives -2.
        if (!realValued)
            mean = std::floor(mean + 0.5);
        values[it.key()] = mean;
    }
}

}  // namespace ShapeValueApplication
