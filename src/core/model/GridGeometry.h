#pragma once

#include "core/geometry/ZPoint2D.h"

#include <QList>
#include <QVector>

// Plane geometry of a rectangular finite-difference grid placed on the map by its four corners,
// ordered upper-left (UL), upper-right (UR), lower-right (LR), lower-left (LL). Edge offsets run
// from the left edge (columns) or the top edge (rows), 0 first and the total width last.
namespace GridGeometry {

enum Corner { UL = 0, UR = 1, LR = 2, LL = 3 };

// Running sums 0, w[0], w[0] + w[1], ... (one more value than widths).
QList<double> edgeOffsets(const QList<double>& widths);

// True when the offsets never decrease, so that the lines they place lie in order.
bool isAscending(const QList<double>& offsets);

// The W x H rectangle with its lower-left corner at (x, y), turned counter-clockwise by
// 90 - azimuth degrees about that corner; azimuth 90 leaves it unturned.
QList<ZPoint2D> cartesianCorners(double x, double y, double azimuthDegrees, double width, double height);

// The centre of cell (column, row) as the mean of its four corners among the (columns + 1) x
// (rows + 1) nodes of a grid, row by row; inline, as builds ask it for every cell.
inline void nodeCentre(const QVector<ZPoint2D>& nodes, int columns, int column, int row, double& x, double& y)
{
    const int stride = columns + 1;
    const ZPoint2D& a = nodes[row * stride + column];
    const ZPoint2D& b = nodes[row * stride + column + 1];
    const ZPoint2D& c = nodes[(row + 1) * stride + column + 1];
    const ZPoint2D& d = nodes[(row + 1) * stride + column];
    x = (a.x + b.x + c.x + d.x) / 4.0;
    y = (a.y + b.y + c.y + d.y) / 4.0;
}

// Lines across the grid, each two points: row lines from the left to the right edge, top line
// first, at offset/height of the way down; column lines from the top to the bottom edge, left
// line first. The last line of each kind is the grid's own bottom or right edge.
QList<QList<ZPoint2D>> rowLines(const QList<ZPoint2D>& corners, const QList<double>& rowEdges, int rows, double height);
QList<QList<ZPoint2D>> columnLines(const QList<ZPoint2D>& corners, const QList<double>& columnEdges, int columns, double width);

// Index of the band between two consecutive grid lines that holds p, or -1 when p lies beyond
// the outer lines. A point on a line counts as lying on its right-hand side, looking along it:
// it belongs to the lower row, to the left column. The offsets need count + 1 values;
// edgesAscending (isAscending of them) lets the search bisect instead of trying every line.
int locateRow(const QList<ZPoint2D>& corners, const QList<double>& rowEdges, bool edgesAscending,
    int rows, double height, const ZPoint2D& p);
int locateColumn(const QList<ZPoint2D>& corners, const QList<double>& columnEdges, bool edgesAscending,
    int columns, double width, const ZPoint2D& p);

// The grid offsets of a map point (x from the left edge along the rows, y from the top edge
// down the columns), for points outside the grid too: p = UL + (x / width) (UR - UL) +
// (y / height) (LL - UL). Exact for corners that make a parallelogram, as a Cartesian grid's do,
// turned or not. The grid's origin without a usable width, height or corners.
ZPoint2D offsetOf(const QList<ZPoint2D>& corners, double width, double height, const ZPoint2D& p);

// First band i with edges[i] <= v <= edges[i + 1]; -1 when there is none.
int locateOffset(const QList<double>& edges, double v);

// The point at fractions (fx, fy) of a four-cornered cell, fx from its left side and fy up from
// its lower side, by bilinear interpolation of its corners.
ZPoint2D pointInCell(const QList<ZPoint2D>& cellCorners, double fx, double fy);

}  // namespace GridGeometry
