/*
 * Checks loading and text layout of a bitmap font described by an XML file. Each test writes a
 * small font file to a temporary directory, constructs a ZBitmapFont on its path and reads the
 * resulting fields, quads and widths. The constructor already loads the file, while loadFont is
 * called again where its result matters. Layout is tested with the pair "AV", whose metrics are
 * small enough to follow by hand.
 */
#include "core/display/ZBitmapFont.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>

namespace {

// The scale attributes come in as one piece of text so that a test can set one to zero or drop it.
// The multi-argument arg call fills all places in one pass, so a percent sign inside an argument
// would not be replaced again.
QString fontXml(const QString& root, const QString& scale, const QString& chars, const QString& kernings)
{
    return QString("<?xml version=\"1.0\"?>\n<%1><info face=\"x\" size=\"23\"/>"
                   "<common lineHeight=\"28\" base=\"22\" %2 pages=\"1\"/>"
                   "<chars count=\"9\">%3</chars><kernings>%4</kernings></%1>")
        .arg(root, scale, chars, kernings);
}

// Ids 65, 86 and 32 are 'A', 'V' and the space. Id 255 is the last that fits in one byte, while
// 300 and -5 lie outside that range and must not upset the load.
const char* kChars =
    "<char id=\"65\" x=\"10\" y=\"20\" width=\"8\" height=\"12\" xoffset=\"1\" yoffset=\"3\" xadvance=\"9\" page=\"0\"/>"
    "<char id=\"86\" x=\"30\" y=\"4\" width=\"7\" height=\"12\" xoffset=\"0\" yoffset=\"3\" xadvance=\"8\" page=\"0\"/>"
    "<char id=\"32\" x=\"0\" y=\"0\" width=\"0\" height=\"0\" xoffset=\"0\" yoffset=\"0\" xadvance=\"5\" page=\"0\"/>"
    "<char id=\"255\" x=\"1\" y=\"1\" width=\"2\" height=\"2\" xoffset=\"0\" yoffset=\"0\" xadvance=\"7\" page=\"0\"/>"
    "<char id=\"300\" x=\"1\" y=\"1\" width=\"2\" height=\"2\" xoffset=\"0\" yoffset=\"0\" xadvance=\"7\" page=\"0\"/>"
    "<char id=\"-5\" x=\"1\" y=\"1\" width=\"2\" height=\"2\" xoffset=\"0\" yoffset=\"0\" xadvance=\"7\" page=\"0\"/>";

class BitmapFontTest : public ::testing::Test
{
protected:
    QString write(const QString& xml)
    {
        // The counter gives each call its own file name, so two fonts in one test do not overwrite
        // each other.
        const QString path = dir.filePath(QString("font%1.fnt").arg(++count));
        EXPECT_TRUE(testsupport::writeWholeFile(path, xml.toUtf8()));
        return path;
    }
    QTemporaryDir dir;
    int count = 0;
};

TEST_F(BitmapFontTest, QuadsCarryAtlasRectanglesAndPenAdvance)
{
    ZBitmapFont font(write(fontXml("font", "scaleW=\"128\" scaleH=\"64\"", kChars, "")));
    ASSERT_EQ(font.scaleW, 128);
    EXPECT_EQ(font.lineHeight, 28);
    EXPECT_EQ(font.glyphs[255].xadvance, 7);
    const QList<GlyphVertex> quads = font.getTextQuads("AV");
    // Four corners for each of two glyphs. Corner 0 is the glyph's top left and corner 2 the
    // opposite one, so A's u runs from 10/128 to (10 + 8)/128. The v axis is flipped: the top is 1
    // - 20/64 = 0.6875 and the bottom 1 - 32/64 = 0.5.
    ASSERT_EQ(quads.size(), 8);
    EXPECT_DOUBLE_EQ(quads[0].u, 10.0 / 128);
    EXPECT_DOUBLE_EQ(quads[0].v, 1 - 20.0 / 64);
    EXPECT_DOUBLE_EQ(quads[2].u, 18.0 / 128);
    EXPECT_DOUBLE_EQ(quads[2].v, 1 - 32.0 / 64);
    EXPECT_EQ(quads[0].x, 1);
    EXPECT_EQ(quads[0].y, 3);
    // The yoffset of 3 plus the height of 12.
    EXPECT_EQ(quads[2].y, 15);
    EXPECT_EQ(quads[4].x, 9);  // the pen after A
    // The width ends at the right edge of the last drawn glyph, 9 + 7 = 16, and not at the pen,
    // which would be 9 + 8 = 17. Spaces alone therefore measure 0, although each has an advance of
    // 5.
    EXPECT_EQ(font.getTextWidth("AV"), 16);
    EXPECT_EQ(font.getTextWidth(""), 0);
    EXPECT_EQ(font.getTextWidth("   "), 0);
    // Characters above 127 draw nothing and do not move the pen.
    EXPECT_EQ(font.getTextQuads(QString::fromUtf8("A\xc3\xa9V")).size(), 8);
    EXPECT_EQ(font.getTextWidth(QString::fromUtf8("A\xc3\xa9V")), 16);
}

TEST_F(BitmapFontTest, KerningShiftsOnlyItsGlyphAndLaterPairsReplaceEarlier)
{
    // The same pair is given twice, and the later amount of -2 must win.
    const QString kern = "<kerning first=\"65\" second=\"86\" amount=\"-5\"/>"
                         "<kerning first=\"65\" second=\"86\" amount=\"-2\"/>";
    ZBitmapFont plain(write(fontXml("font", "scaleW=\"128\" scaleH=\"64\"", kChars, "")));
    ZBitmapFont kerned(write(fontXml("font", "scaleW=\"128\" scaleH=\"64\"", kChars, kern)));
    ASSERT_EQ(kerned.kerning.size(), 1);
    // V moves from 9 to 7 and the width from 16 to 14. In "AVA" the third glyph stands at 9 + 8 +
    // 1 = 18 in both fonts.
    EXPECT_EQ(kerned.getTextQuads("AV")[4].x, plain.getTextQuads("AV")[4].x - 2);
    EXPECT_EQ(kerned.getTextWidth("AV"), plain.getTextWidth("AV") - 2);
    // The pen is not moved by the kerning: a third glyph lands at the same place.
    EXPECT_EQ(kerned.getTextQuads("AVA")[8].x, plain.getTextQuads("AVA")[8].x);
}

TEST_F(BitmapFontTest, RefusedFilesLeaveAnEmptyFont)
{
    struct Case
    {
        const char* what;
        QString xml;
    };
    const Case cases[] = {
        {"wrong document element", fontXml("typeface", "scaleW=\"128\" scaleH=\"64\"", kChars, "")},
        {"zero atlas width", fontXml("font", "scaleW=\"0\" scaleH=\"64\"", kChars, "")},
        {"no atlas height", fontXml("font", "scaleW=\"128\"", kChars, "")},
        {"not XML", "<font><common"},
    };
    for (const Case& c : cases) {
        ZBitmapFont font(write(c.xml));
        EXPECT_FALSE(font.loadFont()) << c.what;
        EXPECT_EQ(font.glyphs[65].xadvance, 0) << c.what;
        EXPECT_EQ(font.getTextWidth("AV"), 0) << c.what;
        // No quads at all would pass too. What must not appear is infinity or NaN, which a
        // division by an atlas size of 0 would give.
        for (const GlyphVertex& v : font.getTextQuads("AV"))
            EXPECT_TRUE(std::isfinite(v.u) && std::isfinite(v.v)) << c.what;
    }
    ZBitmapFont missing(dir.filePath("none.fnt"));
    EXPECT_FALSE(missing.loadFont());
    EXPECT_TRUE(ZBitmapFont::fontPath("calibri", 23).endsWith("/Fonts/calibri23.fnt"));
}

}  // namespace
