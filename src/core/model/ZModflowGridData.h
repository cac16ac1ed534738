#pragma once

#include <QList>

// The grid-editing state of a model: how many parts each column, row and layer is to be split
// into by the next refinement (1 = unchanged).
class ZModflowGridData
{
public:
    virtual ~ZModflowGridData() = default;

    // Every column, row and layer of a grid of that size stays as it is.
    void ResetRefinementCounts(int columns, int rows, int layers);

    QList<qint32> columnRefinements;
    QList<qint32> rowRefinements;
    QList<qint32> layerRefinements;
};
