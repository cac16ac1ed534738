/*
 * Checks the binary form of values, containers and model records by writing them to bytes and
 * reading them back, and by comparing some layouts with fixed hex. Records of older versions are
 * composed field by field on a plain `QDataStream`, to show which fields are read and which keep
 * their defaults. Cut or corrupt bytes must leave a container empty, or an appended list
 * unchanged, with the failure in the stream's status. The last test holds a stream over raw memory
 * to the results of one over a device.
 */
#include "core/values/ValueTypeStreams.h"
#include "core/values/XDataStream.h"
#include "core/modpath/Particle.h"
#include "core/streams/ZModflowSFR2Cell.h"
#include "core/streams/ZModflowSFR2Segment.h"
#include "support/StreamBytes.h"

#include <gtest/gtest.h>

namespace {

using testsupport::bytesOf;
using testsupport::readBack;

// The primitive form written by a plain Qt stream, as older files were written.
class LegacyWriter
{
public:
    // The stream version fixes how Qt lays out its own types, such as the colour and the strings
    // written below.
    LegacyWriter() : m_stream(&m_bytes, QIODevice::WriteOnly) { m_stream.setVersion(17); }
    QDataStream& operator()() { return m_stream; }
    QByteArray bytes() const { return m_bytes; }

private:
    // Must stay declared before `m_stream`, which is built on its address: members are constructed
    // in this order and destroyed in reverse.
    QByteArray m_bytes;
    QDataStream m_stream;
};

}  // namespace

TEST(XDataStream, PrimitiveAndContainerLayouts)
{
    // An empty container is just its count, four big-endian bytes.
    EXPECT_EQ(bytesOf(QList<int>()).toHex(), "00000000");
    EXPECT_EQ(bytesOf(QMap<QString, int>()).toHex(), "00000000");
    QMap<int, int> map;
    map.insert(1, 10);
    map.insert(2, 20);
    // Entries go out in descending key order: count 2, then 2 with 20 (0x14), then 1 with 10
    // (0x0a). Ascending order would change the stored bytes.
    EXPECT_EQ(bytesOf(map).toHex(), "00000002" "0000000200000014" "000000010000000a");
    // A float takes eight bytes, as the double 1.5, so reading it as four would shift everything
    // after it.
    EXPECT_EQ(bytesOf(1.5f).toHex(), "3ff8000000000000");
    // The damage tests below cut lists at multiples of these 72 bytes, so a new field here moves
    // their cuts.
    EXPECT_EQ(bytesOf(FlowVector()).size(), 72);
    EXPECT_EQ(bytesOf(ZPoint3D()).size(), 24);
    EXPECT_EQ(bytesOf(qMakePair(1.0, 2.0)).size(), 16);
}

// Keys are inserted out of order and one has an empty list. The stream runs from "c" down to "a",
// and the map sorts them again on reading.
TEST(XDataStream, MapReadsBackInTheSameOrder)
{
    QMap<QString, QList<double>> map;
    map.insert(QStringLiteral("b"), {1.0, 2.0});
    map.insert(QStringLiteral("a"), {});
    map.insert(QStringLiteral("c"), {3.0});
    EXPECT_EQ(readBack<decltype(map)>(bytesOf(map)), map);
}

// Fields are set away from their defaults, because one lost on the way would otherwise come back
// with its default and compare equal. A new stored field needs such a value here too.
TEST(XDataStream, RecordsRoundTrip)
{
    Particle particle;
    particle.particleID = 7;
    particle.elapsedTime = 1.25;
    particle.trackingTime = 2.5;
    particle.color = QColor(10, 20, 30);
    particle.cell = ZCell3D(1, 2, 3);
    particle.global = ZPoint3D(100.0, 200.0, -5.0);
    particle.tag = QStringLiteral("TimeMark");
    particle.status = 3;
    EXPECT_EQ(readBack<QList<Particle>>(bytesOf(QList<Particle>{particle})),
              QList<Particle>{particle});

    ZModflowSFR2Cell reach;
    reach.name = QStringLiteral("Ärmelkanal reach");
    reach.Layer = 2;
    reach.Row = 5;
    reach.Column = 9;
    reach.strhc1 = 0.25;
    // Index 4 exists because a new reach already starts with full species lists.
    reach.conc[4] = 12.0;
    reach.isObservationPoint = true;
    reach.observationPointName = QStringLiteral("gage 1");
    reach.weight = 0.5;
    EXPECT_EQ(readBack<QList<ZModflowSFR2Cell>>(bytesOf(QList<ZModflowSFR2Cell>{reach})),
              QList<ZModflowSFR2Cell>{reach});

    ZModflowSFR2Segment segment;
    segment.nseg = 4;
    segment.roughbk = 0.035;
    segment.elevdn = 99.5;
    segment.eightpoint[3] = qMakePair(3.0, -1.0);
    segment.name = QStringLiteral("main stem");
    EXPECT_EQ(readBack<ZModflowSFR2Segment>(bytesOf(segment)), segment);

    FlowVector vector;
    vector.vx = -1.5;
    vector.cellIndex3D = 42;
    EXPECT_EQ(readBack<FlowVector>(bytesOf(vector)), vector);

    ZComplexPolygon2D polygon;
    polygon.points = {ZPoint2D(0, 0), ZPoint2D(1, 0), ZPoint2D(1, 1)};
    polygon.partStarts = {0};
    EXPECT_EQ(readBack<ZComplexPolygon2D>(bytesOf(polygon)), polygon);

    OSMData service;
    service.name = QStringLiteral("Topo");
    service.serverURL = QStringLiteral("https://tiles.example/[z]/[x]/[y].png");
    service.checkState = 2;
    QMap<QString, OSMData> services;
    // Keyed by the service's own id, so the id has to survive both as the key and inside the
    // record.
    services.insert(service.id, service);
    EXPECT_EQ(readBack<decltype(services)>(bytesOf(services)), services);

    EXPECT_EQ(readBack<ZCell3D>(bytesOf(ZCell3D(4, 5, 6))), ZCell3D(4, 5, 6));
}

