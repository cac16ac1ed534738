// Lines and polygons of a grid section in the section plane.
#include "core/model/SectionGridGeometry.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using namespace SectionGridGeometry;

// Layers of equal thickness below `top`, positions of width 10.
Section uniformSection(int layers, int positions, double top = 0.0, double thickness = 10.0)
{
    Section s;
    s.layers = layers;
    s.positions = positions;
    for (int p = 0; p <= positions; ++p)
        s.edges << 10.0 * p;
    for (int l = 0; l < layers; ++l)
        for (int p = 0; p < positions; ++p) {
            s.tops << top - thickness * l;
            s.bottoms << top - thickness * (l + 1);
        }
    return s;
}

int countVertical(const QList<Segment>& segments)
{
    int n = 0;
    for (const Segment& s : segments)
        n += s.x0 == s.x1 ? 1 : 0;
    return n;
}

bool hasSegment(const QList<Segment>& segments, double x0, double y0, double x1, double y1)
{
    for (const Segment& s : segments)
        if (s.x0 == x0 && s.y0 == y0 && s.x1 == x1 && s.y1 == y1)
            return true;
    return false;
}

TEST(SectionGridGeometryTest, AllCellsLines)
{
    const Section one = uniformSection(1, 3);
    const QList<Segment> lines = allCellLines(one);
    EXPECT_EQ(countVertical(lines), 4) << "N + 1 verticals";
    EXPECT_EQ(lines.size(), 4 + 3 + 3) << "a top and a bottom per cell";
    EXPECT_TRUE(hasSegment(lines, 0, 0, 0, -10));

    Section stacked = uniformSection(2, 1);
    EXPECT_EQ(allCellLines(stacked).size(), 2 + 3) << "the shared side once";
    stacked.tops[1] = -12;  // a gap between the cells
    EXPECT_EQ(allCellLines(stacked).size(), 2 + 4);
    stacked.bottoms[1] = -12;  // the lower cell has no thickness
    EXPECT_EQ(allCellLines(stacked).size(), 2 + 3);

    Section exaggerated = uniformSection(1, 3, 0.0, 50.0);  // elevations times 5, x unchanged
    EXPECT_TRUE(hasSegment(allCellLines(exaggerated), 30, 0, 30, -50));
    EXPECT_TRUE(allCellLines(Section()).isEmpty());
}

TEST(SectionGridGeometryTest, TestedCellLinesMergeRunsOfEqualElevation)
{
    Section s = uniformSection(1, 3);
    auto all = [](int) { return true; };
    QList<Segment> lines = testedCellLines(s, all);
    EXPECT_TRUE(hasSegment(lines, 0, 0, 30, 0)) << "one top line across the cells";
    EXPECT_TRUE(hasSegment(lines, 0, -10, 30, -10));
    EXPECT_EQ(lines.size(), 4 + 2);

    s.tops[2] = 2;  // a step
    lines = testedCellLines(s, all);
    EXPECT_TRUE(hasSegment(lines, 0, 0, 20, 0));
    EXPECT_TRUE(hasSegment(lines, 20, 2, 30, 2));

    auto middleOnly = [](int i) { return i == 1; };
    lines = testedCellLines(uniformSection(1, 3), middleOnly);
    EXPECT_EQ(countVertical(lines), 2);
    EXPECT_TRUE(hasSegment(lines, 10, 0, 20, 0));
}

TEST(SectionGridGeometryTest, PerimeterOutlinesRegionsOfMembers)
{
    // Two members side by side, the right one thicker: their shared side only where it sticks out.
    Section s = uniformSection(1, 2);
    s.bottoms[1] = -15;
    QList<Segment> lines = perimeter(s, [](int) { return true; });
    EXPECT_TRUE(hasSegment(lines, 10, -10, 10, -15));
    EXPECT_FALSE(hasSegment(lines, 10, 0, 10, -10));
    EXPECT_EQ(lines.size(), 2 + 2 + 2 + 1);

    // Vertically adjacent members that touch: no line between them; a gap: a line at each.
    Section column = uniformSection(2, 1);
    QList<Segment> outline = perimeter(column, [](int) { return true; });
    EXPECT_EQ(outline.size(), 2 + 2 + 2) << "each cell's outer sides, the top and the bottom";
    EXPECT_FALSE(hasSegment(outline, 0, -10, 10, -10));
    column.tops[1] = -11;
    outline = perimeter(column, [](int) { return true; });
    EXPECT_EQ(outline.size(), 2 + 2 + 4);
    EXPECT_TRUE(hasSegment(outline, 0, -10, 10, -10));
    EXPECT_TRUE(hasSegment(outline, 0, -11, 10, -11));
}

// tr2k_s3's IBOUND of layer 1, row 10 (the last line of the layer's array): the fixed-head cells
// of columns 4 to 7 make one outline of 10 segments in a row section.
TEST(SectionGridGeometryTest, FixedHeadOutlineOfTr2kS3Row10)
{
    const QString text = QString::fromLatin1(
        testsupport::readWholeFile(testsupport::fixturesDir() + "/mf2005/tr2k_s3/tr2k_s3.ba6"));
    const QStringList lines = text.split('\n');
    int header = -1;
    for (int i = 0; i < lines.size() && header < 0; ++i)
        if (lines[i].contains("IBOUND layer  1"))
            header = i;
    ASSERT_GE(header, 0);
    Section s = uniformSection(3, 10);
    QList<double> ibound;
    for (const QString& field : lines.value(header + 10).split(' ', Qt::SkipEmptyParts))
        ibound << field.toDouble();
    ASSERT_EQ(ibound.size(), 10);
    for (int i = 0; i < 20; ++i)
        ibound << 1;  // layers 2 and 3
    auto fixedHead = [&ibound](int i) { return ibound[i] < 0; };
    const QList<Segment> outline = perimeter(s, fixedHead);
    EXPECT_EQ(outline.size(), 10);
    EXPECT_TRUE(hasSegment(outline, 30, 0, 30, -10));
    EXPECT_TRUE(hasSegment(outline, 70, 0, 70, -10));
}

TEST(SectionGridGeometryTest, FilledRunsOneCellPolygonPerVerticalRun)
{
    const Section s = uniformSection(4, 2);
    // Position 0: layers 0-2 members; position 1: layers 0 and 2.
    auto member = [](int i) { return i == 0 || i == 2 || i == 4 || i == 1 || i == 5; };
    const QList<QList<QPointF>> polygons = filledRuns(s, member);
    ASSERT_EQ(polygons.size(), 3);
    EXPECT_EQ(polygons[0].size(), 8) << "three cells: top corners, three bottom right, three bottom left";
    EXPECT_EQ(polygons[0][0], QPointF(0, 0));
    EXPECT_EQ(polygons[0][4], QPointF(10, -30));
    EXPECT_EQ(polygons[0][7], QPointF(0, -10));
    EXPECT_EQ(polygons[1].size(), 4);
}

}  // namespace
