#include "core/contours/ContourLines.h"
#include "core/results/ModflowLayerRecordFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <QVector>
#include <QPointF>

#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A grid with node (i, j) at map point (i, j).
struct Grid
{
    int ncol, nrow;
    QVector<double> x, y, v;
};

Grid unitGrid(int ncol, int nrow, const QVector<double>& values)
{
    Grid g{ncol, nrow, {}, {}, values};
    for (int j = 0; j < nrow; ++j) {
        for (int i = 0; i < ncol; ++i) {
            g.x.append(i);
            g.y.append(j);
        }
    }
    return g;
}

ContourLevel level(double value, bool labelled = false, double spacing = 0.0, double height = 0.0)
{
    ContourLevel l;
    l.value = value;
    l.labelled = labelled;
    l.labelSpacing = spacing;
    l.labelHeight = height;
    return l;
}

QVector<ContourPolyline> trace(const Grid& g, const QVector<ContourLevel>& levels, int invert = 0)
{
    ContourLines lines(g.ncol, g.nrow, g.x, g.y, g.v, levels, 0, 0, invert);
    lines.CreateContours();
    return lines.polylines();
}

using Points = QVector<QPointF>;

Points pointsOf(const ContourPolyline& p)
{
    Points pts;
    for (int k = 0; k < p.x.size(); ++k)
        pts.append(QPointF(p.x[k], p.y[k]));
    return pts;
}

}  // namespace

TEST(ContourLines, OpenLineAcrossOneCellRunsBottomToTop)
{
    const auto lines = trace(unitGrid(2, 2, {0, 10, 0, 10}), {level(5)});
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(pointsOf(lines[0]), (Points{{0.5, 0}, {0.5, 1}}));
    EXPECT_EQ(lines[0].z, (QVector<double>{5, 5}));
}

TEST(ContourLines, LineThroughOnlyTopAndRightEdgesIsTraced)
{
    const auto lines = trace(unitGrid(2, 2, {0, 0, 0, 10}), {level(5)});
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(pointsOf(lines[0]), (Points{{1, 0.5}, {0.5, 1}}));
}

TEST(ContourLines, PeakGivesOneClosedLineOfFivePoints)
{
    const auto lines = trace(unitGrid(3, 3, {0, 0, 0, 0, 10, 0, 0, 0, 0}), {level(5)});
    ASSERT_EQ(lines.size(), 1);
    const Points pts = pointsOf(lines[0]);
    ASSERT_EQ(pts.size(), 5);
    EXPECT_EQ(pts.first(), pts.last());
    QSet<QPair<double, double>> distinct;
    for (const QPointF& p : pts)
        distinct.insert({p.x(), p.y()});
    EXPECT_EQ(distinct.size(), 4);
}

TEST(ContourLines, StartEdgeInsideLineGivesTwoHalvesWithOrientation)
{
    const Grid g = unitGrid(3, 3, {0, 0, 0, 0, 10, 0, 0, 10, 0});
    struct Case
    {
        int invert;
        bool leftHalf, rightHalf;
    };
    for (const Case& c : {Case{0, false, true}, Case{1, true, false}}) {
        const auto lines = trace(g, {level(5)}, c.invert);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(pointsOf(lines[0]), (Points{{1, 0.5}, {0.5, 1}, {0.5, 2}}));
        EXPECT_EQ(pointsOf(lines[1]), (Points{{1, 0.5}, {1.5, 1}, {1.5, 2}}));
        EXPECT_EQ(lines[0].orientation, c.leftHalf);
        EXPECT_EQ(lines[1].orientation, c.rightHalf);
    }
}

TEST(ContourLines, NodeOnLevelIsNudgedForLaterLevels)
{
    const Grid g = unitGrid(2, 2, {0, 5, 0, 10});
    ContourLines lines(g.ncol, g.nrow, g.x, g.y, g.v, {level(0), level(5), level(7)}, 0, 0, 0);
    lines.CreateContours();
    EXPECT_EQ(lines.values()[0], 1e-20);
    EXPECT_EQ(lines.values()[1], 5 + 5e-6);
    EXPECT_EQ(lines.values()[3], 10);
}

