/*
 * Round trips polylines, polygons and their vertices through XML and checks constructor defaults,
 * bounding boxes and ring orientation. A shape goes through written() into an ObjectData document,
 * and readFirst() hands that document, or one put together by hand with document() and
 * attribute(), to the shape's readXML(). The hand-made elements cover older layout versions,
 * absent attributes and vertex counts that disagree with the children. everyMemberSet() feeds both
 * the round trip and the digest test, so a change to it changes the expected digest too.
 */
#include "core/values/Base64ValueCodec.h"
#include "core/shapes/ShapeValues.h"
#include "core/shapes/ZBaseline2D.h"
#include "core/shapes/ZPolygon2D.h"
#include "core/shapes/ZVertex2D.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace {

constexpr double marker = ShapeValues::noValue;

// A document "ObjectData" holding the given element text.
QByteArray document(const QString& inner)
{
    // The declaration names no encoding, which XML takes as UTF-8, so the conversion here has to
    // be toUtf8().
    return QStringLiteral("<?xml version=\"1.0\"?><ObjectData>%1</ObjectData>").arg(inner).toUtf8();
}

// Puts the shape's element under the same root that document() uses, so readFirst() can take
// either result. The shape is passed as non-const, so a test that compares members afterwards
// should copy the shape before writing, as the round trip does.
template <typename Shape>
QByteArray written(Shape& shape)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.writeStartDocument();
    writer.writeStartElement("ObjectData");
    shape.writeXML(writer);
    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes;
}

// Reads the first element below the root, as the project reader does; false on an XML error.
template <typename Shape>
bool readFirst(const QByteArray& bytes, Shape& shape, QString* error = nullptr)
{
    QXmlStreamReader reader(bytes);
    // The first call enters the root and the second its first child, so readXML() starts with the
    // reader standing on the shape's own start tag.
    reader.readNextStartElement();
    reader.readNextStartElement();
    const bool ok = shape.readXML(reader, false);
    // Running through the rest of the document turns an XML error behind the shape's element into
    // a failed read as well. An error raised while the shape was read ends the loop at once and
    // stays set.
    while (!reader.atEnd() && !reader.hasError())
        reader.readNext();
    if (error)
        *error = reader.errorString();
    return ok && !reader.hasError();
}

// The leading space lets several results be joined behind an element name. The value goes in
// unescaped, so it must hold no quote, ampersand or angle bracket; Base64 text meets this.
QString attribute(const char* name, const QString& value)
{
    return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), value);
}

// A polyline of two vertices with every stored member off its default, the keys fixed.
ZBaseline2D everyMemberSet()
{
    // The argument is the number of value slots of the polyline, which the round trip expects back
    // as nValues 2.
    ZBaseline2D polyline(2);
    polyline.m_id = QStringLiteral("line-1");
    polyline.Name = QStringLiteral("Creek");
    polyline.isOn = false;
    polyline.showVertices = false;
    polyline.priority = 7;
    polyline.lineWidth = 4;
    polyline.lineColor = QColor(10, 20, 30);
    polyline.AutoLayerNumber = true;
    polyline.AutoLayerMethod = 3;
    // 0.1 here and 1/3 below have no exact binary form, so a text format that dropped digits would
    // show up in the exact comparisons.
    polyline.properties = {12, 0.1};
    polyline.AppendVertex(0.1, 1.0 / 3.0);
    polyline.AppendVertex(5, 6);
    // New vertices get differing ids, so without fixed ones the written bytes, and with them the
    // digest, would change from run to run.
    for (int i = 0; i < polyline.vertices.size(); ++i)
        polyline.vertices[i].vertex_id = QStringLiteral("vertex-%1").arg(i);
    // Vertex 0 keeps its other defaults, so default and changed members are both written. The
    // reference points into the list and holds only while no vertex is added.
    ZVertex2D& v = polyline.vertices[1];
    v.VertexDataVersion = 1.04;
    v.var = {3.5};
    v.conc[2] = 0.75;
    v.aux1[0] = 1.5;
    v.aux2[1] = -2.0;
    v.att1 = 42;
    v.ObsptID = QStringLiteral("obs");
    v.gage = true;
    v.weight = 0.25;
    return polyline;
}

}  // namespace

