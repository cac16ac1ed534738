/*
 * Checks how classes are computed from a range, coloured along a ramp, edited, and stored as an
 * XML element. The helpers set up a range, then flatten the class map into lists of values and
 * colours that can be compared in order. Throughout, the flag at index i belongs to the i-th class
 * in ascending order of value, and several classes may share one value. Computing, inserting,
 * removing and reading must all keep that pairing.
 */
#include "core/values/Base64ValueCodec.h"
#include "core/display/ColorRamps.h"
#include "core/display/ClassificationParameters.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

namespace {

// Gives the bare element without XML declaration or file header, which is what readInto() expects.
QByteArray elementOf(const ClassificationParameters& parameters)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    parameters.writeXML(writer);
    return bytes;
}

// Reads the first element of the text into parameters, as the object readers call it.
void readInto(ClassificationParameters& parameters, const QByteArray& text)
{
    QXmlStreamReader reader(text);
    // A failed ASSERT returns from this helper only; the calling test goes on with whatever the
    // parameters hold.
    ASSERT_TRUE(reader.readNextStartElement());
    EXPECT_TRUE(parameters.readXML(reader, false));
    EXPECT_TRUE(reader.isEndElement()) << "the reader ends on the element's end";
}

// Walking the entries lists a value once for each class that has it, so duplicates stay visible.
QList<double> classValues(const ClassificationParameters& p)
{
    QList<double> values;
    for (auto it = p.ValueColorMap.cbegin(); it != p.ValueColorMap.cend(); ++it)
        values << it.key();
    return values;
}

QList<QColor> classColors(const ClassificationParameters& p)
{
    QList<QColor> colors;
    for (auto it = p.ValueColorMap.cbegin(); it != p.ValueColorMap.cend(); ++it)
        colors << it.value();
    return colors;
}

// Sets the inputs only; the classes do not follow from them until classify() is called.
ClassificationParameters rangeOf(double minimum, double maximum, int classes, bool log, int ramp)
{
    ClassificationParameters p;
    p.minValue = minimum;
    p.maxValue = maximum;
    p.nClasses = classes;
    p.useLogScale = log;
    p.colorRampNumber = ramp;
    return p;
}

}  // namespace

TEST(ClassificationParameters, ClassifyPlacesValuesFromMinimumToMaximum)
{
    struct Case {
        const char* name;
        ClassificationParameters p;
        QList<double> values;
    };
    // n classes leave n - 1 steps: 1 to 1000 in four classes has three steps with a factor of 10,
    // and 0 to 10 in three classes has two steps of 5. A logarithmic scale needs positive ends,
    // hence the linear cases with the flag set. A single class has no step and takes the maximum.
    const Case cases[] = {
        {"logarithmic decades", rangeOf(1, 1000, 4, true, 49), {1, 10, 100, 1000}},
        {"logarithmic with a zero minimum steps linearly", rangeOf(0, 10, 3, true, 49), {0, 5, 10}},
        {"logarithmic with a negative maximum steps linearly", rangeOf(-30, -10, 3, true, 49), {-30, -20, -10}},
        {"linear", rangeOf(-1, 1, 5, false, 49), {-1, -0.5, 0, 0.5, 1}},
        {"one class takes the maximum", rangeOf(3, 7, 1, false, 49), {7}},
        {"two classes are the ends", rangeOf(3, 7, 2, false, 49), {3, 7}},
        {"no classes", rangeOf(3, 7, 0, false, 49), {}},
        {"a negative count", rangeOf(3, 7, -4, false, 49), {}},
    };
    for (const Case& c : cases) {
        ClassificationParameters p = c.p;
        p.classify();
        const QList<double> values = classValues(p);
        // The sizes must agree before the loop below indexes the expected values.
        ASSERT_EQ(values.size(), c.values.size()) << c.name;
        // The tolerance grows with the value, about 1e-6 at 1000, while the added 1 keeps it at
        // 1e-9 for an expected 0.
        for (int i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], c.values[i], 1e-9 * (1 + std::abs(c.values[i]))) << c.name << " class " << i;
        EXPECT_EQ(p.PlotFlags, QList<bool>(QVector<bool>(c.values.size(), true).toList())) << c.name;
    }
}

