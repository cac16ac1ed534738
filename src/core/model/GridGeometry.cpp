/*
 * Places grid lines by interpolating between the four map corners, and finds the row, column or
 * grid offset of a point. Edge offsets divided by the total width or height give the fraction
 * along the two opposite sides a line joins. Row and column searches share one routine, which
 * compares the side of each line the point lies on. Calls with too few corners, or a search with
 * too few offsets, return an empty list, -1 or a zero point instead of failing.
 */
#include "core/model/GridGeometry.h"

#include "core/geometry/PlaneGeometry.h"

#include <cmath>

namespace {

ZPoint2D lerp(const ZPoint2D& a, const ZPoint2D& b, double t)
{
    return ZPoint2D(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
}

// The grid line at offset `edge` between two opposite sides: from first0 towards first1 and from
// second0 towards second1.
struct LineFamily
{
    ZPoint2D first0, first1, second0, second1;
    const QList<double>* edges;
    double total;

    bool pointIsLeftOf(int i, const ZPoint2D& p) const
    {
        // Dividing needs a nonzero total, which locateBand checks before its first call.
        const double t = (*edges)[i] / total;
        return isLeftTurn(lerp(first0, first1, t), lerp(second0, second1, t), p);
    }
};

// First line i >= 1 on the other side of p than line 0, minus one; -1 when none. Lines in order
// (ascending offsets) change side only once, which a bisection finds; otherwise every line is
// tried in turn.
int locateBand(const LineFamily& lines, int count, bool inOrder, const ZPoint2D& p)
{
    if (count <= 0 || lines.edges->size() < count + 1 || !(lines.total != 0.0))
        return -1;
    const bool side0 = lines.pointIsLeftOf(0, p);
    if (!inOrder) {
        for (int i = 1; i <= count; ++i)
            if (lines.pointIsLeftOf(i, p) != side0)
                return i - 1;
        return -1;
    }
    // If the outermost lines both have p on the same side, p lies outside the band range and
    // bisecting would have nothing to find.
    if (lines.pointIsLeftOf(count, p) == side0)
        return -1;
    int lo = 1;
    int hi = count;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (lines.pointIsLeftOf(mid, p) != side0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo - 1;
}

}  // namespace

namespace GridGeometry {

QList<double> edgeOffsets(const QList<double>& widths)
{
    QList<double> edges;
    edges.reserve(widths.size() + 1);
    double sum = 0.0;
    edges.append(sum);
    for (double w : widths) {
        sum += w;
        edges.append(sum);
    }
    return edges;
}

bool isAscending(const QList<double>& offsets)
{
    // Written as a negated >= so that a NaN offset also counts as out of order and sends the
    // search to the line-by-line path.
    for (int i = 1; i < offsets.size(); ++i)
        if (!(offsets[i] >= offsets[i - 1]))
            return false;
    return true;
}

QList<ZPoint2D> cartesianCorners(double x, double y, double azimuthDegrees, double width, double height)
{
    // Azimuth 90 gives an angle of 0, and azimuth 60 turns the rectangle by 30 degrees. Width then
    // runs along (c, s) and height along (-s, c).
    const double theta = (90.0 - azimuthDegrees) * M_PI / 180.0;
    const double s = std::sin(theta);
    const double c = std::cos(theta);
    return {ZPoint2D(x - s * height, y + c * height),
        ZPoint2D(x + c * width - s * height, y + s * width + c * height),
        ZPoint2D(x + c * width, y + s * width),
        ZPoint2D(x, y)};
}

QList<QList<ZPoint2D>> rowLines(const QList<ZPoint2D>& corners, const QList<double>& rowEdges, int rows, double height)
{
    QList<QList<ZPoint2D>> lines;
    // Only the first rows offsets are needed, as the closing line comes from the corners and so
    // meets the grid's edge exactly.
    if (corners.size() < 4 || height == 0.0 || rows < 0 || rowEdges.size() < rows)
        return lines;
    for (int k = 0; k < rows; ++k) {
        const double t = rowEdges[k] / height;
        lines.append({lerp(corners[UL], corners[LL], t), lerp(corners[UR], corners[LR], t)});
    }
    lines.append({corners[LL], corners[LR]});
    return lines;
}

QList<QList<ZPoint2D>> columnLines(const QList<ZPoint2D>& corners, const QList<double>& columnEdges, int columns, double width)
{
    QList<QList<ZPoint2D>> lines;
    if (corners.size() < 4 || width == 0.0 || columns < 0 || columnEdges.size() < columns)
        return lines;
    for (int k = 0; k < columns; ++k) {
        const double t = columnEdges[k] / width;
        lines.append({lerp(corners[UL], corners[UR], t), lerp(corners[LL], corners[LR], t)});
    }
    lines.append({corners[UR], corners[LR]});
    return lines;
}

int locateRow(const QList<ZPoint2D>& corners, const QList<double>& rowEdges, bool edgesAscending,
    int rows, double height, const ZPoint2D& p)
{
    if (corners.size() < 4)
        return -1;
    // The pairs are the left side going down and the right side going down, so each line runs from
    // left to right.
    const LineFamily lines{corners[UL], corners[LL], corners[UR], corners[LR], &rowEdges, height};
    return locateBand(lines, rows, edgesAscending, p);
}

int locateColumn(const QList<ZPoint2D>& corners, const QList<double>& columnEdges, bool edgesAscending,
    int columns, double width, const ZPoint2D& p)
{
    if (corners.size() < 4)
        return -1;
    // Here the pairs are the top and bottom sides going right, so each line runs from top to
    // bottom.
    const LineFamily lines{corners[UL], corners[UR], corners[LL], corners[LR], &columnEdges, width};
    return locateBand(lines, columns, edgesAscending, p);
}

ZPoint2D offsetOf(const QList<ZPoint2D>& corners, double width, double height, const ZPoint2D& p)
{
    if (corners.size() < 4)
        return ZPoint2D(0.0, 0.0);
    const ZPoint2D& origin = corners[UL];
    const double ax = corners[UR].x - origin.x, ay = corners[UR].y - origin.y;
    const double bx = corners[LL].x - origin.x, by = corners[LL].y - origin.y;
    const double dx = p.x - origin.x, dy = p.y - origin.y;
    // Solves p - UL = u (UR - UL) + v (LL - UL) by Cramer's rule; a zero determinant means the
    // sides span no area. With UL (0, 10), UR (20, 10), LL (0, 0) and p (5, 4), det is -200, u is
    // 0.25 and v is 0.6, giving offsets (5, 6).
    const double det = ax * by - ay * bx;
    if (!(det != 0.0))
        return ZPoint2D(0.0, 0.0);
    return ZPoint2D((dx * by - dy * bx) / det * width, (ax * dy - ay * dx) / det * height);
}

int locateOffset(const QList<double>& edges, double v)
{
    // Both ends are inclusive, so an offset on a shared edge goes to the earlier band: edges 0,
    // 10, 20 and v 10 give 0.
    for (int i = 0; i + 1 < edges.size(); ++i)
        if (edges[i] <= v && v <= edges[i + 1])
            return i;
    return -1;
}

ZPoint2D pointInCell(const QList<ZPoint2D>& cellCorners, double fx, double fy)
{
    if (cellCorners.size() < 4)
        return ZPoint2D();
    const ZPoint2D upper = lerp(cellCorners[UL], cellCorners[UR], fx);
    const ZPoint2D lower = lerp(cellCorners[LL], cellCorners[LR], fx);
    // Goes from lower to upper because fy is measured upwards, unlike the row offsets.
    return lerp(lower, upper, fy);
}

}  // namespace GridGeometry
