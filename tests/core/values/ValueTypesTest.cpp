#include "core/values/GuidKey.h"
#include "core/modpath/Particle.h"
#include "core/geometry/PlaneRotation.h"
#include "core/streams/ZModflowSFR2Cell.h"
#include "core/streams/ZModflowSFR2Segment.h"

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

// A key is the URL-safe base64 of a random UUID's bytes: decoded, every key gives back 16 bytes
// with the version (4) and variant (binary 10) bits, whose own encoding is the key again, and
// over many keys every character of the alphabet occurs in the first 21 places while the last
// one, holding the 16th byte's last two bits, is one of the four characters it can be.
TEST(GuidKey, KeysAreTheBase64OfARandomUuid)
{
    QSet<QChar> leading, last;
    for (int i = 0; i < 2000; ++i) {
        const QString key = createGuidKey();
        const QByteArray bytes = QByteArray::fromBase64(key.toLatin1(), QByteArray::Base64UrlEncoding);
        ASSERT_EQ(bytes.size(), 16) << key.toStdString();
        EXPECT_EQ(uchar(bytes.at(6)) >> 4, 4) << key.toStdString();
        EXPECT_EQ(uchar(bytes.at(8)) >> 6, 2) << key.toStdString();
        EXPECT_EQ(QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding).left(22)), key);
        for (int at = 0; at < 21; ++at)
            leading.insert(key.at(at));
        last.insert(key.at(21));
    }
    EXPECT_EQ(leading.size(), 64);
    EXPECT_EQ(last, (QSet<QChar>{QLatin1Char('A'), QLatin1Char('Q'), QLatin1Char('g'), QLatin1Char('w')}));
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