TEST(XDataStream, WriterAlwaysWritesCurrentVersion)
{
    Particle particle;
    particle.DataVersion = 1.0;
    // The version leads the record as an eight-byte double. The 1.0 held by the object is ignored
    // and 1.11 goes out, since the fields that follow are laid out for 1.11.
    EXPECT_EQ(bytesOf(particle).left(8), bytesOf(1.11));
}

TEST(XDataStream, OlderParticlesKeepDefaultsForMissingFields)
{
    LegacyWriter w;
    // The list's count, then one record of version 1.0 starting with that number; it will end
    // without a tag or a status.
    w() << quint32(1) << 1.0 << QStringLiteral("abc") << qint32(5) << 0.0 << 1.0 << 2.0
        << QColor(Qt::red) << qint32(1);
    w() << qint32(1) << qint32(2) << qint32(3);
    // Each value equals its place, so a shifted read shows at once: `gridcoord` takes the last
    // two, 6 and 7.
    for (int i = 0; i < 8; ++i)
        w() << double(i);
    const QList<Particle> particles = readBack<QList<Particle>>(w.bytes());
    ASSERT_EQ(particles.size(), 1);
    EXPECT_EQ(particles[0].tag, "Particle");
    EXPECT_EQ(particles[0].status, 0);
    // The particle carries the current version after reading, not the 1.0 from the stream.
    EXPECT_EQ(particles[0].DataVersion, 1.11);
    EXPECT_EQ(particles[0].particleID, 5);
    EXPECT_EQ(particles[0].elapsedTime, 1.0);
    EXPECT_EQ(particles[0].trackingTime, 2.0);
    EXPECT_EQ(particles[0].cell, ZCell3D(1, 2, 3));
    EXPECT_EQ(particles[0].gridcoord, ZPoint2D(6.0, 7.0));
}

TEST(XDataStream, OlderReachCellsKeepDefaultsForMissingFields)
{
    LegacyWriter w;
    // Count, version 1.0, then the name and two separate ids, unlike a new reach, where both ids
    // are the same.
    w() << quint32(1) << 1.0 << QStringLiteral("r") << QStringLiteral("rid") << QStringLiteral("id");
    for (int i = 0; i < 7; ++i)
        w() << qint32(i);
    for (int i = 0; i < 9; ++i)
        w() << 0.5;
    // The record stops after its three lists: the observation point's name, its weight and the
    // gage records are absent, and a read going on for them would run past the end.
    w() << qint32(3) << true << QList<double>{1.0} << QList<double>{} << QList<double>{};
    const QList<ZModflowSFR2Cell> reaches = readBack<QList<ZModflowSFR2Cell>>(w.bytes());
    ASSERT_EQ(reaches.size(), 1);
    EXPECT_EQ(reaches[0].observationPointName, "none");
    EXPECT_EQ(reaches[0].weight, 1.0);
    EXPECT_EQ(reaches[0].DataVersion, 1.2);
    EXPECT_EQ(reaches[0].Column, 2);  // layer, row, column in the stream
    EXPECT_EQ(reaches[0].ireach, 6);
    // The stored list replaces the 100 default entries instead of filling the first of them.
    EXPECT_EQ(reaches[0].conc, QList<double>{1.0});
    EXPECT_TRUE(reaches[0].isObservationPoint);
    EXPECT_TRUE(reaches[0].gageRecords.isEmpty()) << "a gage of the program's own";
}