TEST(ContourLines, NoDataNodeCarriesNoLine)
{
    const double nd = 2e25;
    EXPECT_TRUE(trace(unitGrid(2, 2, {0, 0, 0, nd}), {level(5)}).isEmpty());
    EXPECT_TRUE(trace(unitGrid(2, 2, {0, 0, 0, std::nan("")}), {level(5)}).isEmpty());

    const auto lines = trace(unitGrid(3, 2, {0, 10, 10, 0, 10, nd}), {level(5)});
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(pointsOf(lines[0]), (Points{{0.5, 0}, {0.5, 1}}));
}

namespace {

// Every crossed edge of the grid must carry exactly one point of the traced lines.
void expectEveryCrossingTraced(int ncol, int nrow, QVector<double> values, const QVector<double>& levels)
{
    const Grid g = unitGrid(ncol, nrow, values);
    for (double L : levels) {
        for (double& v : values)  // the tracer moves nodes on the level just off it
            if (v == L)
                v = L + L * 1e-6;
        QSet<QPair<double, double>> expected;
        auto addCrossing = [&](int a, int b) {
            const double va = values[a], vb = values[b];
            if ((va > L) == (vb > L))
                return;
            const double t = std::fabs(L - va) / std::fabs(vb - va);
            expected.insert({g.x[a] + t * (g.x[b] - g.x[a]), g.y[a] + t * (g.y[b] - g.y[a])});
        };
        for (int j = 0; j < nrow; ++j) {
            for (int i = 0; i < ncol; ++i) {
                if (i < ncol - 1)
                    addCrossing(i + j * ncol, i + 1 + j * ncol);
                if (j < nrow - 1)
                    addCrossing(i + j * ncol, i + (j + 1) * ncol);
            }
        }
        QSet<QPair<double, double>> found;
        for (const ContourPolyline& p : trace(g, {level(L)}))
            for (int k = 0; k < p.x.size(); ++k)
                found.insert({p.x[k], p.y[k]});
        EXPECT_EQ(found, expected) << "level " << L;
    }
}

}  // namespace

TEST(ContourLines, EveryCrossedEdgeGetsExactlyOnePoint)
{
    // A wavy surface with saddles, peaks and lines leaving through every border, large enough
    // to span several of the tracer's value-range blocks, with a few nodes on a level.
    const int ncol = 70, nrow = 45;
    QVector<double> wavy;
    for (int j = 0; j < nrow; ++j)
        for (int i = 0; i < ncol; ++i)
            wavy.append(std::sin(i * 0.3) * std::cos(j * 0.37) * 10 + i * 0.05);
    wavy[33 + 32 * ncol] = 3.3;
    wavy[64 + 40 * ncol] = 0.7;
    expectEveryCrossingTraced(ncol, nrow, wavy, {-6.3, -2.1, 0.7, 3.3, 8.1});

    // A narrow ridge along one column, then along one row, on the first node of a block.
    QVector<double> column, row;
    for (int j = 0; j < 20; ++j)
        for (int i = 0; i < 40; ++i)
            column.append(i == 32 ? 10 : 0);
    for (int j = 0; j < 40; ++j)
        for (int i = 0; i < 20; ++i)
            row.append(j == 32 ? 10 : 0);
    expectEveryCrossingTraced(40, 20, column, {5});
    expectEveryCrossingTraced(20, 40, row, {5});
}

namespace {

// One straight or bent contour along y = 0: bottom row -1, top row +1, level 0.
ContourLines labelledLine(const QVector<double>& xs, const QVector<double>& ysShift, double spacing,
                          int format = 0)
{
    QVector<double> x, y, v;
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < xs.size(); ++i) {
            x.append(xs[i]);
            y.append(ysShift[i] + (j == 0 ? -1 : 1));
            v.append(j == 0 ? -1 : 1);
        }
    }
    return ContourLines(xs.size(), 2, x, y, v, {level(0, true, spacing, 2)}, format, 0, 0);
}

QVector<QPair<double, double>> spans(const QVector<ContourPolyline>& pieces)
{
    QVector<QPair<double, double>> result;
    for (const ContourPolyline& p : pieces)
        result.append({p.x.first(), p.x.last()});
    return result;
}

}  // namespace

