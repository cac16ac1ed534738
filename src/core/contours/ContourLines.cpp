#include "core/contours/ContourLines.h"

#include "core/geometry/PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNoDataLimit = 1e25;
constexpr int kBlock = 32;

bool isNoData(double v)
{
    return !(v <= kNoDataLimit);
}

double distance(double x0, double y0, double x1, double y1)
{
    return std::hypot(x1 - x0, y1 - y0);
}

ContourPolyline polylineFromLevel(const ContourLevel& level)
{
    ContourPolyline line;
    line.colour = level.colour;
    line.value = level.value;
    line.labelHeight = level.labelHeight;
    line.labelSpacing = level.labelSpacing;
    line.lineWidth = level.lineWidth;
    line.labelled = level.labelled;
    return line;
}

ContourPolyline pieceOf(const ContourPolyline& line)
{
    ContourPolyline piece = line;
    piece.x.clear();
    piece.y.clear();
    piece.z.clear();
    return piece;
}

void appendPoint(ContourPolyline& line, double x, double y, double z)
{
    line.x.append(x);
    line.y.append(y);
    line.z.append(z);
}

}  // namespace

ContourLines::ContourLines(int ncol, int nrow, const QVector<double>& x, const QVector<double>& y,
                           const QVector<double>& values, const QVector<ContourLevel>& levels,
                           int labelFormat, int labelPrecision, int invertOrientation)
    : m_ncol(ncol), m_nrow(nrow), m_x(x), m_y(y), m_values(values), m_levels(levels),
      m_labelFormat(labelFormat), m_labelPrecision(labelPrecision),
      m_invertOrientation(invertOrientation)
{
}

void ContourLines::CreateContours()
{
    m_traced.clear();
    if (m_ncol < 2 || m_nrow < 2 || m_values.size() < m_ncol * m_nrow || m_x.size() < m_ncol * m_nrow
        || m_y.size() < m_ncol * m_nrow) {
        BuildLabels();
        return;
    }
    m_xp = m_x.constData();
    m_yp = m_y.constData();
    m_vp = m_values.data();
    PrepareBlocks();
    for (const ContourLevel& level : qAsConst(m_levels))
        TraceLevel(level);
    BuildLabels();
}

double ContourLines::DirectionAngle(double xP, double yP, double xQ, double yQ)
{
    return directionAngle(xP, yP, xQ, yQ);
}

QString ContourLines::labelText(double value) const
{
    static const char formats[] = {'f', 'E', 'G'};
    if (m_labelFormat < 0 || m_labelFormat > 2)
        return QString();
    return QString("%1").arg(value, 0, formats[m_labelFormat], m_labelPrecision, QChar(' ')).simplified();
}

inline int ContourLines::otherNode(const Edge& e) const
{
    const int k = e.i + e.j * m_ncol;
    return e.kind == Horizontal ? k + 1 : k + m_ncol;
}

inline bool ContourLines::IsCrossed(const Edge& e, double level) const
{
    const double a = m_vp[e.i + e.j * m_ncol];
    const double b = m_vp[otherNode(e)];
    return !((a > level && b > level) || (a < level && b < level));
}

inline bool ContourLines::IsUsed(const Edge& e) const
{
    const int mark = m_used[e.i + e.j * m_ncol];
    return e.kind == Horizontal ? (mark & 1) != 0 : mark >= 2;
}

inline void ContourLines::MarkUsed(const Edge& e)
{
    if (!IsUsed(e))
        m_used[e.i + e.j * m_ncol] += e.kind;
}

inline void ContourLines::EdgeCrossing(const Edge& e, double level, double* px, double* py) const
{
    const int a = e.i + e.j * m_ncol;
    const int b = otherNode(e);
    const double d = std::fabs(m_vp[b] - m_vp[a]);
    if (d == 0.0) {
        *px = m_xp[a];
        *py = m_yp[a];
        return;
    }
    const double t = std::fabs(level - m_vp[a]) / d;
    *px = m_xp[a] + t * (m_xp[b] - m_xp[a]);
    *py = m_yp[a] + t * (m_yp[b] - m_yp[a]);
}

