/*
 * Builds the line segments and fill polygons of a vertical section through a layered grid. Cells
 * are addressed by layer and position through Section::index, with layers running downward and
 * position p lying between edges p and p + 1. The public functions first check isValid and return
 * an empty list when it fails, since they index the arrays without further tests. They differ in
 * the cells they take: all of them, those that pass a test, or the member cells as an outline or
 * as filled columns.
 */
#include "core/model/SectionGridGeometry.h"

#include <algorithm>

namespace SectionGridGeometry {

namespace {

// Marks a run that is not open, so no real elevation may have this value.
constexpr double kClosed = -999999999.0;

// A horizontal line walked cell by cell: consecutive contributing cells at one elevation merge.
class HorizontalRun
{
public:
    explicit HorizontalRun(QList<Segment>& out) : m_out(out) {}
    void add(double x0, double x1, double y)
    {
        // A change of elevation ends the run: cells 0 to 10 and 10 to 20 at 5, then 20 to 30 at 4,
        // give one segment from 0 to 20 and another from 20 to 30. Only the elevation is compared,
        // so the caller must flush at a gap between cells.
        if (m_y != kClosed && m_y != y)
            flush();
        if (m_y == kClosed) {
            m_start = x0;
            m_y = y;
        }
        m_end = x1;
    }
    void flush()
    {
        if (m_y != kClosed)
            m_out.append({m_start, m_y, m_end, m_y});
        // Closing the run makes a second flush add nothing.
        m_start = m_y = kClosed;
    }

private:
    QList<Segment>& m_out;
    double m_start = kClosed, m_end = kClosed, m_y = kClosed;
};

struct Overlap {
    double upper, lower;
};

// The uncovered parts of a vertical side from t down to b at x.
void drawUncovered(QList<Segment>& out, double x, double t, double b, const QList<Overlap>& overlaps)
{
    // The overlaps must come from top to bottom. For a side from 10 to 0 with overlaps 8 to 6 and
    // 6 to 3, the pieces 10 to 8 and 3 to 0 are drawn.
    double level = t;
    for (const Overlap& o : overlaps) {
        if (level > o.upper)
            out.append({x, level, x, o.upper});
        level = o.lower;
    }
    if (level > b)
        out.append({x, level, x, b});
}

// The overlaps of a member cell's side with the continuing cells of the neighbouring position.
QList<Overlap> sideOverlaps(const Section& s, int neighbourPosition, double t, double b, const CellTest& member)
{
    QList<Overlap> overlaps;
    for (int l = 0; l < s.layers; ++l) {
        const int n = s.index(l, neighbourPosition);
        // The neighbour lies wholly above this side, so a deeper layer may still meet it.
        if (!member(n) || s.bottoms[n] > t)
            continue;
        // Layers run downward, so once a member cell's top is below the side, the deeper ones are
        // too.
        if (s.tops[n] < b)
            break;
        // Clipped to the side: for a side from 10 to 4, a neighbour from 12 to 7 overlaps from 10
        // to 7. A cell that only touches an end gives an overlap of no height, which hides
        // nothing.
        overlaps.append({std::min(t, s.tops[n]), std::max(b, s.bottoms[n])});
    }
    return overlaps;
}

}  // namespace

bool Section::isValid() const
{
    // Three positions need four edges, and with two layers six tops and six bottoms.
    const int cells = layers * positions;
    return layers > 0 && positions > 0 && edges.size() == positions + 1 && tops.size() == cells
           && bottoms.size() == cells;
}

QList<Segment> allCellLines(const Section& s)
{
    QList<Segment> out;
    if (!s.isValid())
        return out;
    const int last = s.layers - 1;
    for (int p = 0; p <= s.positions; ++p) {
        // At the outer edges both indices are clamped to the one cell there. Inside, the line runs
        // from the higher of the two tops to the lower of the two bottoms, so it reaches both
        // columns.
        const int left = std::max(p - 1, 0), right = std::min(p, s.positions - 1);
        const double top = std::max(s.tops[s.index(0, left)], s.tops[s.index(0, right)]);
        const double bottom = std::min(s.bottoms[s.index(last, left)], s.bottoms[s.index(last, right)]);
        out.append({s.edges[p], top, s.edges[p], bottom});
    }
    for (int l = 0; l < s.layers; ++l) {
        for (int p = 0; p < s.positions; ++p) {
            const int i = s.index(l, p);
            const double x0 = s.edges[p], x1 = s.edges[p + 1];
            // A top that coincides with the bottom of the layer above was already drawn as that
            // bottom; only a gap or an overlap needs its own line.
            if (l == 0 || s.tops[i] != s.bottoms[s.index(l - 1, p)])
                out.append({x0, s.tops[i], x1, s.tops[i]});
            // A cell without thickness would repeat its top line.
            if (s.bottoms[i] != s.tops[i])
                out.append({x0, s.bottoms[i], x1, s.bottoms[i]});
        }
    }
    return out;
}

QList<Segment> testedCellLines(const Section& s, const CellTest& passes)
{
    QList<Segment> out;
    if (!s.isValid())
        return out;
    // Positions and layers outside the section count as failing, so the loops below can ask for p
    // - 1, l - 1 and l + 1 at the borders.
    auto passAt = [&](int l, int p) {
        return l >= 0 && l < s.layers && p >= 0 && p < s.positions && passes(s.index(l, p));
    };
    for (int p = 0; p <= s.positions; ++p) {
        for (int l = 0; l < s.layers; ++l) {
            const bool left = passAt(l, p - 1), right = passAt(l, p);
            if (!left && !right)
                continue;
            // Starting values beyond any elevation; at least one of the two cells passes here, so
            // both are replaced.
            double top = -1e300, bottom = 1e300;
            for (int q : {p - 1, p}) {
                if (!passAt(l, q))
                    continue;
                top = std::max(top, s.tops[s.index(l, q)]);
                bottom = std::min(bottom, s.bottoms[s.index(l, q)]);
            }
            out.append({s.edges[p], top, s.edges[p], bottom});
        }
    }
    // The first pass draws the tops and the second the bottoms.
    for (int side = 0; side < 2; ++side) {
        const bool topSide = side == 0;
        for (int l = 0; l < s.layers; ++l) {
            // A fresh run for each layer and side, so lines of different layers never merge.
            HorizontalRun run(out);
            const int other = topSide ? l - 1 : l + 1;
            for (int p = 0; p < s.positions; ++p) {
                // The line is also drawn when only the cell across it passes, so a passing cell
                // below a failing one still gets the failing cell's bottom line.
                if (passAt(l, p) || passAt(other, p)) {
                    const int i = s.index(l, p);
                    run.add(s.edges[p], s.edges[p + 1], topSide ? s.tops[i] : s.bottoms[i]);
                } else {
                    run.flush();
                }
            }
            // Without this the run that reaches the last position would be lost.
            run.flush();
        }
    }
    return out;
}

QList<Segment> perimeter(const Section& s, const CellTest& member)
{
    QList<Segment> out;
    if (!s.isValid())
        return out;
    for (int p = 0; p < s.positions; ++p) {
        const double x0 = s.edges[p], x1 = s.edges[p + 1];
        for (int l = 0; l < s.layers; ++l) {
            const int i = s.index(l, p);
            if (!member(i))
                continue;
            const double t = s.tops[i], b = s.bottoms[i];
            // The outermost positions have no neighbour, so their outer side is drawn in full.
            drawUncovered(out, x0, t, b, p == 0 ? QList<Overlap>() : sideOverlaps(s, p - 1, t, b, member));
            drawUncovered(out, x1, t, b,
                          p == s.positions - 1 ? QList<Overlap>() : sideOverlaps(s, p + 1, t, b, member));
            const int above = l > 0 ? s.index(l - 1, p) : -1;
            // The line between two member cells is left out only where their elevations meet
            // exactly; at a gap or an overlap both cells draw theirs.
            if (above < 0 || !member(above) || s.bottoms[above] != t)
                out.append({x0, t, x1, t});
            const int below = l < s.layers - 1 ? s.index(l + 1, p) : -1;
            if (below < 0 || !member(below) || s.tops[below] != b)
                out.append({x0, b, x1, b});
        }
    }
    return out;
}

QList<QList<QPointF>> filledRuns(const Section& s, const CellTest& member)
{
    QList<QList<QPointF>> polygons;
    if (!s.isValid())
        return polygons;
    for (int p = 0; p < s.positions; ++p) {
        const double x0 = s.edges[p], x1 = s.edges[p + 1];
        int l = 0;
        while (l < s.layers) {
            if (!member(s.index(l, p))) {
                ++l;
                continue;
            }
            // Extends the run over the member cells directly below in the same column; end is its
            // last layer.
            int end = l;
            while (end + 1 < s.layers && member(s.index(end + 1, p)))
                ++end;
            // The outline goes along the top, down the right side and back up the left, so a run
            // of two layers has six points. Below the first top only the bottoms are used, and the
            // first point is not repeated at the end.
            QList<QPointF> polygon{{x0, s.tops[s.index(l, p)]}, {x1, s.tops[s.index(l, p)]}};
            for (int k = l; k <= end; ++k)
                polygon.append({x1, s.bottoms[s.index(k, p)]});
            for (int k = end; k >= l; --k)
                polygon.append({x0, s.bottoms[s.index(k, p)]});
            polygons.append(polygon);
            // The search goes on below the run, so a column with a non-member layer in the middle
            // gives two polygons.
            l = end + 1;
        }
    }
    return polygons;
}

}  // namespace SectionGridGeometry
