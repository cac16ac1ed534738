#include "values/GuidKey.h"
#include "modpath/Particle.h"
#include "geometry/PlaneRotation.h"
#include "streams/ZModflowSFR2Cell.h"
#include "streams/ZModflowSFR2Segment.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

TEST(GuidKey, TwentyTwoUrlSafeCharactersAndFreshEachTime)
{
    const QRegularExpression alphabet(QStringLiteral("^[A-Za-z0-9_-]{22}$"));
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString key = createGuidKey();
        EXPECT_TRUE(alphabet.match(key).hasMatch()) << key.toStdString();
        seen.insert(key);
    }
    EXPECT_EQ(seen.size(), 200);
}

TEST(ValueTypes, ReachCellStartsWithFullSpeciesListsAndOneIdForBothKeys)
{
    const ZModflowSFR2Cell cell;
    ASSERT_EQ(cell.conc.size(), 100);
    ASSERT_EQ(cell.dispsf.size(), 100);
    ASSERT_EQ(cell.cinitsf.size(), 100);
    EXPECT_EQ(cell.conc.first(), -999999999.0);
    EXPECT_EQ(cell.dispsf.last(), 0.0);
    EXPECT_EQ(cell.m_id, cell.reach_id);
    EXPECT_EQ(cell.m_id.size(), 22);
    EXPECT_EQ(cell.DataVersion, 1.2);
    EXPECT_TRUE(cell.gageRecords.isEmpty());
    EXPECT_EQ(cell.observationPointName, "none");
    EXPECT_EQ(cell.weight, 1.0);
    EXPECT_NE(ZModflowSFR2Cell().m_id, cell.m_id);
}

TEST(ValueTypes, SegmentStartsWithEightZeroPairs)
{
    const ZModflowSFR2Segment segment;
    EXPECT_EQ(segment.m_DataVersion, "1.0");
    ASSERT_EQ(segment.eightpoint.size(), 8);
    for (const auto& pair : segment.eightpoint)
        EXPECT_EQ(pair, qMakePair(0.0, 0.0));
}

TEST(ValueTypes, CopyingKeepsIdsAndCellAuxFields)
{
    Particle particle;
    particle.tag = QStringLiteral("EndPoint");
    const Particle copy(particle);
    EXPECT_EQ(copy.m_id, particle.m_id);
    EXPECT_EQ(copy, particle);
    EXPECT_NE(Particle().m_id, particle.m_id);
    EXPECT_EQ(particle.gridcoord, ZPoint2D(-1e20, -1e20));
    EXPECT_EQ(particle.color, QColor(Qt::blue));

    ZModflowSFR2Cell cell;
    cell.auxValue2 = 4.5;
    cell.auxText = QStringLiteral("kept");
    ZModflowSFR2Cell assigned;
    assigned = cell;
    EXPECT_EQ(assigned.auxValue2, 4.5);
    EXPECT_EQ(assigned.auxText, "kept");
    EXPECT_EQ(assigned.reach_id, cell.reach_id);
}

TEST(PlaneRotation, RotatesAboutTheCentre)
{
    struct Case {
        double x, y, s, c, expectedX, expectedY;
    };
    const Case cases[] = {
        {12.0, 7.0, 0.0, 1.0, 12.0, 7.0},    // no turn
        {11.0, 5.0, 1.0, 0.0, 10.0, 6.0},    // quarter turn: (cx + 1, cy) -> (cx, cy + 1)
        {12.0, 5.0, 0.0, -1.0, 8.0, 5.0},    // half turn
    };
    for (const Case& c : cases) {
        double x = 0, y = 0;
        rotatePoint(c.x, c.y, 10.0, 5.0, c.s, c.c, x, y);
        EXPECT_DOUBLE_EQ(x, c.expectedX);
        EXPECT_DOUBLE_EQ(y, c.expectedY);
    }
}