// A reach of version 1.1 (its observation point and weight, no gage records) reads as a gage of
// the program's own; the current version keeps each imported gage record.
TEST(XDataStream, ReachCellsKeepTheirGageRecordsFromVersion12)
{
    LegacyWriter w;
    w() << quint32(1) << 1.1 << QStringLiteral("r") << QStringLiteral("rid") << QStringLiteral("id");
    for (int i = 0; i < 7; ++i)
        w() << qint32(i);
    for (int i = 0; i < 9; ++i)
        w() << 0.5;
    // Version 1.1 adds the name and the weight after the lists, and nothing follows for gage
    // records.
    w() << qint32(3) << true << QList<double>{} << QList<double>{} << QList<double>{} << QStringLiteral("well 4") << 2.5;
    const QList<ZModflowSFR2Cell> older = readBack<QList<ZModflowSFR2Cell>>(w.bytes());
    ASSERT_EQ(older.size(), 1);
    EXPECT_EQ(older[0].observationPointName, "well 4");
    EXPECT_EQ(older[0].weight, 2.5);
    EXPECT_TRUE(older[0].gageRecords.isEmpty());

    ZModflowSFR2Cell reach;
    reach.isObservationPoint = true;
    reach.gageRecords = {{3, 87, 4}, {0, 5501, 2}};
    QDataStream::Status status = QDataStream::Ok;
    const QList<ZModflowSFR2Cell> again = readBack<QList<ZModflowSFR2Cell>>(bytesOf(QList<ZModflowSFR2Cell>{reach}), &status);
    // Checked besides the values, since a read running past the end could still leave plausible
    // ones.
    EXPECT_EQ(status, QDataStream::Ok);
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again[0].gageRecords, reach.gageRecords);
    EXPECT_EQ(again[0], reach);
}

TEST(XDataStream, DamagedContainersReadEmpty)
{
    const QByteArray threeVectors = bytesOf(QList<FlowVector>{FlowVector(), FlowVector(), FlowVector()});
    QDataStream::Status status = QDataStream::Ok;
    // Leaves the count, two whole vectors and 30 of the third one's 72 bytes. The two whole ones
    // are dropped as well, so a caller never gets a shortened list.
    EXPECT_TRUE(readBack<QList<FlowVector>>(threeVectors.left(4 + 72 * 2 + 30), &status).isEmpty());
    EXPECT_EQ(status, QDataStream::ReadPastEnd);

    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case hugeCounts[] = {
        {"all bits", QByteArray::fromHex("ffffffff")},
        {"more than bytes remain", QByteArray::fromHex("00000020") + bytesOf(1.0) + bytesOf(2.0)},
    };
    for (const Case& c : hugeCounts) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(readBack<QList<double>>(c.bytes, &status).isEmpty());
        EXPECT_EQ(status, QDataStream::ReadCorruptData);
        EXPECT_TRUE(readBack<QStringList>(c.bytes, &status).isEmpty());
        EXPECT_TRUE((readBack<QMap<int, int>>(c.bytes, &status).isEmpty()));
        EXPECT_EQ(status, QDataStream::ReadCorruptData);
    }
}

TEST(XDataStream, ListsReadInPartsAppendInPlaceAndADamagedPartAddsNothing)
{
    // The list already holds one vector, which tells appending from replacing.
    QList<FlowVector> vectors{FlowVector()};
    vectors[0].vx = 1.0;
    FlowVector second, third;
    second.vx = 2.0;
    third.vx = 3.0;
    {
        XDataStream stream(bytesOf(QList<FlowVector>{second, third}));
        readAppending(stream, vectors);
        EXPECT_EQ(stream.status(), QDataStream::Ok);
    }
    ASSERT_EQ(vectors.size(), 3);
    EXPECT_EQ(vectors[1].vx, 2.0);
    EXPECT_EQ(vectors[2].vx, 3.0);

    const QByteArray cut = bytesOf(QList<FlowVector>{second, third, third}).left(4 + 72 * 2 + 30);
    const QByteArray hugeCount = QByteArray::fromHex("ffffffff");
    // The first input fails after two good vectors, the second at its count. Both must leave
    // exactly the three vectors from before, so elements read ahead of a failure may not stay in
    // the list.
    for (const QByteArray& damaged : {cut, hugeCount}) {
        XDataStream stream(damaged);
        readAppending(stream, vectors);
        EXPECT_NE(stream.status(), QDataStream::Ok);
        ASSERT_EQ(vectors.size(), 3);
        EXPECT_EQ(vectors[2].vx, 3.0);
    }
}

