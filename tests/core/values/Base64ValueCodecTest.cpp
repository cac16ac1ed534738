#include "core/values/Base64ValueCodec.h"
#include "core/values/StatusNoteXml.h"
#include "support/BombBytes.h"

#include <QTimeZone>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtEndian>

#include <limits>

#include <gtest/gtest.h>

namespace {
template <typename T>
void expectRoundTrip(const T& value, const T& defaultValue)
{
    EXPECT_EQ(fromBase64Value(toBase64Value(value), defaultValue), value);
}
}  // namespace

TEST(Base64ValueCodec, KnownEncodings)
{
    struct Case {
        QString encoded;
        const char* expected;
    };
    const Case cases[] = {
        {toBase64Value(1), "AAAAAQ=="},
        {toBase64Value(-1), "/////w=="},
        {toBase64Value(true), "AQ=="},
        {toBase64Value(1.0), "P/AAAAAAAAA="},
        {toBase64Value(1.0f), "P/AAAAAAAAA="},
        {toBase64Value(QList<int>{1, 2}), "AAAAAgAAAAEAAAAC"},
        {toBase64Value(QList<double>()), "AAAAAA=="},
        {toBase64Value(QMap<QString, QString>()), "AAAAAA=="},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.encoded, QLatin1String(c.expected));
}

TEST(Base64ValueCodec, EmptyTextGivesTheDefault)
{
    EXPECT_EQ(fromBase64Value(QString(), 17), 17);
    EXPECT_EQ(fromBase64Value(QString(), 2.5), 2.5);
    EXPECT_EQ(fromBase64Value(QString(), true), true);
    EXPECT_EQ(fromBase64Value(QString(), QStringLiteral("dflt")), "dflt");
    EXPECT_EQ(fromBase64Value(QString(), QList<int>{4}), QList<int>{4});
    EXPECT_EQ(fromBase64Value(QString(), ZPoint2D(3, 4)), ZPoint2D(3, 4));
    EXPECT_EQ(fromBase64ValueCompressed(QString(), {1.0}), QList<double>{1.0});
    QMap<int, StatusNote> notes;
    notes[3].notes = QStringLiteral("keep");
    EXPECT_EQ(fromBase64Value(QString(), notes), notes);
    EXPECT_TRUE(fromBase64Value(QString()).isEmpty());
}

TEST(Base64ValueCodec, EveryMemberRoundTrips)
{
    expectRoundTrip(-123456, 0);
    expectRoundTrip(4000000000u, 0u);
    expectRoundTrip(0.1f, 9.0f);
    expectRoundTrip(-2.75e-9, 0.0);
    expectRoundTrip(false, true);
    expectRoundTrip(QStringLiteral("Grundwasser – Ü"), QString());
    expectRoundTrip(QColor(1, 2, 3, 4), QColor());
    expectRoundTrip(QDateTime(QDate(2020, 2, 29), QTime(13, 5, 7), Qt::UTC), QDateTime());
    expectRoundTrip(QList<bool>{true, false, true}, QList<bool>());
    expectRoundTrip(QList<QPair<double, double>>{{1.0, 2.0}, {3.0, 4.0}}, {});
    expectRoundTrip(QList<ZPoint2D>{ZPoint2D(1, 2)}, QList<ZPoint2D>{ZPoint2D(9, 9)});
    expectRoundTrip(QList<int>(), QList<int>{1});
    expectRoundTrip(QMap<int, QList<double>>{{2, {1.5}}, {1, {}}}, {});
    expectRoundTrip(QMap<QString, int>{{"b", 2}, {"a", 1}}, {});
    expectRoundTrip(QMap<QString, QByteArray>{{"k", QByteArray("\x00\x01", 2)}}, {});
    expectRoundTrip(QMap<QString, QList<QPair<double, double>>>{{"s", {{0.0, 1.0}}}}, {});
    expectRoundTrip(QMap<double, QColor>{{0.5, QColor(Qt::red)}, {-1.0, QColor(Qt::green)}}, {});
    HRUVariableSetting setting;
    setting.selected = true;
    setting.description = QStringLiteral("Runoff Unit = inches");
    expectRoundTrip(QMap<QString, HRUVariableSetting>{{"sroff", setting}}, {});
    expectRoundTrip(ZPoint3D(1, -2, 3), ZPoint3D());
    ZComplexPolygon2D polygon;
    polygon.points = {ZPoint2D(0, 0), ZPoint2D(2, 0), ZPoint2D(0, 2)};
    polygon.partStarts = {0};
    expectRoundTrip(polygon, ZComplexPolygon2D());

    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30));
    EXPECT_EQ(fromBase64Value(toBase64Value(image), QImage()).pixelColor(2, 1), QColor(10, 20, 30));

    const QStringList names{QStringLiteral("a"), QString(), QStringLiteral("c")};
    EXPECT_EQ(fromBase64Value(toBase64Value(names)), names);

    const QList<double> values{1.0, 2.0, 3.5};
    EXPECT_EQ(fromBase64ValueCompressed(toBase64ValueCompressed(values), {}), values);
}

