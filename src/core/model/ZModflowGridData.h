#pragma once

#include <QList>

// The grid-editing state of a model: how many parts each column, row and layer is to be split
// into by the next refinement (1 = unchanged).
class ZModflowGridData
{
public:
    virtual ~ZModflowGridData() = default;

    QList<qint32> columnRefinements;
    QList<qint32> rowRefinements;
    QList<qint32> layerRefinements;
};