void ContourLines::PrepareBlocks()
{
    m_noDataNodes.clear();
    m_blockColumns = (m_ncol + kBlock - 1) / kBlock;
    const int blockRows = (m_nrow + kBlock - 1) / kBlock;
    m_blockMin.assign(size_t(m_blockColumns) * blockRows, std::numeric_limits<double>::infinity());
    m_blockMax.assign(m_blockMin.size(), -std::numeric_limits<double>::infinity());
    for (int j = 0; j < m_nrow; ++j) {
        const double* row = m_vp + size_t(j) * m_ncol;
        for (int i = 0; i < m_ncol; ++i)
            if (isNoData(row[i]))
                m_noDataNodes.push_back(i + j * m_ncol);
        // A block's range takes its nodes and, through their edges, the nodes on its right and
        // upper borders (the first column and row of the blocks beyond).
        const int bj = j / kBlock;
        const bool onLowerBorder = j > 0 && j % kBlock == 0;
        for (int bi = 0; bi < m_blockColumns; ++bi) {
            double low = std::numeric_limits<double>::infinity();
            double high = -low;
            const int last = std::min(m_ncol - 1, (bi + 1) * kBlock);
            for (int i = bi * kBlock; i <= last; ++i) {
                if (isNoData(row[i]))
                    continue;
                low = std::min(low, row[i]);
                high = std::max(high, row[i]);
            }
            WidenBlock(bi, bj, low, high);
            if (onLowerBorder)
                WidenBlock(bi, bj - 1, low, high);
        }
    }
}

inline void ContourLines::WidenBlock(int bi, int bj, double low, double high)
{
    const size_t b = size_t(bi) + size_t(bj) * m_blockColumns;
    m_blockMin[b] = std::min(m_blockMin[b], low);
    m_blockMax[b] = std::max(m_blockMax[b], high);
}

inline bool ContourLines::BlockHoldsLevel(int bi, int bj, double level) const
{
    const size_t b = size_t(bi) + size_t(bj) * m_blockColumns;
    return m_blockMin[b] <= level && level <= m_blockMax[b];
}

inline bool ContourLines::RowSegmentRead(int bi, int j, double level) const
{
    return BlockHoldsLevel(bi, j / kBlock, level) || (j > 0 && j % kBlock == 0 && BlockHoldsLevel(bi, j / kBlock - 1, level));
}

void ContourLines::NudgeTies(int j, int first, int last, double level, double nudged)
{
    double* row = m_vp + size_t(j) * m_ncol;
    for (int i = first; i <= last; ++i) {
        if (row[i] != level)
            continue;
        row[i] = nudged;
        for (int bj = (j > 0 && j % kBlock == 0) ? j / kBlock - 1 : j / kBlock; bj <= j / kBlock; ++bj)
            for (int bi = (i > 0 && i % kBlock == 0) ? i / kBlock - 1 : i / kBlock; bi <= i / kBlock; ++bi)
                WidenBlock(bi, bj, nudged, nudged);
    }
}

// Nodes equal to the level are nudged off it, so that a line never runs through a node. A node
// on the level lies in blocks that hold the level, so every such node is met here; the nudge
// widens those blocks' ranges but changes no block's holding of this level.
void ContourLines::SideNodesOfLevel(double level)
{
    double nudged = level + level * 1e-6;
    if (nudged == 0.0)
        nudged = 1e-20;
    m_above.resize(size_t(m_nrow) * m_blockColumns);
    m_below.resize(m_above.size());
    for (int j = 0; j < m_nrow; ++j) {
        double* row = m_vp + size_t(j) * m_ncol;
        for (int bi = 0; bi < m_blockColumns; ++bi) {
            if (!RowSegmentRead(bi, j, level))
                continue;
            const int first = bi * kBlock;
            const int last = std::min(m_ncol - 1, first + kBlock);
            bool tied = false;
            for (int i = first; i <= last; ++i)
                tied |= row[i] == level;
            if (tied)
                NudgeTies(j, first, last, level, nudged);
            std::uint64_t above = 0, below = 0;
            for (int i = first; i <= last; ++i) {
                above |= std::uint64_t(row[i] > level) << (i - first);
                below |= std::uint64_t(row[i] < level) << (i - first);
            }
            m_above[size_t(j) * m_blockColumns + bi] = above;
            m_below[size_t(j) * m_blockColumns + bi] = below;
        }
    }
}