TEST(ClassificationParameters, LogarithmicEndsAreExact)
{
    // Exact comparison is intended: ends that went through logarithms and back could miss 0.3 or
    // 7000 in the last digits.
    ClassificationParameters p = rangeOf(0.3, 7000, 5, true, 49);
    p.classify();
    EXPECT_EQ(classValues(p).first(), 0.3);
    EXPECT_EQ(classValues(p).last(), 7000.0);
}

TEST(ClassificationParameters, ClassColorsRunAlongTheRamp)
{
    // Ramp 2 has three stops: fee1e1, ff0000, 000000.
    const QList<QColor> three = getColorRamp(2);
    ASSERT_EQ(three.size(), 3);
    struct Case {
        const char* name;
        ClassificationParameters p;
        QList<QColor> colors;
    };
    // The expected colours fit a ramp position of i / (n - 2), with the last class held at the
    // final stop. For class 2 of 5 that is 2/3 of two segments, or 1.33: a third of the way from
    // ff0000 to 000000, so red is 255 - 85 = 170. With two classes the divisor would be zero, and
    // both take the first stop.
    const Case cases[] = {
        {"one and two classes take the first stop", rangeOf(0, 1, 2, false, 2), {three[0], three[0]}},
        {"the last two classes share the last stop", rangeOf(0, 3, 4, false, 2), {three[0], three[1], three[2], three[2]}},
        {"a two-stop ramp with three classes", rangeOf(0, 2, 3, false, 0), {getColorRamp(0)[0], getColorRamp(0)[1], getColorRamp(0)[1]}},
        // Class 1 of 5 sits a third along: two thirds into the first segment, channels truncated.
        {"inner position", rangeOf(0, 4, 5, false, 2), {three[0], QColor(254, 75, 75), QColor(170, 0, 0), three[2], three[2]}},
    };
    for (const Case& c : cases) {
        ClassificationParameters p = c.p;
        p.classify();
        EXPECT_EQ(classColors(p), c.colors) << c.name;
    }
}

// All five classes get the value 5, and a new entry goes before those of equal value. Reading the
// map from its start therefore gives the colours in reverse: the ramp's last stop first.
TEST(ClassificationParameters, EqualEndsKeepEveryClassWithTheLastComputedFirst)
{
    ClassificationParameters p = rangeOf(5, 5, 5, false, 2);
    p.classify();
    const QList<QColor> stops = getColorRamp(2);
    EXPECT_EQ(classValues(p), (QList<double>{5, 5, 5, 5, 5}));
    EXPECT_EQ(p.PlotFlags.size(), 5);
    const QList<QColor> colors = classColors(p);
    EXPECT_EQ(colors.first(), stops.last());
    EXPECT_EQ(colors.last(), stops.first());
}

TEST(ClassificationParameters, WriteThenReadRestoresEveryStoredMember)
{
    ClassificationParameters written;
    written.m_DataVersion = "1.07";
    written.minSymbolSize = 3;
    written.maxSymbolSize = 9;
    written.SymbolShapeID = 2;
    written.useLogScale = true;
    written.colorRampNumber = 12;
    written.nClasses = 4;
    written.minValue = -2.5;
    written.maxValue = 1e6;
    written.default_nClasses = 6;
    written.default_minValue = -3;
    written.default_maxValue = 2e6;
    // insertClass() places each flag at the index of its class, so flags left over from before
    // would end up beside the wrong classes. Both containers are emptied together.
    written.ValueColorMap.clear();
    written.PlotFlags.clear();
    written.insertClass(10, Qt::red, true);
    written.insertClass(5, Qt::green, false);
    written.insertClass(5, Qt::blue, true);  // goes before the green 5
    written.insertClass(-1, Qt::black, false);

    ClassificationParameters read;
    readInto(read, elementOf(written));
    EXPECT_EQ(read.m_DataVersion, written.m_DataVersion);
    EXPECT_EQ(read.minSymbolSize, 3);
    EXPECT_EQ(read.maxSymbolSize, 9);
    EXPECT_EQ(read.SymbolShapeID, 2);
    EXPECT_TRUE(read.useLogScale);
    EXPECT_EQ(read.colorRampNumber, 12);
    EXPECT_EQ(read.nClasses, 4);
    EXPECT_EQ(read.minValue, -2.5);
    EXPECT_EQ(read.maxValue, 1e6);
    EXPECT_EQ(read.default_nClasses, 6);
    EXPECT_EQ(read.default_minValue, -3);
    EXPECT_EQ(read.default_maxValue, 2e6);
    // The two classes at 5 are the delicate part of the round trip. A reader that inserted them
    // one by one, each before its equal, would swap blue and green and no longer match the flags.
    EXPECT_EQ(classValues(read), (QList<double>{-1, 5, 5, 10}));
    EXPECT_EQ(classColors(read), (QList<QColor>{Qt::black, Qt::blue, Qt::green, Qt::red}));
    EXPECT_EQ(read.PlotFlags, (QList<bool>{false, true, false, true}));
}