// Spacing 40 on a line of 100: the labels (1.5 long) keep half a spacing off both ends, one at
// 20 and one ending at 80, the line cut around them.
TEST(ContourLines, LabelsCutGapsAlongStraightLine)
{
    ContourLines lines = labelledLine({0, 100}, {0, 0}, 40);
    lines.CreateContours();
    ASSERT_EQ(lines.labels().size(), 2);
    const ContourLabel& a = lines.labels()[0];
    const ContourLabel& b = lines.labels()[1];
    EXPECT_DOUBLE_EQ(a.startX, 20);
    EXPECT_DOUBLE_EQ(a.endX, 21.5);
    EXPECT_DOUBLE_EQ(b.startX, 78.5);
    EXPECT_DOUBLE_EQ(b.endX, 80);
    EXPECT_EQ(a.angle, 0);
    EXPECT_EQ(b.angle, 0);
    EXPECT_EQ(a.height, 2);
    const auto s = spans(lines.polylines());
    ASSERT_EQ(s.size(), 3);
    EXPECT_DOUBLE_EQ(s[0].first, 0);
    EXPECT_DOUBLE_EQ(s[0].second, 20);
    EXPECT_DOUBLE_EQ(s[1].first, 21.5);
    EXPECT_DOUBLE_EQ(s[1].second, 78.5);
    EXPECT_DOUBLE_EQ(s[2].first, 80);
    EXPECT_DOUBLE_EQ(s[2].second, 100);
}

// Lines that run from one edge of the map to the other: whatever their length against the
// spacing, their labels (1.5 long) keep half a spacing off both ends, the labels and not only
// their middles, at least a spacing apart and spread evenly from one margin to the other; a line
// too short for both margins carries one label in its middle, one shorter than half a spacing none.
TEST(ContourLines, LabelsKeepOffBothEndsOfTheLine)
{
    struct Case
    {
        double length, spacing;
        int labels;
    };
    const Case cases[] = {{100, 40, 2},   {100, 30, 3},      {100, 60, 1},     {100, 99, 1}, {100, 160, 1},
                          {70, 40, 1},    {1000, 111.8, 8},  {1000, 100, 9},   {100, 210, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " / " << c.spacing);
        ContourLines lines = labelledLine({0, c.length}, {0, 0}, c.spacing);
        lines.CreateContours();
        const QVector<ContourLabel>& labels = lines.labels();
        ASSERT_EQ(labels.size(), c.labels);
        if (labels.isEmpty())
            continue;
        EXPECT_NEAR(labels.first().startX, c.length - labels.last().endX, 1e-9) << "as far from one end as the other";
        if (labels.size() == 1) {
            EXPECT_NEAR((labels[0].startX + labels[0].endX) / 2, c.length / 2, 1e-9);
            continue;
        }
        EXPECT_NEAR(labels.first().startX, c.spacing / 2, 1e-9);
        const double step = labels[1].startX - labels[0].startX;
        EXPECT_GE(step, c.spacing);
        for (int i = 1; i < labels.size(); ++i)
            EXPECT_NEAR(labels[i].startX - labels[i - 1].startX, step, 1e-9) << "label " << i;
    }
}

