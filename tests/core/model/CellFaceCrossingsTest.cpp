// The faces a drawn line crosses on a grid: a table of lines over a 4 x 3 grid of unit cells
// (straight, diagonal, through nodes and centres, along an edge, outside, doubling back), then
// every line between the grid's half-cell points, where each gives one connected wall that parts
// the cells on its two sides and nothing else.
#include "core/model/CellFaceCrossings.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QVector>
#include <QStringList>

#include <cmath>
#include <functional>

namespace {

using Face = CellFaceCrossings::Face;

const QList<double> kColumnEdges{0, 1, 2, 3, 4};
const QList<double> kRowEdges{0, 1, 2, 3};

// "row,column,R" for the face toward the next column, "row,column,F" toward the next row.
QString text(const Face& f)
{
    return QStringLiteral("%1,%2,%3").arg(f.row).arg(f.column).arg(f.nextColumn ? 'R' : 'F');
}

QStringList texts(const QList<Face>& faces)
{
    QStringList list;
    for (const Face& f : faces)
        list << text(f);
    return list;
}

// The two grid nodes (column, row of the node) a face runs between.
QList<QPair<int, int>> nodesOf(const Face& f)
{
    if (f.nextColumn)
        return {{f.column + 1, f.row}, {f.column + 1, f.row + 1}};
    return {{f.column, f.row + 1}, {f.column + 1, f.row + 1}};
}

bool shareANode(const Face& a, const Face& b)
{
    for (const auto& node : nodesOf(a))
        if (nodesOf(b).contains(node))
            return true;
    return false;
}

TEST(CellFaceCrossings, TheFacesOfEachLineInOrder)
{
    struct Case
    {
        const char* what;
        QList<ZPoint2D> line;
        QStringList faces;
    };
    const Case cases[] = {
        {"along the edge between columns 1 and 2, from beyond the grid to beyond it",
         {{2, -1}, {2, 4}}, {"0,1,R", "1,1,R", "2,1,R"}},
        {"across row 1 near its top: the edge above it", {{-1, 1.2}, {5, 1.2}}, {"0,0,F", "0,1,F", "0,2,F", "0,3,F"}},
        {"along row 1's centres: the edge below them", {{-1, 1.5}, {5, 1.5}}, {"1,0,F", "1,1,F", "1,2,F", "1,3,F"}},
        {"the same line drawn the other way", {{5, 1.5}, {-1, 1.5}}, {"1,3,F", "1,2,F", "1,1,F", "1,0,F"}},
        {"diagonal through nodes and centres: a staircase", {{0, 0}, {3, 3}},
         {"0,0,R", "0,1,F", "1,1,R", "1,2,F", "2,2,R"}},
        {"the diagonal drawn back", {{3, 3}, {0, 0}}, {"2,2,R", "1,2,F", "1,1,R", "0,1,F", "0,0,R"}},
        {"through the node (2, 1) at half a slope", {{0, 0}, {4, 2}},
         {"0,0,R", "0,1,F", "0,2,F", "1,2,R", "1,3,F"}},
        {"ends inside the grid: only the faces it reaches", {{2.2, -1}, {2.2, 1.4}}, {"0,1,R"}},
        {"a turn at an edge", {{2, -1}, {2, 1.2}, {5, 1.2}}, {"0,1,R", "0,2,F", "0,3,F"}},
        {"doubling back over its own faces", {{2, -1}, {2, 2.2}, {2.1, -1}}, {"0,1,R", "1,1,R"}},
        {"wholly outside the grid", {{-3, -1}, {6, -1}, {6, 5}}, {}},
        {"between the outer centres and the grid's edge", {{0.2, -1}, {0.2, 4}}, {}},
        {"a single point", {{1.5, 1.5}}, {}},
    };
    const CellFaceCrossings crossings(kColumnEdges, kRowEdges);
    for (const Case& c : cases)
        EXPECT_EQ(texts(crossings.along(c.line)), c.faces) << c.what;
}

TEST(CellFaceCrossings, FacesTellWhichSegmentCrossedThemFirst)
{
    QList<int> segments;
    const QList<Face> faces =
        CellFaceCrossings(kColumnEdges, kRowEdges).along({{2, -1}, {2, 1.2}, {5, 1.2}, {5, 2.4}, {-1, 2.4}}, &segments);
    EXPECT_EQ(texts(faces), QStringList({"0,1,R", "0,2,F", "0,3,F", "1,3,F", "1,2,F", "1,1,F", "1,0,F"}));
    EXPECT_EQ(segments, QList<int>({0, 1, 1, 3, 3, 3, 3}));
}

// Uneven widths put the centres off the unit lattice: column centres 0.5, 2, 3.5, row centres 1, 2.5.
TEST(CellFaceCrossings, UnevenWidthsCrossAtTheirOwnCentres)
{
    const CellFaceCrossings crossings({0, 1, 3, 4}, {0, 2, 3});
    EXPECT_EQ(texts(crossings.along({{1.2, -1}, {1.2, 4}})), QStringList({"0,0,R", "1,0,R"}));
    EXPECT_EQ(texts(crossings.along({{0, 0}, {4, 3}})), QStringList({"0,0,R", "0,1,F", "1,1,R"}));
}

// Every straight line through two of the grid's half-cell points, drawn well beyond the grid:
// consecutive faces share a node, no face comes twice, and the faces part the cells exactly
// where their centres lie on the two sides of the line.
TEST(CellFaceCrossings, EveryLineOfHalfCellPointsGivesOneWallThatPartsItsTwoSides)
{
    const CellFaceCrossings crossings(kColumnEdges, kRowEdges);
    QList<ZPoint2D> points;
    for (double x = 0; x <= 4; x += 0.5)
        for (double y = 0; y <= 3; y += 0.5)
            points.append({x, y});
    for (const ZPoint2D& p : points)
        for (const ZPoint2D& q : points) {
            if (p.x == q.x && p.y == q.y)
                continue;
            const double dx = q.x - p.x, dy = q.y - p.y;
            const QList<ZPoint2D> line{{p.x - 10 * dx, p.y - 10 * dy}, {q.x + 10 * dx, q.y + 10 * dy}};
            const QList<Face> faces = crossings.along(line);
            const QString what = QStringLiteral("(%1, %2) to (%3, %4)").arg(p.x).arg(p.y).arg(q.x).arg(q.y);
            QSet<QString> seen;
            for (int i = 0; i < faces.size(); ++i) {
                EXPECT_FALSE(seen.contains(text(faces.at(i)))) << what.toStdString() << " " << text(faces.at(i)).toStdString();
                seen.insert(text(faces.at(i)));
                if (i > 0) {
                    EXPECT_TRUE(shareANode(faces.at(i - 1), faces.at(i))) << what.toStdString();
                }
            }
            // The side of a cell centre: +1 left of the line, -1 right, 0 on it.
            auto side = [&](int row, int column) {
                const double cross = dx * (row + 0.5 - p.y) - dy * (column + 0.5 - p.x);
                return cross > 0 ? 1 : cross < 0 ? -1 : 0;
            };
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 4; ++column) {
                    const std::pair<int, int> neighbours[] = {{row, column + 1}, {row + 1, column}};
                    for (const auto& [r, c] : neighbours) {
                        if (r >= 3 || c >= 4)
                            continue;
                        const bool barrier = seen.contains(text({row, column, c != column}));
                        const int a = side(row, column), b = side(r, c);
                        if (a != 0 && b != 0) {
                            EXPECT_EQ(barrier, a != b) << what.toStdString() << " cells " << row << "," << column
                                                       << " and " << r << "," << c;
                        }
                    }
                }
            // Cells on the line itself join one side or the other, never both.
            QVector<int> component(12);
            std::function<int(int)> root = [&](int i) { return component[i] == i ? i : component[i] = root(component[i]); };
            for (int i = 0; i < 12; ++i)
                component[i] = i;
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 4; ++column) {
                    if (column + 1 < 4 && !seen.contains(text({row, column, true})))
                        component[root(row * 4 + column)] = root(row * 4 + column + 1);
                    if (row + 1 < 3 && !seen.contains(text({row, column, false})))
                        component[root(row * 4 + column)] = root((row + 1) * 4 + column);
                }
            QSet<int> left, right;
            for (int i = 0; i < 12; ++i) {
                const int s = side(i / 4, i % 4);
                if (s != 0)
                    (s > 0 ? left : right).insert(root(i));
            }
            EXPECT_FALSE(left.intersects(right)) << what.toStdString();
        }
}

}  // namespace
