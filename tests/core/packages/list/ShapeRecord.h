#pragma once

#include "core/model/cell.h"

#include <QList>
#include <QString>

// A record of a shape's intersection with the grid, as the shape application hands it to a
// package: the 2-D cell index, the shape's id, its values and concentrations.
inline cell shapeRecord(int index, const QString& id, const QList<double>& values, const QList<double>& conc = {})
{
    cell record;
    record.index = index;
    record.id = id;
    record.values = values;
    record.conc = conc;
    return record;
}
