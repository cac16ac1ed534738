#include "core/model/cell.h"

#include "core/shapes/ShapeValues.h"

#include <QVector>

namespace {

// The default per-species lists, shared by every new record until one is changed.
const QList<double>& defaultList(double value)
{
    static const QList<double> noValues(QVector<double>(ShapeValues::speciesSlots, ShapeValues::noValue).toList());
    static const QList<double> zeros(QVector<double>(ShapeValues::speciesSlots, 0.0).toList());
    return value == 0.0 ? zeros : noValues;
}

}  // namespace

cell::cell() : conc(defaultList(ShapeValues::noValue)), aux1(defaultList(0.0)), aux2(defaultList(0.0)) {}
