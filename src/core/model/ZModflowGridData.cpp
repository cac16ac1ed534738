#include "model/ZModflowGridData.h"

#include <QVector>

namespace {

QList<qint32> ones(int count)
{
    return QVector<qint32>(qMax(0, count), 1).toList();
}

}  // namespace

void ZModflowGridData::ResetRefinementCounts(int columns, int rows, int layers)
{
    columnRefinements = ones(columns);
    rowRefinements = ones(rows);
    layerRefinements = ones(layers);
}
