#pragma once

#include "core/geometry/ZPoint2D.h"

#include <QList>

// The cell faces a line drawn over a grid separates: a face between two neighbouring cells is
// crossed where the line passes between the two cell centres, across the segment that joins
// them. Walking along the line, each face crossed shares a grid node with the one before (both
// bound the square between four centres the line passes through), so the faces make one wall;
// where the line leaves the centres' extent the wall meets the grid's outer edge.
//
// Points are grid offsets (x from the first column edge along the rows, y from the first row
// edge down the columns). A line through a cell centre, or along a line of centres, is taken as
// moved by an infinitesimal step right and a smaller one down: every face then has one answer,
// the faces stay connected and none is crossed twice.
class CellFaceCrossings
{
public:
    // The face of cell (row, column) toward column + 1 (nextColumn) or toward row + 1.
    struct Face
    {
        int row = 0;
        int column = 0;
        bool nextColumn = true;
        bool operator==(const Face& other) const
        {
            return row == other.row && column == other.column && nextColumn == other.nextColumn;
        }
    };

    // The edge offsets of the columns and rows, each one value more than the cells.
    CellFaceCrossings(const QList<double>& columnEdges, const QList<double>& rowEdges);

    // The faces the line (its points in order) crosses, in order along it, each once; none for
    // a line of fewer than two points. `segmentOfFace`, when given, gets for each face the index
    // of the line's segment that crossed it first.
    QList<Face> along(const QList<ZPoint2D>& line, QList<int>* segmentOfFace = nullptr) const;

private:
    struct Crossing
    {
        double t;
        Face face;
    };
    QList<Crossing> segmentCrossings(const ZPoint2D& a, const ZPoint2D& b) const;
    // Index i of the centres with centres[i] < v < centres[i + 1]; a v equal to a centre counts
    // as just above it (greaterOnTie) or just below it. -1 outside the centres' extent.
    static int bandBetween(const QList<double>& centres, double v, bool greaterOnTie);

    QList<double> m_columnCentres;
    QList<double> m_rowCentres;
};
