/*
 * Checks the vector font by calling getCharacterStrokes for single characters and getTextStrokes
 * for whole strings. The character call draws at a pen position it receives by reference and moves
 * that pen on. The text call starts at the origin and treats some backslash pairs as line moves.
 * Expected text strokes are therefore built from single glyphs placed by hand and compared within
 * a small tolerance.
 */
#include "core/display/StrokeFont.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// The pen is passed on from by-value parameters, so the advance is lost and the caller's
// coordinates stay as they were.
QVector<Stroke> glyphAt(char code, double x, double y)
{
    return getCharacterStrokes(code, x, y);
}

// Point order counts as well as position. The 1e-12 tolerance absorbs rounding, since a text pen
// is the sum of several advances while the expected one is written directly.
bool sameStrokes(const QVector<Stroke>& a, const QVector<Stroke>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].x.size() != b[i].x.size())
            return false;
        for (int k = 0; k < a[i].x.size(); ++k)
            if (std::abs(a[i].x[k] - b[i].x[k]) > 1e-12 || std::abs(a[i].y[k] - b[i].y[k]) > 1e-12)
                return false;
    }
    return true;
}

QVector<Stroke> concat(const QVector<Stroke>& a, const QVector<Stroke>& b)
{
    return a + b;
}

}  // namespace

TEST(StrokeFont, AdvancesAndFallbackBox)
{
    struct Case
    {
        char code;
        double advance;
    };
    const Case cases[] = {{' ', 0.32}, {'N', 0.77}, {'O', 0.77}, {'R', 0.77}, {'T', 0.78}, {'U', 0.78},
                          {'V', 0.76}, {'W', 0.76}, {'a', 0.75}, {'+', 0.75}, {'\xe9', 0.75}, {'\x7f', 0.75}};
    for (const Case& c : cases) {
        // Starting away from the origin shows that the advance is added to x and does not replace
        // it: for 'N', 2 becomes 2.77. The pen's y must not move.
        double x = 2, y = 3;
        getCharacterStrokes(c.code, x, y);
        EXPECT_DOUBLE_EQ(x, 2 + c.advance) << int(c.code);
        EXPECT_EQ(y, 3);
    }
    const QVector<Stroke> box = getTextStrokes(QString::fromUtf8("\xc3\xa9"));
    ASSERT_EQ(box.size(), 1);
    EXPECT_EQ(box[0].x, (QVector<double>{0.05, 0.65, 0.65, 0.05, 0.05}));
    EXPECT_EQ(box[0].y, (QVector<double>{0.8, 0.8, 0, 0, 0.8}));
    // A character without a Latin-1 code also draws the box.
    EXPECT_TRUE(sameStrokes(getTextStrokes(QString::fromUtf8("\xe2\x82\xac")), box));
}

TEST(StrokeFont, NumbersReadAsLongestPrefix)
{
    const QVector<Stroke> plus = glyphAt('+', 0, 0);
    ASSERT_EQ(plus.size(), 2);
    EXPECT_DOUBLE_EQ(plus[1].y[1], 0.0726);
    const QVector<Stroke> dot = glyphAt('.', 0, 0);
    ASSERT_EQ(dot.size(), 1);
    ASSERT_EQ(dot[0].x.size(), 13);
    EXPECT_DOUBLE_EQ(dot[0].y[5], 0.00759215);
    const QVector<Stroke> tilde = glyphAt('~', 0, 0);
    ASSERT_EQ(tilde.size(), 1);
    EXPECT_EQ(tilde[0].x.size(), 14);
    EXPECT_DOUBLE_EQ(tilde[0].x[0], 0.09738);
    EXPECT_DOUBLE_EQ(tilde[0].y[13], 0.44675);
}

TEST(StrokeFont, EveryPrintableGlyphIsItsOwnShapeInsideTheFontBox)
{
    // The codes 33 to 126 are 94 characters, so 94 distinct coordinate strings mean that no two
    // glyphs were read from the same data.
    QSet<QString> shapes;
    for (int code = 33; code <= 126; ++code) {
        const QVector<Stroke> strokes = glyphAt(char(code), 0, 0);
        ASSERT_FALSE(strokes.isEmpty()) << code;
        EXPECT_LE(strokes.size(), 7) << code;
        QString shape;
        for (const Stroke& s : strokes) {
            EXPECT_GE(s.x.size(), 2);
            EXPECT_LE(s.x.size(), 27) << code;
            for (int k = 0; k < s.x.size(); ++k) {
                EXPECT_GE(s.x[k], 0.0) << code;
                EXPECT_LE(s.x[k], 0.785) << code;
                EXPECT_GE(s.y[k], -0.326) << code;
                EXPECT_LE(s.y[k], 0.93) << code;
                shape += QString("%1,%2;").arg(s.x[k]).arg(s.y[k]);
            }
        }
        shapes.insert(shape);
    }
    EXPECT_EQ(shapes.size(), 94);
    // Looping over a QByteArray leaves out the terminating zero that a loop over the bare literal
    // would include.
    for (char digit : QByteArray("0123456789"))
        EXPECT_EQ(glyphAt(digit, 0, 0).size(), digit == '4' ? 2 : 1) << digit;
}

TEST(StrokeFont, TextEscapes)
{
    EXPECT_TRUE(getTextStrokes("").isEmpty());
    EXPECT_TRUE(getTextStrokes(" ").isEmpty());
    struct Case
    {
        const char* text;
        QVector<Stroke> expected;
    };
    // The doubled backslashes put a real backslash and a letter into the text. The n pair returns
    // x to 0 and lowers the pen by 1.1, and the u pair raises it by 1.1. A backslash that ends the
    // text or precedes another letter is drawn itself and advances 0.75. In "T }" the brace stands
    // at 0.78 + 0.32 = 1.1.
    const Case cases[] = {
        {"A\\nB", concat(glyphAt('A', 0, 0), glyphAt('B', 0, -1.1))},
        {"A\\uB", concat(glyphAt('A', 0, 0), glyphAt('B', 0, 1.1))},
        {"\\\\", glyphAt('\\', 0, 0)},
        {"x\\", concat(glyphAt('x', 0, 0), glyphAt('\\', 0.75, 0))},
        {"\\q", concat(glyphAt('\\', 0, 0), glyphAt('q', 0.75, 0))},
        {"T }", concat(glyphAt('T', 0, 0), glyphAt('}', 0.78 + 0.32, 0))},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(sameStrokes(getTextStrokes(c.text), c.expected)) << c.text;
    EXPECT_FALSE(sameStrokes(glyphAt('}', 0, 0), glyphAt('{', 0, 0)));
}