// tr2k_s3's land subsidence at the end of the run, 0.71 to 2.02, contoured at ten equal steps
// as the map's default levels are, with the map's own label size and spacing (0.5 % and 5 % of
// the grid's diagonal): lines run to the left and right edges of the map, 9 km apart between the
// first and last cell centres, and no label reaches within half a spacing (along its line) of
// where its line meets the edge, nor much less measured straight (a line may bend there).
TEST(ContourLines, SubsidenceLabelsKeepOffBothEdgesOfTheMap)
{
    const int ncol = 10, nrow = 10;
    ModflowLayerRecordFile file(testsupport::fixturesDir() + "/mf2005/tr2k_s3/tr2k_s3.sbs", ncol, nrow);
    qint64 last = -1;
    ASSERT_TRUE(file.scan([&last](qint64 offset, const ModflowLayerRecordFile::Header&) { last = offset; }));
    ASSERT_GE(last, 0);
    float values[ncol * nrow];
    ASSERT_TRUE(file.readValues(last, values));
    // Columns of 1000 m, rows of 2000 m; node (i, j) at cell centre (i, j) from the lower left.
    QVector<double> x, y, z;
    for (int j = 0; j < nrow; ++j)
        for (int i = 0; i < ncol; ++i) {
            x.append(500.0 + 1000.0 * i);
            y.append(1000.0 + 2000.0 * j);
            z.append(values[i + (nrow - 1 - j) * ncol]);
        }
    const double diagonal = std::hypot(10000.0, 20000.0), spacing = 0.05 * diagonal;
    QVector<ContourLevel> levels;
    const auto [lowest, highest] = std::minmax_element(z.begin(), z.end());
    for (int step = 1; step < 10; ++step)
        levels.append(level(*lowest + step * (*highest - *lowest) / 10, true, spacing, 0.005 * diagonal));
    ContourLines lines(ncol, nrow, x, y, z, levels, 0, 2, 0);
    lines.CreateContours();
    ASSERT_GE(lines.labels().size(), 9) << "labels on every line";
    // Where the lines meet the edges of the map (the outer cell centres).
    QVector<QPointF> atEdges;
    for (const ContourPolyline& piece : lines.polylines())
        for (const QPointF end : {QPointF(piece.x.first(), piece.y.first()), QPointF(piece.x.last(), piece.y.last())})
            if (std::abs(end.x() - 500) < 1e-6 || std::abs(end.x() - 9500) < 1e-6 || std::abs(end.y() - 1000) < 1e-6
                || std::abs(end.y() - 19000) < 1e-6)
                atEdges << end;
    ASSERT_GE(atEdges.size(), 12) << "lines that cross the map";
    for (const ContourLabel& label : lines.labels()) {
        double nearest = std::numeric_limits<double>::max();
        for (const QPointF& edge : atEdges)
            for (const QPointF end : {QPointF(label.startX, label.startY), QPointF(label.endX, label.endY)})
                nearest = std::min(nearest, std::hypot(end.x() - edge.x(), end.y() - edge.y()));
        EXPECT_GE(nearest, 0.45 * spacing) << label.value << " at " << label.startX << ", " << label.startY;
    }
}

TEST(ContourLines, ShortLineStaysWholeWithoutLabel)
{
    ContourLines lines = labelledLine({0, 100}, {0, 0}, 300);
    lines.CreateContours();
    EXPECT_TRUE(lines.labels().isEmpty());
    ASSERT_EQ(lines.polylines().size(), 1);
    EXPECT_EQ(lines.polylines()[0].x, (QVector<double>{0, 100}));
}

TEST(ContourLines, LabelSpanningBendMovesToNextVertex)
{
    // Line (0,0) -> (50,0) -> (85,35), 99.5 long: its one label, from 49 to 50.5, would bend by
    // 45 degrees.
    ContourLines lines = labelledLine({0, 50, 85}, {0, 0, 35}, 98);
    lines.CreateContours();
    ASSERT_EQ(lines.labels().size(), 1);
    const ContourLabel& label = lines.labels()[0];
    EXPECT_DOUBLE_EQ(label.startX, 50);
    EXPECT_DOUBLE_EQ(label.startY, 0);
    EXPECT_NEAR(label.angle, 45, 1e-9);
    EXPECT_NEAR(std::hypot(label.endX - 50, label.endY), 1.5, 1e-9);
}

TEST(ContourLines, LabelTextFollowsFormat)
{
    struct Case
    {
        int format, precision;
        double value;
        const char* text;
    };
    const Case cases[] = {{0, 2, 12.5, "12.50"}, {1, 1, 1250, "1.3E+03"}, {2, 3, 0.5, "0.5"},
                          {3, 2, 12.5, ""}};
    for (const Case& c : cases) {
        ContourLines lines(2, 2, {0, 1, 0, 1}, {0, 0, 1, 1}, {0, 0, 0, 0}, {}, c.format,
                           c.precision, 0);
        EXPECT_EQ(lines.labelText(c.value), QString(c.text)) << c.format;
    }
    ContourLines unknown = labelledLine({0, 100}, {0, 0}, 50, 7);
    unknown.CreateContours();
    ASSERT_EQ(unknown.labels().size(), 2);
    EXPECT_EQ(unknown.labels()[0].startX, unknown.labels()[0].endX);
}