TEST(ZVertex2D, ConstructorsFillSpeciesSlots)
{
    // The third argument fills the value slots and the fourth says how many there are: 3 gives
    // three markers, and 0 further down gives an empty list.
    const ZVertex2D fresh(5, 6, marker, 3);
    EXPECT_EQ(fresh.point, ZPoint2D(5, 6));
    EXPECT_EQ(fresh.values, QList<double>({marker, marker, marker}));
    // Concentrations start as 100 markers but aux1 as 100 zeros, so an untouched slot reads
    // differently in the two lists.
    EXPECT_EQ(fresh.conc, QList<double>(QVector<double>(100, marker).toList()));
    EXPECT_EQ(fresh.aux1, QList<double>(QVector<double>(100, 0.0).toList()));
    EXPECT_EQ(fresh.aux2.size(), 100);
    EXPECT_TRUE(fresh.var.isEmpty());
    EXPECT_EQ(fresh.att1, ShapeValues::unsetInt);
    EXPECT_TRUE(ZVertex2D(0, 0, 1.0, 0).values.isEmpty());
    EXPECT_NE(ZVertex2D().vertex_id, ZVertex2D().vertex_id);
    EXPECT_EQ(ZVertex2D().vertex_id.size(), 22);
    EXPECT_EQ(ZPoint(1, 2, 3).att1, -1);
}

// A vertex read without its lists has them empty, not with the 100 slots that construction from
// coordinates gives. Code that indexes conc or aux1 after a read has to check the size first.
TEST(ZVertex2D, ElementWithOnlyAPointKeepsDefaults)
{
    // Chained arg() calls fill the lowest marker left in the text, which works here because the
    // inserted Base64 brings no percent sign of its own.
    const QString element = QStringLiteral("<ZBaseline2D%1%2><ZVertex2D%3/></ZBaseline2D>")
                                .arg(attribute("dataVersion", toBase64Value(1.2)))
                                .arg(attribute("nVertice", toBase64Value(1)))
                                .arg(attribute("point", toBase64Value(ZPoint2D(7.5, -2))));
    ZBaseline2D polyline(0);
    ASSERT_TRUE(readFirst(document(element), polyline));
    ASSERT_EQ(polyline.vertices.size(), 1);
    const ZVertex2D& v = polyline.vertices.first();
    EXPECT_EQ(v.point, ZPoint2D(7.5, -2));
    EXPECT_EQ(v.vertex_id.size(), 22);
    EXPECT_EQ(v.VertexDataVersion, 1.0);
    EXPECT_TRUE(v.values.isEmpty() && v.conc.isEmpty() && v.aux1.isEmpty());
    EXPECT_EQ(v.att1, ShapeValues::unsetInt);
    EXPECT_FALSE(v.gage);
    EXPECT_EQ(v.weight, 1.0);
}