// Visits, in row order and columns inner, the nodes of the blocks holding the level whose
// horizontal or vertical edge the level crosses (an edge is crossed unless both its nodes lie
// above the level or both below; a no-data node lies on neither side). On the last column the
// horizontal flag and on the last row the vertical one mean nothing.
template <typename Visit>
void ContourLines::ScanCrossings(double level, Visit visitNode)
{
    for (int j = 0; j < m_nrow; ++j) {
        const int bj = j / kBlock;
        for (int bi = 0; bi < m_blockColumns; ++bi) {
            if (!BlockHoldsLevel(bi, bj, level))
                continue;
            const size_t segment = size_t(j) * m_blockColumns + bi;
            const std::uint64_t above = m_above[segment], below = m_below[segment];
            const std::uint64_t horizontal = ~((above & (above >> 1)) | (below & (below >> 1)));
            std::uint64_t vertical = ~std::uint64_t(0);
            if (j + 1 < m_nrow) {
                const std::uint64_t aboveNext = m_above[segment + m_blockColumns];
                const std::uint64_t belowNext = m_below[segment + m_blockColumns];
                vertical = ~((above & aboveNext) | (below & belowNext));
            }
            const int first = bi * kBlock;
            const int count = std::min(m_ncol, first + kBlock) - first;
            std::uint64_t crossed = (horizontal | vertical) & ((std::uint64_t(1) << count) - 1);
            while (crossed != 0) {
                const int k = __builtin_ctzll(crossed);
                crossed &= crossed - 1;
                visitNode(first + k, j, ((horizontal >> k) & 1) != 0, ((vertical >> k) & 1) != 0);
            }
        }
    }
}

void ContourLines::MarkNoDataEdges()
{
    for (int k : m_noDataNodes) {
        const int i = k % m_ncol;
        const int j = k / m_ncol;
        if (i < m_ncol - 1)
            MarkUsed({i, j, Horizontal});
        if (j < m_nrow - 1)
            MarkUsed({i, j, Vertical});
        if (j > 0)
            MarkUsed({i, j - 1, Vertical});
        if (i > 0)
            MarkUsed({i - 1, j, Horizontal});
    }
}

void ContourLines::TraceLevel(const ContourLevel& level)
{
    const double L = level.value;
    m_used.assign(size_t(m_ncol) * m_nrow, 0);
    SideNodesOfLevel(L);
    MarkNoDataEdges();

    ScanCrossings(L, [&](int i, int j, bool horizontalCrossed, bool verticalCrossed) {
        if (i >= m_ncol - 1 || j >= m_nrow - 1)
            return;
        const Edge h{i, j, Horizontal};
        const Edge v{i, j, Vertical};
        if (horizontalCrossed) {
            if (!IsUsed(h))
                TraceLine(h, level);
        } else if (verticalCrossed && !IsUsed(v)) {
            TraceLine(v, level);
        }
    });

    // The scan above never starts on the top row's or right column's edges and skips a vertical
    // edge whose horizontal neighbour is crossed; pick up every crossing it left behind.
    ScanCrossings(L, [&](int i, int j, bool horizontalCrossed, bool verticalCrossed) {
        const Edge h{i, j, Horizontal};
        const Edge v{i, j, Vertical};
        if (i < m_ncol - 1 && horizontalCrossed && !IsUsed(h))
            TraceLine(h, level);
        if (j < m_nrow - 1 && verticalCrossed && !IsUsed(v))
            TraceLine(v, level);
    });
}

