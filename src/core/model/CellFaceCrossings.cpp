#include "core/model/CellFaceCrossings.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace {

QList<double> centresOf(const QList<double>& edges)
{
    QList<double> centres;
    for (int i = 0; i + 1 < edges.size(); ++i)
        centres.append((edges.at(i) + edges.at(i + 1)) / 2.0);
    return centres;
}

}  // namespace

CellFaceCrossings::CellFaceCrossings(const QList<double>& columnEdges, const QList<double>& rowEdges)
    : m_columnCentres(centresOf(columnEdges)), m_rowCentres(centresOf(rowEdges))
{
}

int CellFaceCrossings::bandBetween(const QList<double>& centres, double v, bool greaterOnTie)
{
    const auto upper = greaterOnTie ? std::upper_bound(centres.begin(), centres.end(), v)
                                  : std::lower_bound(centres.begin(), centres.end(), v);
    const int i = int(upper - centres.begin()) - 1;
    return i >= 0 && i + 1 < centres.size() ? i : -1;
}

// The line is moved by (e, e * e) for an infinitesimal e: a point on a line of centres lies
// beyond it (right of a column's centres, below a row's), a crossing of a column's centres moves
// by -e * dy / dx down and one of a row's centres by +e to the right. The crossing's place is
// multiplied out before the division, so that a line through a centre meets it exactly.
QList<CellFaceCrossings::Crossing> CellFaceCrossings::segmentCrossings(const ZPoint2D& a, const ZPoint2D& b) const
{
    QList<Crossing> crossings;
    const double dx = b.x - a.x, dy = b.y - a.y;
    for (int column = 0; column < m_columnCentres.size(); ++column) {
        const double x = m_columnCentres.at(column);
        if ((a.x >= x) == (b.x >= x))
            continue;
        const double t = (x - a.x) / dx;
        const bool movedUp = dx * dy > 0.0;
        const int row = bandBetween(m_rowCentres, a.y + (x - a.x) * dy / dx, !movedUp);
        if (row >= 0)
            crossings.append({t, {row, column, false}});
    }
    for (int row = 0; row < m_rowCentres.size(); ++row) {
        const double y = m_rowCentres.at(row);
        if ((a.y >= y) == (b.y >= y))
            continue;
        const double t = (y - a.y) / dy;
        const int column = bandBetween(m_columnCentres, a.x + (y - a.y) * dx / dy, true);
        if (column >= 0)
            crossings.append({t, {row, column, true}});
    }
    // Through a centre both crossings fall at one t; the step right reaches a column's centres
    // (whose crossings give faces toward the next row) first when the segment runs right, last
    // when it runs left.
    const auto tieRank = [dx](const Crossing& c) { return !c.face.nextColumn == (dx > 0.0) ? 0 : 1; };
    std::stable_sort(crossings.begin(), crossings.end(), [&tieRank](const Crossing& p, const Crossing& q) {
        return p.t != q.t ? p.t < q.t : tieRank(p) < tieRank(q);
    });
    return crossings;
}

QList<CellFaceCrossings::Face> CellFaceCrossings::along(const QList<ZPoint2D>& line, QList<int>* segmentOfFace) const
{
    QList<Face> faces;
    std::set<std::tuple<int, int, bool>> seen;
    for (int segment = 0; segment + 1 < line.size(); ++segment)
        for (const Crossing& crossing : segmentCrossings(line.at(segment), line.at(segment + 1))) {
            const Face& f = crossing.face;
            if (!seen.insert({f.row, f.column, f.nextColumn}).second)
                continue;
            faces.append(f);
            if (segmentOfFace)
                segmentOfFace->append(segment);
        }
    return faces;
}