// The doubles are compared with EXPECT_EQ, which allows no tolerance, so a difference in the last
// digit fails.
TEST(ZBaseline2D, XmlRoundTripKeepsEveryMemberBitForBit)
{
    ZBaseline2D polyline = everyMemberSet();
    polyline.vertices[1].var = {M_PI};

    // The copy is taken before writing, so the comparison rests on the members as they were set
    // and not on what writeXML() may leave in them.
    const ZBaseline2D original = polyline;
    const QByteArray bytes = written(polyline);
    EXPECT_EQ(polyline.dataVersion, 1.2);

    // The target starts with 0 value slots, so the 2 expected below can come from the document
    // alone.
    ZBaseline2D back(0);
    ASSERT_TRUE(readFirst(bytes, back));
    EXPECT_EQ(back.Name, original.Name);
    EXPECT_EQ(back.m_id, original.m_id);
    EXPECT_EQ(back.nValues, 2);
    EXPECT_EQ(back.dataVersion, 1.2);
    EXPECT_EQ(back.isOn, false);
    EXPECT_EQ(back.showVertices, false);
    EXPECT_EQ(back.priority, 7);
    EXPECT_EQ(back.lineWidth, 4);
    EXPECT_EQ(back.lineColor, QColor(10, 20, 30));
    EXPECT_EQ(back.AutoLayerMethod, 3);
    EXPECT_EQ(back.properties, original.properties);
    ASSERT_EQ(back.vertices.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const ZVertex2D& a = original.vertices.at(i);
        const ZVertex2D& b = back.vertices.at(i);
        EXPECT_EQ(a.vertex_id, b.vertex_id);
        EXPECT_EQ(a.VertexDataVersion, b.VertexDataVersion);
        EXPECT_EQ(a.point, b.point);
        EXPECT_EQ(a.values, b.values);
        EXPECT_EQ(a.var, b.var);
        EXPECT_EQ(a.conc, b.conc);
        EXPECT_EQ(a.aux1, b.aux1);
        EXPECT_EQ(a.aux2, b.aux2);
        EXPECT_EQ(a.att1, b.att1);
        EXPECT_EQ(a.ObsptID, b.ObsptID);
        EXPECT_EQ(a.gage, b.gage);
        EXPECT_EQ(a.weight, b.weight);
    }
    // The test does not call UpdateBoundingBox(), so reading has to set the box itself: x runs
    // from 0.1 to 5 and y from 1/3 to 6.
    EXPECT_EQ(back.xmin, 0.1);
    EXPECT_EQ(back.ymax, 6.0);
}

// The element keeps the bytes of earlier versions (the digest is that of the element as it was
// written when each attribute was still written by hand).
TEST(ZBaseline2D, TheStoredElementKeepsItsBytes)
{
    ZBaseline2D polyline = everyMemberSet();
    const QByteArray bytes = written(polyline);
    // The digest depends on attribute order and number encoding as well as on the values. The
    // document is printed on a mismatch because a digest does not tell which part changed.
    EXPECT_EQ(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toStdString(),
              "7b554aeae6be2fd4e84eb20dcdad15700dd03e30")
        << bytes.toStdString();
}

TEST(ZBaseline2D, OlderLayoutsDeriveTheLayerMethodAndProperties)
{
    struct Case {
        double version;
        bool autoLayer;
        int storedMethod;
        int expectedMethod;
        const char* propertiesAttribute;
    };
    // Layouts 1.0 and 1.1 derive the method from the flag and disregard the stored number: a
    // stored 3 becomes 2 with the flag on and 0 with it off, while 1.2 keeps the 3. In the 1.0
    // case the list also arrives under another attribute name.
    const Case cases[] = {
        {1.1, true, 3, 2, "properties"},
        {1.1, false, 3, 0, "properties"},
        {1.2, true, 3, 3, "properties"},
        {1.0, true, 1, 2, "attributes"},
    };
    for (const Case& c : cases) {
        // The element has neither a vertex count nor children, which must read as a polyline with
        // no vertices and not as an error.
        const QString element = QStringLiteral("<ZBaseline2D%1%2%3%4/>")
                                    .arg(attribute("dataVersion", toBase64Value(c.version)))
                                    .arg(attribute("AutoLayerNumber", toBase64Value(c.autoLayer)))
                                    .arg(attribute("AutoLayerMethod", toBase64Value(c.storedMethod)))
                                    .arg(attribute(c.propertiesAttribute, toBase64Value(QList<double>{4, 5})));
        ZBaseline2D polyline(0);
        ASSERT_TRUE(readFirst(document(element), polyline));
        EXPECT_EQ(polyline.AutoLayerMethod, c.expectedMethod) << c.version;
        EXPECT_EQ(polyline.properties, QList<double>({4, 5})) << c.version;
        EXPECT_TRUE(polyline.vertices.isEmpty());
    }
}