// Looks for the edge by which the line leaves one cell next to the current edge.
// cellSide -1 is the left (vertical edge) or lower (horizontal edge) cell, +1 the other.
bool ContourLines::SearchCell(const Edge& cur, int cellSide, const Edge& start, double level,
                              Edge* next, int* nextSide, bool* closes) const
{
    const int i = cur.i;
    const int j = cur.j;
    Candidate c[3];
    if (cur.kind == Vertical) {
        if (cellSide < 0) {
            if (i == 0)
                return false;
            c[0] = {{i - 1, j, Horizontal}, -1};
            c[1] = {{i - 1, j + 1, Horizontal}, +1};
            c[2] = {{i - 1, j, Vertical}, -1};
        } else {
            if (i == m_ncol - 1)
                return false;
            c[0] = {{i, j, Horizontal}, -1};
            c[1] = {{i, j + 1, Horizontal}, +1};
            c[2] = {{i + 1, j, Vertical}, +1};
        }
    } else {
        if (cellSide < 0) {
            if (j == 0)
                return false;
            c[0] = {{i + 1, j - 1, Vertical}, +1};
            c[1] = {{i, j - 1, Vertical}, -1};
            c[2] = {{i, j - 1, Horizontal}, -1};
        } else {
            if (j == m_nrow - 1)
                return false;
            c[0] = {{i, j, Vertical}, -1};
            c[1] = {{i + 1, j, Vertical}, +1};
            c[2] = {{i, j + 1, Horizontal}, +1};
        }
    }
    for (const Candidate& candidate : c) {
        if (!IsCrossed(candidate.edge, level))
            continue;
        if (!IsUsed(candidate.edge)) {
            *next = candidate.edge;
            *nextSide = candidate.side;
            *closes = false;
            return true;
        }
        if (candidate.edge == start) {
            *closes = true;
            return true;
        }
    }
    return false;
}

void ContourLines::TraceLine(const Edge& start, const ContourLevel& level)
{
    const double L = level.value;
    double x0, y0;
    EdgeCrossing(start, L, &x0, &y0);
    MarkUsed(start);
    const ContourPolyline prototype = polylineFromLevel(level);
    const int baseNode = start.i + start.j * m_ncol;

    int side = 0;
    for (;;) {
        ContourPolyline line = prototype;
        appendPoint(line, x0, y0, L);
        Edge current = start;
        int steps = 0;
        int otherSide = 0;
        for (;;) {
            Edge next;
            int nextSide = 0;
            bool closes = false;
            int entered = side;
            bool found;
            if (side != 0) {
                found = SearchCell(current, side, start, L, &next, &nextSide, &closes);
            } else {
                entered = -1;
                found = SearchCell(current, -1, start, L, &next, &nextSide, &closes);
                if (!found) {
                    entered = +1;
                    found = SearchCell(current, +1, start, L, &next, &nextSide, &closes);
                }
            }
            if (found && closes) {
                appendPoint(line, x0, y0, L);
                m_traced.append(line);
                return;
            }
            if (!found)
                break;
            double px, py;
            EdgeCrossing(next, L, &px, &py);
            appendPoint(line, px, py, L);
            ++steps;
            MarkUsed(next);
            if (steps == 1) {
                const double xN = m_xp[baseNode], yN = m_yp[baseNode];
                const double m = (y0 - yN) * (px - x0) - (xN - x0) * (y0 - py);
                const bool higherOnRight = m_vp[baseNode] > L ? m > 0 : m < 0;
                line.orientation = m_invertOrientation != 0 ? higherOnRight : !higherOnRight;
                otherSide = -entered;
            }
            current = next;
            side = nextSide;
        }
        if (steps == 0)
            return;
        m_traced.append(line);
        side = otherSide;
    }
}

void ContourLines::BuildLabels()
{
    m_final.clear();
    m_labels.clear();
    for (const ContourPolyline& line : qAsConst(m_traced)) {
        if (line.labelled)
            LabelPolyline(line);
        else
            m_final.append(line);
    }
}

