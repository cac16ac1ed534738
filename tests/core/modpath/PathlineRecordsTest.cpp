/*
 * Exercises the two ways track records are read: the binary stream for whole lists, and the older
 * XML form for one pathline or particle. Binary cases write through bytesOf and read back through
 * a second stream, checking its status as well as the records. XML cases build small documents and
 * check both the fields and where the shared reader is left, since the caller goes on reading from
 * there. The remaining cases cover the bounding box and the independence of copies.
 */
#include "core/values/Base64ValueCodec.h"
#include "core/modpath/Pathline.h"
#include "core/values/ValueTypeStreams.h"
#include "core/modpath/OlderFormText.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

Particle vertexAt(double x, double y, double z)
{
    Particle p;
    p.global = ZPoint3D(x, y, z);
    return p;
}

QByteArray bytesOf(const QList<Pathline>& pathlines)
{
    QByteArray bytes;
    XDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << pathlines;
    return bytes;
}

// An older-form particle element with the given id and cell.
QString particleElement(const QString& name, const QString& id, const ZCell3D& cell)
{
    // The id and the particle number must be encoded and the cell formatted by cellAttribute,
    // because readXML decodes them. Every element carries particle number 7.
    return QStringLiteral("<%1 m_id=\"%2\" cell=\"%3\" particleID=\"%4\"/>")
        .arg(name, toBase64Value(id), cellAttribute(cell), toBase64Value(7));
}

}  // namespace

TEST(PathlineRecords, ListRoundTripsWithBoxAndVertices)
{
    Pathline a;
    a.particleID = 3;
    a.vertices = {vertexAt(1, 2, 3), vertexAt(-4, 5, -6)};
    a.updateBounds();
    Pathline empty;
    // This record has no vertices and never had updateBounds called, so its untouched box and a
    // version other than the default must survive the round trip too.
    empty.m_DataVersion = 1.5;
    const QList<Pathline> written{a, empty};

    XDataStream stream(bytesOf(written));
    QList<Pathline> read;
    stream >> read;
    EXPECT_EQ(stream.status(), QDataStream::Ok);
    EXPECT_EQ(read, written);
}

TEST(PathlineRecords, TruncatedListReadsEmpty)
{
    Pathline a;
    a.vertices = {vertexAt(1, 2, 3)};
    // Two records are written so that cutting 10 bytes damages the end of the list while its
    // beginning stays intact. The reader must drop everything rather than hand back a partial
    // list.
    QByteArray bytes = bytesOf({a, a});
    bytes.chop(10);
    XDataStream stream(bytes);
    QList<Pathline> read;
    stream >> read;
    EXPECT_TRUE(read.isEmpty());
    EXPECT_NE(stream.status(), QDataStream::Ok);
}

TEST(PathlineRecords, UpdateBoundsSpansVerticesAndIsEmptyWithout)
{
    Pathline p;
    // No vertex holds all the extremes: x gives 2 to 10, y gives -5 to 7, z gives -30 to -12. With
    // every z negative, a maximum that started from zero would wrongly stay at 0.
    p.vertices = {vertexAt(10, -5, -30), vertexAt(2, 7, -12), vertexAt(4, 0, -20)};
    p.updateBounds();
    EXPECT_EQ(p.Min, ZPoint3D(2, -5, -30));
    EXPECT_EQ(p.Max, ZPoint3D(10, 7, -12));
    EXPECT_LT(p.Max.z, 0.0);

    // Without vertices the box is inverted, minimum above maximum, which distinguishes it from the
    // box of a single point.
    Pathline none;
    none.updateBounds();
    EXPECT_GT(none.Min.x, none.Max.x);
    EXPECT_GT(none.Min.z, none.Max.z);
}

TEST(PathlineRecords, CopyDoesNotShareVertices)
{
    Pathline source;
    source.vertices = {vertexAt(1, 1, 1)};
    Pathline copy = source;
    copy.vertices.append(vertexAt(2, 2, 2));
    copy.vertices[0].global.x = 99;
    EXPECT_EQ(source.vertices.size(), 1);
    EXPECT_EQ(source.vertices[0].global.x, 1.0);
}

TEST(PathlineRecords, OlderXmlPathlineTakesExactlyItsVertexCount)
{
    const QString xml = QStringLiteral("<Root><Pathline nvertice=\"%1\" particleID=\"%2\">%3%4%5</Pathline>%6</Root>")
                            .arg(toBase64Value(3), toBase64Value(7), particleElement("Particle", "a", ZCell3D(1, 2, 0)),
                                 particleElement("Particle", "b", ZCell3D(2, 2, 0)),
                                 particleElement("Particle", "c", ZCell3D(3, 2, 0)),
                                 particleElement("Particle", "after", ZCell3D(9, 9, 9)));
    QXmlStreamReader reader(xml);
    reader.readNextStartElement();  // Root
    Pathline p;
    // With true, readXML moves on to the next start element itself, here from Root to Pathline.
    // The later call passes false because the reader already stands on the particle.
    ASSERT_TRUE(p.readXML(reader, true));
    EXPECT_EQ(p.particleID, 7);
    ASSERT_EQ(p.vertices.size(), 3);
    EXPECT_EQ(p.vertices[0].m_id, "a");
    EXPECT_EQ(p.vertices[2].cell, ZCell3D(3, 2, 0));
    EXPECT_EQ(p.vertices[2].DataVersion, Particle::CurrentVersion);
    EXPECT_EQ(p.vertices[2].tag, "Particle");
    // The reader stands on the pathline's end: the next element is the one after it.
    ASSERT_TRUE(reader.readNextStartElement());
    Particle after;
    after.readXML(reader, false);
    EXPECT_EQ(after.m_id, "after");
    EXPECT_FALSE(reader.hasError());
}

TEST(PathlineRecords, OlderXmlPathlineWithoutCountHasNoVertices)
{
    QXmlStreamReader reader(QStringLiteral("<Pathline particleID=\"%1\"><Particle/></Pathline>").arg(toBase64Value(2)));
    Pathline p;
    // A vertex set beforehand shows that reading replaces the list instead of adding to it.
    p.vertices = {vertexAt(1, 1, 1)};
    p.readXML(reader, true);
    EXPECT_TRUE(p.vertices.isEmpty());
    EXPECT_EQ(p.particleID, 2);
    EXPECT_TRUE(reader.isEndElement());
    EXPECT_EQ(reader.name(), QLatin1String("Pathline"));
}

TEST(PathlineRecords, OlderXmlParticleKeepsFieldsItLacks)
{
    QXmlStreamReader reader(QStringLiteral("<Particle elapsedTime=\"%1\" gridcoord=\"\"/>").arg(toBase64Value(12.5)));
    Particle p;
    const QString freshId = p.m_id;
    p.tag = "kept";
    p.readXML(reader, true);
    EXPECT_EQ(p.m_id, freshId);
    EXPECT_EQ(p.elapsedTime, 12.5);
    EXPECT_EQ(p.tag, "kept");
    EXPECT_TRUE(p.gridcoordMissing());
    // One coordinate of -1e20 is enough to count as missing, even though x is 5.
    p.gridcoord = ZPoint2D(5, -1e20);
    EXPECT_TRUE(p.gridcoordMissing());
}