TEST(ZBaseline2D, BadVertexCountsAreRefused)
{
    const QString vertex = QStringLiteral("<ZVertex2D%1/>").arg(attribute("point", toBase64Value(ZPoint2D(1, 1))));
    struct Case {
        int announced;
        int present;
    };
    // The counts are negative, one more than the children present, and so large that reserving
    // room for it before reading would need gigabytes.
    for (const Case& c : {Case{-1, 0}, Case{3, 2}, Case{2000000000, 1}}) {
        QString children;
        for (int i = 0; i < c.present; ++i)
            children += vertex;
        // A reader that went looking for the third announced vertex would run on into After, which
        // must not pass for one.
        const QString element = QStringLiteral("<ZBaseline2D%1%2>%3</ZBaseline2D><After/>")
                                    .arg(attribute("dataVersion", toBase64Value(1.2)))
                                    .arg(attribute("nVertice", toBase64Value(c.announced)))
                                    .arg(children);
        ZBaseline2D polyline(0);
        QString error;
        EXPECT_FALSE(readFirst(document(element), polyline, &error)) << c.announced;
        EXPECT_TRUE(error.contains(QString::number(c.announced))) << error.toStdString();
        // In the case of 3 announced and 2 present, two good vertices were read before the
        // refusal, and they must not stay behind.
        EXPECT_TRUE(polyline.vertices.isEmpty());
    }
    // Fewer announced than present: the extra children are skipped, the document reads on.
    const QString element = QStringLiteral("<ZBaseline2D%1%2>%3%3</ZBaseline2D>")
                                .arg(attribute("dataVersion", toBase64Value(1.2)))
                                .arg(attribute("nVertice", toBase64Value(1)))
                                .arg(vertex);
    // arg() replaces both %3 markers with the same text, so two children stand under an announced
    // count of 1.
    ZBaseline2D polyline(0);
    EXPECT_TRUE(readFirst(document(element), polyline));
    EXPECT_EQ(polyline.vertices.size(), 1);
}

TEST(ZBaseline2D, DefaultsAndBoundingBox)
{
    ZBaseline2D polyline(1);
    EXPECT_EQ(polyline.Name, "polyline");
    EXPECT_TRUE(polyline.isOn && polyline.showVertices);
    EXPECT_EQ(polyline.priority, 0);
    EXPECT_EQ(polyline.lineWidth, 2);
    EXPECT_EQ(polyline.lineColor, QColor(Qt::blue));
    EXPECT_EQ(polyline.AutoLayerMethod, 1);
    EXPECT_EQ(polyline.xmin + polyline.xmax + polyline.ymin + polyline.ymax, 0.0);

    polyline.AppendVertex(3, 4);
    // The box of a single vertex is that point itself. If the zeros of a new polyline took part,
    // xmin would be 0 and not 3.
    polyline.UpdateBoundingBox();
    EXPECT_EQ(polyline.xmin, 3.0);
    EXPECT_EQ(polyline.xmax, 3.0);
    EXPECT_EQ(polyline.ymin, 4.0);
    EXPECT_EQ(polyline.ymax, 4.0);

    // Position 0 puts the vertex in front. Position 2 then equals the size of the list and
    // appends, so the end is a valid place to insert.
    polyline.InsertVertex(0, 1, 1);
    polyline.InsertVertex(2, 9, 9);
    ASSERT_EQ(polyline.vertices.size(), 3);
    EXPECT_EQ(polyline.vertices.at(0).point, ZPoint2D(1, 1));
    EXPECT_EQ(polyline.vertices.at(2).point, ZPoint2D(9, 9));
    EXPECT_EQ(polyline.vertices.at(2).values, QList<double>({marker}));
}