TEST(ClassificationParameters, MissingAttributesKeepScalarsAndEmptyTheClasses)
{
    ClassificationParameters p = rangeOf(1, 9, 3, false, 20);
    p.classify();
    readInto(p, QByteArray("<ClassificationParameters nClasses=\"") + toBase64Value(7).toLatin1() + "\"/>");
    // The stored count becomes 7 although no class exists afterwards: nClasses is a setting for
    // classify(), not the size of the map.
    EXPECT_EQ(p.nClasses, 7);
    EXPECT_EQ(p.minValue, 1);
    EXPECT_EQ(p.maxValue, 9);
    EXPECT_EQ(p.colorRampNumber, 20);
    EXPECT_TRUE(p.ValueColorMap.isEmpty());
    EXPECT_TRUE(p.PlotFlags.isEmpty());
}

TEST(ClassificationParameters, StoredFlagsAreFittedToTheClasses)
{
    QMap<double, QColor> three;
    three.insert(1, Qt::red);
    three.insert(2, Qt::green);
    three.insert(3, Qt::blue);
    QMap<double, QColor> one;
    one.insert(1, Qt::red);
    struct Case {
        const char* name;
        QMap<double, QColor> map;
        QList<bool> stored;
        QList<bool> expected;
    };
    const Case cases[] = {
        {"fewer flags than classes: the rest are plotted", three, {false}, {false, true, true}},
        {"more flags than classes: the extra ones go", one, {false, true, true}, {false}},
        {"no flags", three, {}, {true, true, true}},
    };
    for (const Case& c : cases) {
        // The element is put together by hand so that the number of flags can disagree with the
        // number of classes.
        const QByteArray element = "<ClassificationParameters ValueColorMap=\"" + toBase64Value(c.map).toLatin1() +
                                   "\" PlotFlags=\"" + toBase64Value(c.stored).toLatin1() + "\"/>";
        ClassificationParameters p;
        readInto(p, element);
        EXPECT_EQ(p.ValueColorMap.size(), c.map.size()) << c.name;
        EXPECT_EQ(p.PlotFlags, c.expected) << c.name;
    }
}

TEST(ClassificationParameters, InsertAndRemoveKeepFlagsBesideTheirClasses)
{
    ClassificationParameters p;
    p.ValueColorMap.clear();
    p.PlotFlags.clear();
    EXPECT_EQ(p.insertClass(10, Qt::red, true), 0);
    EXPECT_EQ(p.insertClass(30, Qt::blue, true), 1);
    EXPECT_EQ(p.insertClass(20, Qt::green, false), 1);
    // The classes are now 10, black 20, green 20, 30; the green one moved to index 2 and took its
    // false flag along.
    EXPECT_EQ(p.insertClass(20, Qt::black, true), 1) << "before the class of equal value";
    EXPECT_EQ(p.PlotFlags, (QList<bool>{true, true, false, true}));
    // Removes the green 20 and its flag, the only false one, so a flag removed at any other index
    // would show in the list below.
    p.removeClassAt(2);
    EXPECT_EQ(classValues(p), (QList<double>{10, 20, 30}));
    EXPECT_EQ(classColors(p), (QList<QColor>{Qt::red, Qt::black, Qt::blue}));
    EXPECT_EQ(p.PlotFlags, (QList<bool>{true, true, true}));
    // Three classes remain, so 3 is the first index past the end.
    p.removeClassAt(3);
    EXPECT_EQ(p.ValueColorMap.size(), 3) << "an index past the end removes nothing";
}