TEST(XDataStream, NestedFailureEmptiesTheOuterContainer)
{
    // One entry with the key "k", whose list claims 0x7fffffff elements with no bytes behind it.
    // The outer map must end up empty instead of keeping "k" with an empty list.
    QByteArray bytes = QByteArray::fromHex("00000001") + bytesOf(QStringLiteral("k"))
                       + QByteArray::fromHex("7fffffff");
    QDataStream::Status status = QDataStream::Ok;
    EXPECT_TRUE((readBack<QMap<QString, QList<double>>>(bytes, &status).isEmpty()));
    EXPECT_NE(status, QDataStream::Ok);
}

// A stream over bytes in memory gives what a stream over a device gives: the same values, the
// same status, for whole values, strings of every kind, values read through Qt's own readers and
// bytes that end too soon.
TEST(XDataStream, MemoryStreamReadsAsTheDeviceStream)
{
    QByteArray bytes;
    {
        // The block ends the writing stream before its bytes are read. The plain 63 is an `int`
        // and takes four bytes, which is why `e` is read as an `int`.
        XDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint8(-3) << quint16(40000) << qint32(-7) << quint64(1) << 63 << true << 1.5f << -2.25 << QString()
            << QString(QLatin1String("")) << QStringLiteral("Brunnen \u00e4") << QByteArray("raw")
            << QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC) << QColor(1, 2, 3)
            << QStringList{QStringLiteral("a"), QString()} << QList<double>{1.0, 2.0};
    }
    // Every number has an initial value, so fields that a cut stream never reaches can still be
    // compared.
    struct Read
    {
        qint8 a = 0;
        quint16 b = 0;
        qint32 c = 0;
        quint64 d = 0;
        int e = 0;
        bool f = false;
        float g = 0.0f;
        double h = 0.0;
        QString nullText, emptyText, text;
        QByteArray raw;
        QDateTime time;
        QColor color;
        QStringList list;
        QList<double> values;
        QDataStream::Status status = QDataStream::Ok;
        bool atEnd = false;
    };
    // The order has to match the writing above exactly, as the bytes carry no types. One function
    // serves both streams, so they see the same sequence of reads.
    auto readAll = [](XDataStream& in) {
        Read r;
        in >> r.a >> r.b >> r.c >> r.d >> r.e >> r.f >> r.g >> r.h >> r.nullText >> r.emptyText >> r.text >> r.raw
            >> r.time >> r.color >> r.list >> r.values;
        r.status = in.status();
        r.atEnd = in.atEnd();
        return r;
    };
    // The final list takes 20 bytes, a count and two doubles. Cutting 1 breaks its last double, 12
    // leaves the count and half of the first, and 40 also takes the string list and ends inside
    // the colour.
    for (int cut : {0, 12, 40, 70, 1}) {
        SCOPED_TRACE(cut);
        const QByteArray part = bytes.left(bytes.size() - cut);
        XDataStream device(part);
        // Reads through a bare pointer, so `part` must stay alive and unchanged while this stream
        // is in use.
        XDataStream memory(part.constData(), part.size());
        const Read fromDevice = readAll(device), fromMemory = readAll(memory);
        EXPECT_EQ(fromMemory.status, fromDevice.status);
        EXPECT_EQ(fromMemory.atEnd, fromDevice.atEnd);
        EXPECT_EQ(fromMemory.a, fromDevice.a);
        EXPECT_EQ(fromMemory.b, fromDevice.b);
        EXPECT_EQ(fromMemory.c, fromDevice.c);
        EXPECT_EQ(fromMemory.d, fromDevice.d);
        EXPECT_EQ(fromMemory.e, fromDevice.e);
        EXPECT_EQ(fromMemory.f, fromDevice.f);
        EXPECT_EQ(fromMemory.g, fromDevice.g);
        EXPECT_EQ(fromMemory.h, fromDevice.h);
        // Compared through `isNull`, because `==` takes a null and an empty string as equal and
        // would hide a mix-up.
        EXPECT_EQ(fromMemory.nullText.isNull(), fromDevice.nullText.isNull());
        EXPECT_EQ(fromMemory.emptyText.isNull(), fromDevice.emptyText.isNull());
        EXPECT_EQ(fromMemory.text, fromDevice.text);
        EXPECT_EQ(fromMemory.raw, fromDevice.raw);
        EXPECT_EQ(fromMemory.time, fromDevice.time);
        EXPECT_EQ(fromMemory.color, fromDevice.color);
        EXPECT_EQ(fromMemory.list, fromDevice.list);
        EXPECT_EQ(fromMemory.values, fromDevice.values);
        // Agreement alone would also hold if both streams failed alike, so the uncut bytes are
        // checked against the values written.
        if (cut == 0) {
            EXPECT_EQ(fromMemory.status, QDataStream::Ok);
            EXPECT_EQ(fromMemory.text, QStringLiteral("Brunnen \u00e4"));
            EXPECT_EQ(fromMemory.values, (QList<double>{1.0, 2.0}));
        }
    }
}