TEST(ZPolygon2D, RectangleOrientationAndBox)
{
    // The rectangle's y is its upper edge and the height runs downwards, so 10 and 10 span y from
    // 0 to 10. The ring holds the corners and the middles of the sides, from the upper left corner
    // down and round.
    const ZPolygon2D rect(QRectF(0, 10, 20, 10), marker, 2);
    const QList<ZPoint2D> expected{{0, 10}, {0, 5}, {0, 0}, {10, 0}, {20, 0}, {20, 5}, {20, 10}, {10, 10}};
    EXPECT_EQ(rect.points, expected);
    EXPECT_EQ(rect.values, QList<double>({marker, marker}));
    EXPECT_EQ(rect.conc, QList<double>(QVector<double>(100, 0.0).toList()));
    EXPECT_EQ(rect.xmin, 0.0);
    EXPECT_EQ(rect.xmax, 20.0);
    EXPECT_EQ(rect.ymin, 0.0);
    EXPECT_EQ(rect.ymax, 10.0);
    EXPECT_TRUE(rect.IsCounterClockwise());

    // The function is applied to the finished ring points: point 4 is (20, 0) and becomes (-0,
    // 20), which compares equal to (0, 20).
    const ZPolygon2D turned(QRectF(0, 10, 20, 10), 0, 0, [](const ZPoint2D& p) { return ZPoint2D(-p.y, p.x); });
    EXPECT_EQ(turned.points.at(4), ZPoint2D(0, 20));

    ZPolygon2D ring;
    EXPECT_FALSE(ring.IsCounterClockwise());
    // A ring without points has an inverted box, xmin above xmax, which tells it apart from a box
    // around real points.
    EXPECT_GT(ring.xmin, ring.xmax);
    ring.points = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    EXPECT_FALSE(ring.IsCounterClockwise());
    // Points on one line enclose no area and give false too, so false does not mean clockwise.
    ring.points = {{0, 0}, {1, 1}, {2, 2}};
    EXPECT_FALSE(ring.IsCounterClockwise());
}

TEST(ZPolygon2D, XmlKeepsVersionAndPadsConcentrations)
{
    ZPolygon2D polygon(QRectF(0, 10, 20, 10), 3.5, 1);
    polygon.dataVersion = 1.03;
    polygon.isHole = true;
    // Three concentrations are fewer than the 100 slots, so reading fills slots 3 to 99 with the
    // marker.
    polygon.conc = {1, 2, 3};
    polygon.var = {9};
    ZPolygon2D back;
    ASSERT_TRUE(readFirst(written(polygon), back));
    EXPECT_EQ(back.m_id, polygon.m_id);
    EXPECT_EQ(back.dataVersion, 1.03);
    EXPECT_TRUE(back.isHole);
    EXPECT_EQ(back.points, polygon.points);
    EXPECT_EQ(back.values, polygon.values);
    EXPECT_EQ(back.var, polygon.var);
    ASSERT_EQ(back.conc.size(), 100);
    EXPECT_EQ(back.conc.mid(0, 3), QList<double>({1, 2, 3}));
    EXPECT_EQ(back.conc.at(3), marker);
    EXPECT_EQ(back.conc.last(), marker);
    EXPECT_EQ(back.xmax, 20.0);

    // With no concentrations in the element the list keeps the 100 zeros of a new polygon; the
    // marker fills up a list that is present but short.
    ZPolygon2D withoutConc;
    const QString element = QStringLiteral("<ZPolygon2D%1/>").arg(attribute("Name", toBase64Value(QString("a"))));
    ASSERT_TRUE(readFirst(document(element), withoutConc));
    EXPECT_EQ(withoutConc.Name, "a");
    EXPECT_EQ(withoutConc.conc, QList<double>(QVector<double>(100, 0.0).toList()));
}