TEST(Base64ValueCodec, DamagedTextDoesNotFallBackToTheDefault)
{
    const QString eightBytes = toBase64Value(5.0);
    EXPECT_EQ(fromBase64Value(eightBytes, ZPoint2D(7, 7)), ZPoint2D(5, 0));
    EXPECT_EQ(fromBase64Value(QStringLiteral("AA"), 99), 0);
    // The compressed and the plain form cannot stand in for each other.
    const QList<double> values{1.0, 2.0};
    EXPECT_NE(fromBase64Value(toBase64ValueCompressed(values), QList<double>()), values);
    EXPECT_TRUE(fromBase64ValueCompressed(toBase64Value(values), {9.0}).isEmpty());
    // Characters outside the alphabet are skipped.
    EXPECT_EQ(fromBase64Value(QStringLiteral("AA AA\nAQ=="), 0), 1);
}

// A compressed list that inflates past the size its framing records, or past the most a list may
// take, is read as an empty list without being inflated further; a picture that declares more
// pixels than a stored picture may have is not decoded.
TEST(Base64ValueCodec, ValuesThatInflatePastTheirBoundsReadAsNone)
{
    // A list's count and its zeros: 128 values recorded, 128 Mi values (1 GiB) held.
    auto listOf = [](quint32 values, quint32 recorded) {
        QByteArray count(4, '\0');
        qToBigEndian<quint32>(values, count.data());
        return QString::fromLatin1(testsupport::framedZeros(8 * quint64(values), recorded, count).toBase64());
    };
    const QList<double> zeros = QVector<double>(128, 0.0).toList();
    EXPECT_EQ(fromBase64ValueCompressed(listOf(128, 4 + 8 * 128), {}), zeros) << "a list as it records itself";
    EXPECT_TRUE(fromBase64ValueCompressed(listOf(128u << 20, 4 + 8 * 128), {9.0}).isEmpty()) << "past its record";
    EXPECT_TRUE(fromBase64ValueCompressed(listOf(40u << 20, 4 + (320u << 20)), {9.0}).isEmpty()) << "past 256 MiB";
    const QString picture =
        QString::fromLatin1((QByteArray("\0\0\0\1", 4) + testsupport::pngDeclaring(9000, 9000, true)).toBase64());
    EXPECT_TRUE(fromBase64Value(picture, QImage(1, 1, QImage::Format_ARGB32)).isNull());
    const QString small = QString::fromLatin1((QByteArray("\0\0\0\1", 4) + testsupport::pngDeclaring(90, 90, true)).toBase64());
    EXPECT_EQ(fromBase64Value(small, QImage()).size(), QSize(90, 90));
}

TEST(StatusNoteXml, RoundTripAndEmptyMap)
{
    QMap<int, StatusNote> notes;
    notes[0].notes = QStringLiteral("pumping starts");
    notes[4].ExistenceFlag = 0;
    notes[4].UseFlag = 0;
    EXPECT_EQ(fromBase64Value(toBase64Value(notes), QMap<int, StatusNote>()), notes);

    const QString empty = toBase64Value(QMap<int, StatusNote>());
    EXPECT_TRUE(QByteArray::fromBase64(empty.toLatin1()).contains("StatusNotes"));
    EXPECT_TRUE(fromBase64Value(empty, notes).isEmpty());
}

