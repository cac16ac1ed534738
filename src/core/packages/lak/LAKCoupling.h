#pragma once

#include <QList>
#include <optional>

// How MODFLOW's lake package joins each lake to the aquifer, worked out as the engine does it
// from the lake number (LKARR) and IBOUND of every layer. A column whose top cell is a lake cell
// is joined downward through the first cell under its lake cells: none when the lake cells reach
// the bottom layer or that cell is inactive. A column whose lake cells begin lower down is joined
// downward nowhere. Cells beside lake cells are joined sideways, which alone seldom keeps a lake
// from going dry ("LAKE 1 IS DRY").
//
// From the cells' elevations it also gives the stage bounds the engine takes for a lake in a
// transient period (SSMN: the lake's bottom, the lowest bottom of its deepest cells; SSMX: the
// top of its stage table, at least 40 length units above that bottom and above the tops of its
// cells), the bounds a lake's stage can reach.
class LAKCoupling
{
public:
    // Per layer, one value per cell of the layer (NCOL * NROW). An IBOUND layer missing or of
    // another size counts as active.
    LAKCoupling(int cellsPerLayer, QList<QList<double>> lakeNumbers, QList<QList<double>> ibound);

    // The lake numbers (1 up) with lake cells but no active cell below any of them, ascending.
    QList<int> lakesWithNothingBelow() const;

    struct StageBounds {
        double minimum = 0.0;
        double maximum = 0.0;
    };
    // topOfGrid: the top of the first layer; bottoms: per layer. None for a lake without cells in
    // the first layer or when an elevation array is missing.
    std::optional<StageBounds> stageBounds(int lakeNumber, const QList<double>& topOfGrid,
                                           const QList<QList<double>>& bottoms) const;

private:
    int lakeAt(int layer, int cell) const;
    bool active(int layer, int cell) const;
    // The deepest layer of the lake cells that begin in the first layer of the column; -1 when
    // its top cell is no lake cell.
    int deepestLakeLayer(int cell) const;

    int m_cells;
    QList<QList<double>> m_lakeNumbers;
    QList<QList<double>> m_ibound;
};