void ContourLines::LabelPolyline(const ContourPolyline& line)
{
    const int n = line.x.size();
    if (n < 2)
        return;
    const double labelLength = line.labelHeight * 0.75 * labelText(line.value).size();
    const double z = line.value;

    // A line that runs from one edge of the map to the other keeps its labels at least half a
    // spacing from both ends, the labels themselves and not only their middles: as many labels as
    // fit a spacing apart between the two margins, spread evenly from one margin to the other. A
    // line too short for both margins carries one label in its middle when it is longer than half
    // a spacing, none otherwise.
    QVector<double> along(n, 0.0);  // from the line's start to each vertex
    for (int k = 1; k < n; ++k)
        along[k] = along[k - 1] + distance(line.x[k - 1], line.y[k - 1], line.x[k], line.y[k]);
    const double length = along[n - 1];
    const double spacing = line.labelSpacing;
    const double room = length - spacing - labelLength;  // where the first label may start beyond the margin
    double first = std::numeric_limits<double>::infinity();  // from the line's start to the first label's
    double labelGap = std::numeric_limits<double>::infinity();  // from one label's end to the next one's start
    if (spacing > 0.0 && room >= 0.0) {
        const long further = long(room / std::max(spacing, labelLength));
        first = further > 0 ? spacing / 2 : (length - labelLength) / 2;
        if (further > 0)
            labelGap = room / double(further) - labelLength;
    } else if (spacing > 0.0 && length > spacing / 2 && length > labelLength) {
        first = (length - labelLength) / 2;
    }
    // A label pushed on past a bend ends before the far margin all the same, or is left out.
    const double lastEnd = first == spacing / 2 ? length - spacing / 2 : length;

    ContourPolyline piece = pieceOf(line);
    appendPoint(piece, line.x[0], line.y[0], z);
    double next = first;
    double acc = 0.0;
    int k = 1;
    while (k < n) {
        const double s = distance(line.x[k - 1], line.y[k - 1], line.x[k], line.y[k]);
        acc += s;
        if (next > acc) {
            appendPoint(piece, line.x[k], line.y[k], z);
            ++k;
        } else if (s == 0.0) {
            ++k;
        } else {
            const double f = (acc - next) / s;
            const double sx = line.x[k] - f * (line.x[k] - line.x[k - 1]);
            const double sy = line.y[k] - f * (line.y[k] - line.y[k - 1]);
            if (along[k] - f * s + labelLength > lastEnd * (1.0 + 1e-12)) {
                next = std::numeric_limits<double>::infinity();
                appendPoint(piece, line.x[k], line.y[k], z);
                ++k;
                continue;
            }
            double ex, ey;
            int r = k;
            if (FindLabelEnd(line, &r, sx, sy, acc, next, labelLength, &ex, &ey)) {
                appendPoint(piece, sx, sy, z);
                m_final.append(piece);
                piece = pieceOf(line);
                appendPoint(piece, ex, ey, z);
                k = r;
                acc = -distance(ex, ey, line.x[k - 1], line.y[k - 1]);
                ContourLabel label;
                label.colour = line.colour;
                label.value = line.value;
                label.height = line.labelHeight;
                label.startX = sx;
                label.startY = sy;
                label.endX = ex;
                label.endY = ey;
                label.angle = DirectionAngle(sx, sy, ex, ey);
                label.lineWidth = line.lineWidth;
                label.orientation = line.orientation;
                m_labels.append(label);
                next = labelGap;
                continue;
            }
            appendPoint(piece, line.x[k], line.y[k], z);
            next += distance(line.x[k], line.y[k], sx, sy);
            ++k;
        }
    }
    if (piece.x.size() > 1)
        m_final.append(piece);
}

// Finds where a label that starts at (sx, sy) on segment k ends; a gap that would span a bend of
// 10 degrees or more is refused. On success k becomes the segment holding the end.
bool ContourLines::FindLabelEnd(const ContourPolyline& line, int* k, double sx, double sy,
                                double acc, double next, double labelLength, double* ex,
                                double* ey) const
{
    const int n = line.x.size();
    const int kk = *k;
    const double target = next + labelLength;
    if (acc > target) {
        const double s = distance(line.x[kk - 1], line.y[kk - 1], line.x[kk], line.y[kk]);
        const double f = (acc - target) / s;
        *ex = line.x[kk] - f * (line.x[kk] - line.x[kk - 1]);
        *ey = line.y[kk] - f * (line.y[kk] - line.y[kk - 1]);
        return true;
    }
    for (int r = kk + 1; r < n; ++r) {
        const double s = distance(line.x[r - 1], line.y[r - 1], line.x[r], line.y[r]);
        acc += s;
        if (acc > target) {
            const double f = (acc - target) / s;
            *ex = line.x[r] - f * (line.x[r] - line.x[r - 1]);
            *ey = line.y[r] - f * (line.y[r] - line.y[r - 1]);
            const double segmentAngle =
                DirectionAngle(line.x[kk - 1], line.y[kk - 1], line.x[kk], line.y[kk]);
            if (std::fabs(segmentAngle - DirectionAngle(sx, sy, *ex, *ey)) >= 10.0)
                return false;
            *k = r;
            return true;
        }
    }
    return false;
}