TEST(StatusNoteXml, RepeatedAndIncompleteNotes)
{
    const QString two = toBase64Value(2);
    const QString xml = QStringLiteral(
        "<Doc><StatusNotes NumberofElements=\"%1\">"
        "<StatusNote id=\"%2\" notes=\"%3\" UseFlag=\"%4\"/>"
        "<StatusNote id=\"%2\" ExistenceFlag=\"%4\"/>"
        "</StatusNotes><After/></Doc>")
                            .arg(toBase64Value(3), two, toBase64Value(QStringLiteral("x")),
                                 toBase64Value(0));
    QXmlStreamReader reader(xml);
    ASSERT_TRUE(reader.readNextStartElement());  // the caller stands before "StatusNotes"
    QMap<int, StatusNote> notes;
    readStatusNotesXML(reader, notes);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[2].notes, QString());  // the later note replaced the first
    EXPECT_EQ(notes[2].UseFlag, 1);
    EXPECT_EQ(notes[2].ExistenceFlag, 0);
    // Announcing more notes than follow stops at the end of the element, not past it.
    EXPECT_TRUE(reader.isEndElement());
    EXPECT_EQ(reader.name(), QLatin1String("StatusNotes"));
}

namespace {
// What a value's text reads as through Qt alone: its UTF-8 bytes base64-decoded and read by a
// data stream of the stored format.
template <typename T>
T throughQt(const QString& text, const T& defaultValue)
{
    if (text.isEmpty())
        return defaultValue;
    QDataStream stream(QByteArray::fromBase64(text.toUtf8()));
    stream.setVersion(17);
    T value = defaultValue;
    stream >> value;
    return value;
}
}  // namespace

// The numbers, flags and texts read from an attribute's text in place read as Qt's decoder and
// data stream read them, damaged texts included.
TEST(Base64ValueCodec, ValuesReadInPlaceReadAsThroughQt)
{
    const QString texts[] = {
        toBase64Value(-123456), toBase64Value(7.25), toBase64Value(true), toBase64Value(QStringLiteral("Ü ab")),
        toBase64Value(QString()), toBase64Value(QString("")), QStringLiteral("AA"), QStringLiteral("AAAAAQ"),
        QStringLiteral("AA==AAAB"), QStringLiteral("A A\nAA\tAQ"), QStringLiteral("ÄAAÜAAQ=="), QStringLiteral("==="),
        QStringLiteral("-_-_AAAA"), QStringLiteral("////////////"), QStringLiteral("AAAABgBBAEIAQw=="),
        QStringLiteral("AAAABQBBAEIAQw=="), QStringLiteral("AAAAEABBAEI="), QString(300, QLatin1Char('Q'))};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QStringRef whole(&text);
        EXPECT_EQ(fromBase64Value(QStringView(whole), 11), throughQt(text, 11));
        EXPECT_EQ(fromBase64Value(QStringView(whole), 11u), throughQt(text, 11u));
        const double real = fromBase64Value(QStringView(whole), 1.5), qtReal = throughQt(text, 1.5);
        EXPECT_TRUE(real == qtReal || (real != real && qtReal != qtReal));
        const float single = fromBase64Value(QStringView(whole), 1.5f), qtSingle = throughQt(text, 1.5f);
        EXPECT_TRUE(single == qtSingle || (single != single && qtSingle != qtSingle));
        EXPECT_EQ(fromBase64Value(QStringView(whole), false), throughQt(text, false));
        const QString read = fromBase64Value(QStringView(whole), QStringLiteral("d"));
        const QString qtRead = throughQt(text, QStringLiteral("d"));
        EXPECT_EQ(read, qtRead);
        EXPECT_EQ(read.isNull(), qtRead.isNull());
        // The forms taking a whole text read the same.
        EXPECT_EQ(fromBase64Value(text, 11), throughQt(text, 11));
        EXPECT_EQ(fromBase64Value(text, QStringLiteral("d")), qtRead);
    }
}

namespace {
// A value's text as Qt alone writes it: a data stream of the stored format, its bytes in base64.
template <typename T>
QString writtenByQt(const T& value)
{
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(17);
        stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
        stream << value;
    }
    return QString::fromLatin1(bytes.toBase64());
}
}  // namespace

// The numbers' texts are made without a stream: each is the text a data stream writes, at the
// ends of their ranges, for the signed zeros, infinities, NaN and the smallest subnormal too.
TEST(Base64ValueCodec, NumbersAreWrittenAsADataStreamWritesThem)
{
    for (const int value : {0, 1, -1, 7, -123456, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()})
        EXPECT_EQ(toBase64Value(value), writtenByQt(qint32(value))) << value;
    for (const unsigned int value : {0u, 1u, 0x80000000u, std::numeric_limits<unsigned int>::max()})
        EXPECT_EQ(toBase64Value(value), writtenByQt(quint32(value))) << value;
    const double reals[] = {0.0, -0.0, 1.0, -7.25, 1e-300, 1.7976931348623157e308, std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(), -999999999.0, 1e30};
    for (const double value : reals) {
        EXPECT_EQ(toBase64Value(value), writtenByQt(value)) << value;
        EXPECT_EQ(toBase64Value(float(value)), writtenByQt(float(value))) << value;
    }
}

// The texts' values are made without a stream: each is the text a data stream writes, null and
// empty apart, at every length the padding distinguishes, beyond ASCII and the basic plane, and
// longer than a short text's room.
TEST(Base64ValueCodec, TextsAreWrittenAsADataStreamWritesThem)
{
    const QString texts[] = {QString(),
                             QString(""),
                             QStringLiteral("a"),
                             QStringLiteral("ab"),
                             QStringLiteral("abc"),
                             QString::fromUtf8("Grundwasser \xc3\xa4\xc3\xb6\xc3\xbc \xe6\xb0\xb4 \xf0\x9f\x8c\x8a"),
                             QString(QChar(0xd800)),
                             QString(127, QLatin1Char('x')),
                             QString(128, QLatin1Char('y')),
                             QString(1000, QChar(0x00e9))};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.left(20).toStdString());
        EXPECT_EQ(toBase64Value(text), writtenByQt(text));
        EXPECT_EQ(fromBase64Value(toBase64Value(text), QStringLiteral("d")).isNull(), text.isNull());
    }
}

// The notes' text, composed in a string and made once for no notes, is the one their writer
// makes on a byte array: for none, for one, and for several with flags and texts of every kind.
TEST(StatusNoteXml, NotesAreWrittenAsTheWriterWritesThemOnBytes)
{
    const auto onBytes = [](const QMap<int, StatusNote>& notes) {
        QByteArray bytes;
        QXmlStreamWriter writer(&bytes);
        writeStatusNotesXML(writer, notes);
        return QString::fromLatin1(bytes.toBase64());
    };
    QMap<int, StatusNote> one;
    one[2].notes = QStringLiteral("x");
    QMap<int, StatusNote> several;
    several[0].notes = QStringLiteral("pumping < 5 & \"rising\"\tnow\n");
    several[3].ExistenceFlag = 0;
    several[3].UseFlag = 0;
    several[7].dataVersion = 4;
    several[7].notes = QString::fromUtf8("Grundwasser \xc3\xa4 \xf0\x9f\x8c\x8a");
    several[-1].notes = QString();
    for (const QMap<int, StatusNote>& notes : {QMap<int, StatusNote>(), one, several, QMap<int, StatusNote>()}) {
        SCOPED_TRACE(notes.size());
        EXPECT_EQ(toBase64Value(notes), onBytes(notes));
    }
    EXPECT_NE(toBase64Value(one), toBase64Value(QMap<int, StatusNote>()));
}

// Local and universal dates and times are written without a stream: each is the text a data
// stream writes, for none, before 1970 and the common era, with milliseconds, at a day's last
// millisecond, and with an offset or a zone (which the stream writes).
TEST(Base64ValueCodec, DatesAndTimesAreWrittenAsADataStreamWritesThem)
{
    const QDate date(2026, 12, 31);
    const QTime time(23, 59, 59, 999);
    const QDateTime values[] = {QDateTime(),
                                QDateTime(date, time, Qt::LocalTime),
                                QDateTime(date, QTime(0, 0), Qt::UTC),
                                QDateTime(QDate(1969, 7, 20), QTime(20, 17, 40, 5), Qt::UTC),
                                QDateTime(QDate(1900, 1, 1), QTime(12, 0), Qt::LocalTime),
                                QDateTime(QDate(-44, 3, 15), QTime(11, 0), Qt::UTC),
                                QDateTime(QDate(9999, 12, 31), time, Qt::UTC),
                                QDateTime(date, time, Qt::OffsetFromUTC, 3600),
                                QDateTime(date, time, QTimeZone("Europe/Berlin")),
                                QDateTime::currentDateTime(),
                                QDateTime::currentDateTimeUtc()};
    for (const QDateTime& value : values) {
        SCOPED_TRACE(value.toString(Qt::ISODateWithMs).toStdString());
        EXPECT_EQ(toBase64Value(value), writtenByQt(value));
        EXPECT_EQ(fromBase64Value(toBase64Value(value), QDateTime::currentDateTime()), value);
    }
}
