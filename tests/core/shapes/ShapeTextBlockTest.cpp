/*
 * Checks the text blocks that the stream operators write and read for one polyline or one polygon.
 * Round trips send a filled shape through written() and readBlock() and compare what returns,
 * including the fields that are not kept. The other tests assemble blocks by hand from a version,
 * a flags line and a count, so that old versions, odd or even counts and broken input can be fed
 * to the reader. A refused block shows up as a ShapeFormatError, which readBlock() lets through to
 * its caller.
 */
#include "core/shapes/ShapeFormatError.h"
#include "core/shapes/ShapeValues.h"
#include "core/shapes/ZBaseline2D.h"
#include "core/shapes/ZPolygon2D.h"

#include <gtest/gtest.h>

#include <QTextStream>

namespace {

constexpr double marker = ShapeValues::noValue;

template <typename Shape>
QString written(const Shape& shape)
{
    QString text;
    QTextStream out(&text);
    out << shape;
    out.flush();
    return text;
}

// The shape passed in is the object the block is read into. For a polyline this matters: its head
// has no line for the number of values per vertex, so the caller supplies it, as in
// ZBaseline2D(2).
template <typename Shape>
Shape readBlock(QString text, Shape shape)
{
    QTextStream in(&text);
    in >> shape;
    return shape;
}

// A vertex block of the given version at longitude/latitude (0, 0) with one value.
QString vertexBlock(const QString& version, double value, const QString& conc = "0  --NConcs\n")
{
    QString block = version + "  --VertexDataVersion \n";
    // Each version adds lines to those before it: 1.02 has the id line but neither att1 nor the
    // auxiliary groups, 1.04 has them all. The id is built from the value, so value 3 gives "id3",
    // which lets a test tell entries apart.
    if (version.toDouble() >= 1.01)
        block += "id" + QString::number(value) + "  --vertex_id \n";
    if (version.toDouble() >= 1.04)
        block += "5  --att1 \n";
    block += "0, 0  --Longitude, Latitude\n1  --NValues\n" + QString::number(value) + " \n0  --NVars\n" + conc;
    if (version.toDouble() >= 1.04)
        block += "0  --Naux1\n0  --Naux2\n";
    return block;
}

// The flags are isOn, AutoLayerNumber, showVertices, priority and AutoLayerMethod, in that order.
// The entry count is written as given and not tied to the vertex blocks a test appends, so the two
// can be made to disagree.
QString polylineHead(const QString& version, const QString& flags, int entries)
{
    return version + "  --DataVersion\nA line\n" + flags + "\n3, 1, 2, 3  --lineWidth, Red, Green, Blue\n"
           + "0  --NProperties\n" + QString::number(entries) + "  --NP\n";
}

// The flags line begins with isOn, isHole and AutoLayerNumber and ends with the priority. The
// points zigzag: (0, 0), (1, 1), (2, 0) and so on. Whatever follows them, the value, var and
// concentration groups, comes from the tail.
QString polygonBlock(const QString& version, const QString& flags, int points, const QString& tail)
{
    QString block = version + "  --DataVersion\nA polygon\n" + flags + "\n2, 0, 128, 0  --lineWidth, Red, Green, Blue\n"
                    + QString::number(points) + "  --NP\n";
    for (int i = 0; i < points; ++i)
        block += QString("%1 %2 \n").arg(i).arg(i % 2);
    return block + tail;
}

}  // namespace

TEST(ShapeTextBlocks, PolylineRoundTrip)
{
    ZBaseline2D polyline(2);
    // The double space inside the name must survive, although two spaces also precede the comments
    // on other lines.
    polyline.Name = "River  reach";
    polyline.isOn = false;
    polyline.AutoLayerNumber = true;
    polyline.priority = 4;
    polyline.AutoLayerMethod = 3;
    polyline.lineWidth = 5;
    polyline.lineColor = QColor(1, 2, 3);
    polyline.properties = {123.456789, 2};
    polyline.AppendVertex(1000.5, -2000.25);
    polyline.AppendVertex(1500, -1500);
    polyline.AppendVertex(2000, -1000);
    polyline.vertices[0].values = {1.0 / 3.0, 2};
    polyline.vertices[1].values = {7, 8};
    polyline.vertices[0].gage = true;
    polyline.vertices[0].weight = 3;
    polyline.vertices[2].att1 = 12;
    polyline.vertices[2].var = {4.5};

    const QString text = written(polyline);
    EXPECT_TRUE(text.startsWith("1.1  --DataVersion\r\nRiver  reach\r\n0, 1, 1, 4, 3  --isOn"));
    const ZBaseline2D back = readBlock(text, ZBaseline2D(2));
    // The shape gets an id of its own on reading, while the ids of its vertices are kept.
    EXPECT_NE(back.m_id, polyline.m_id);
    EXPECT_EQ(back.Name, polyline.Name);
    EXPECT_FALSE(back.isOn);
    EXPECT_TRUE(back.AutoLayerNumber && back.showVertices);
    EXPECT_EQ(back.priority, 4);
    EXPECT_EQ(back.AutoLayerMethod, 3);
    EXPECT_EQ(back.lineWidth, 5);
    EXPECT_EQ(back.lineColor, QColor(1, 2, 3));
    // Properties keep six significant digits, so 123.456789 returns as 123.457; vertex values are
    // held to 1e-15 below.
    EXPECT_EQ(back.properties, QList<double>({123.457, 2}));
    ASSERT_EQ(back.vertices.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back.vertices[i].vertex_id, polyline.vertices[i].vertex_id);
        EXPECT_NEAR(back.vertices[i].point.x, polyline.vertices[i].point.x, 1e-6);
        EXPECT_NEAR(back.vertices[i].point.y, polyline.vertices[i].point.y, 1e-6);
        EXPECT_EQ(back.vertices[i].conc, polyline.vertices[i].conc);
        EXPECT_EQ(back.vertices[i].aux1, polyline.vertices[i].aux1);
    }
    EXPECT_NEAR(back.vertices[0].values.at(0), 1.0 / 3.0, 1e-15);
    // Entry 1 is a handle, and handles carry no values: the 7 and 8 set above are gone after
    // reading.
    EXPECT_TRUE(back.vertices[1].values.isEmpty());
    EXPECT_EQ(back.vertices[2].var, QList<double>({4.5}));
    EXPECT_EQ(back.vertices[2].att1, 12);
    // Neither gage nor weight survives the trip: the true and 3 set above come back as false and
    // 1.0.
    EXPECT_FALSE(back.vertices[0].gage);
    EXPECT_EQ(back.vertices[0].weight, 1.0);
    // The extent is worked out again from the points that were read; the smallest x is that of
    // entry 0.
    EXPECT_NEAR(back.xmin, 1000.5, 1e-6);
}

TEST(ShapeTextBlocks, PolylineEntriesRegainTheirParity)
{
    struct Case {
        int entries;
        int expected;
    };
    // Polylines need an odd number of entries, with vertices at even indexes and handles between
    // them. Two entries therefore gain a copy of the last one: ids id10, id11, id11. Entry 1 then
    // loses its values as a handle, while the copy at index 2 has some. Five entries already fit,
    // and an empty line stays empty.
    for (const Case& c : {Case{2, 3}, Case{5, 5}, Case{0, 0}}) {
        QString text = polylineHead("1.1", "1, 0, 1, 2, 1", c.entries);
        for (int i = 0; i < c.entries; ++i)
            text += vertexBlock("1.04", 10 + i);
        const ZBaseline2D back = readBlock(text, ZBaseline2D(1));
        ASSERT_EQ(back.vertices.size(), c.expected) << c.entries;
        for (int i = 0; i < back.vertices.size(); ++i)
            EXPECT_EQ(back.vertices[i].values.isEmpty(), i % 2 == 1) << c.entries << " entry " << i;
        if (c.entries == 2) {
            EXPECT_EQ(back.vertices[2].vertex_id, back.vertices[1].vertex_id);
        }
    }
}

TEST(ShapeTextBlocks, VersionsGateTheirLines)
{
    // Version 1.0 polyline: the layer method follows the flag; 1.1 reads token 5, default 1.
    struct Case {
        QString version;
        QString flags;
        int method;
    };
    // In 1.0 the fifth token, 3, has no effect: flag 1 gives method 2 and flag 0 gives 0.
    for (const Case& c : {Case{"1.0", "1, 1, 1, 2, 3", 2}, Case{"1.0", "1, 0, 1, 2, 3", 0},
                          Case{"1.1", "1, 1, 1, 2, 3", 3}, Case{"1.1", "1, 1, 1, 2", 1}}) {
        const ZBaseline2D back = readBlock(polylineHead(c.version, c.flags, 0), ZBaseline2D(1));
        EXPECT_EQ(back.AutoLayerMethod, c.method) << c.version.toStdString() << " " << c.flags.toStdString();
    }

    // A 1.0 vertex has no id, att1 or auxiliary lines.
    ZBaseline2D old = readBlock(polylineHead("1.1", "1, 0, 1, 2, 1", 1) + vertexBlock("1.0", 3), ZBaseline2D(1));
    ASSERT_EQ(old.vertices.size(), 1);
    // The block had no id line, so the vertex carries a generated id of 22 characters.
    EXPECT_EQ(old.vertices[0].vertex_id.size(), 22);
    EXPECT_EQ(old.vertices[0].att1, ShapeValues::unsetInt);
    EXPECT_EQ(old.vertices[0].values, QList<double>({3}));
    EXPECT_TRUE(old.vertices[0].aux1.isEmpty() && old.vertices[0].aux2.isEmpty());

    // A 1.04 vertex with empty concentration and auxiliary groups fills the species slots.
    ZBaseline2D recent = readBlock(polylineHead("1.1", "1, 0, 1, 2, 1", 1) + vertexBlock("1.04", 3), ZBaseline2D(1));
    EXPECT_EQ(recent.vertices[0].vertex_id, "id3");
    EXPECT_EQ(recent.vertices[0].att1, 5);
    // Both groups are filled up to 100 slots, but concentrations with the marker and auxiliary
    // values with 0.
    EXPECT_EQ(recent.vertices[0].conc, QList<double>(QVector<double>(100, marker).toList()));
    EXPECT_EQ(recent.vertices[0].aux1, QList<double>(QVector<double>(100, 0.0).toList()));

    // A 1.02 vertex carries named lists after its concentrations; they are read and dropped.
    const QString legacy = vertexBlock("1.02", 3, "1  --NConcs\n0.5 \n2\nfirst\n2\n1 2\nsecond\n0\n");
    // Three blocks in a row show that the named lists are consumed exactly: one line too many or
    // too few would shift the blocks after it, and entry 2 would not come out right.
    ZBaseline2D named = readBlock(polylineHead("1.1", "1, 0, 1, 2, 1", 3) + legacy + legacy + legacy, ZBaseline2D(1));
    ASSERT_EQ(named.vertices.size(), 3);
    EXPECT_EQ(named.vertices[2].conc.first(), 0.5);
    EXPECT_EQ(named.vertices[2].values, QList<double>({3}));
}

TEST(ShapeTextBlocks, PolygonPointsConcentrationsAndFlags)
{
    const QString noLists = "0  --NValues\n0  --NVars\n0  --NConcs\n";
    // A ring closes with a handle between its last vertex and point 0, so it needs an even number
    // of points, unlike a polyline. Three points gain a copy of the last; eight stay eight.
    const ZPolygon2D three = readBlock(polygonBlock("1.03", "1, 1, 0, 1, 6  --flags", 3, noLists), ZPolygon2D());
    ASSERT_EQ(three.points.size(), 4);
    EXPECT_EQ(three.points[3], three.points[2]);
    EXPECT_TRUE(three.isHole);
    EXPECT_EQ(three.priority, 6);
    EXPECT_EQ(three.lineColor, QColor(0, 128, 0));
    EXPECT_EQ(readBlock(polygonBlock("1.03", "1, 0, 0, 1, 1", 8, noLists), ZPolygon2D()).points.size(), 8);

    // One or two spaces before the comment read the same.
    for (const QString& flags : {QString("0, 1, 1, 0, 9 --isOn"), QString("0, 1, 1, 0, 9  --isOn")}) {
        const ZPolygon2D p = readBlock(polygonBlock("1.03", flags, 0, noLists), ZPolygon2D());
        EXPECT_FALSE(p.isOn);
        EXPECT_TRUE(p.isHole && p.AutoLayerNumber);
        // The priority stands right before the comment, so it is the number a missed separator
        // would spoil.
        EXPECT_EQ(p.priority, 9);
    }

    // 1.0 has no concentration group: the 100 zeros stay. 1.03 pads what it reads with markers.
    const ZPolygon2D old = readBlock(polygonBlock("1.0", "1, 0, 0, 1, 1", 2, "1  --NValues\n4\n0  --NVars\n"), ZPolygon2D());
    EXPECT_EQ(old.values, QList<double>({4}));
    EXPECT_EQ(old.conc, QList<double>(QVector<double>(100, 0.0).toList()));
    const ZPolygon2D recent = readBlock(
        polygonBlock("1.03", "1, 0, 0, 1, 1", 2, "0  --NValues\n1  --NVars\n8\n2  --NConcs\n0.1\n0.2\n"), ZPolygon2D());
    EXPECT_EQ(recent.var, QList<double>({8}));
    ASSERT_EQ(recent.conc.size(), 100);
    EXPECT_EQ(recent.conc.mid(0, 3), QList<double>({0.1, 0.2, marker}));
    EXPECT_EQ(recent.dataVersion, 1.03);
}

TEST(ShapeTextBlocks, PolygonRoundTrip)
{
    ZPolygon2D polygon(QRectF(-1e6, 2e6, 3e5, 2e5), 1.0 / 7.0, 2);
    polygon.Name = "Lake";
    polygon.var = {3};
    polygon.conc[0] = 0.25;
    const QString text = written(polygon);
    // The polygon writer puts one space before this comment where the polyline writer puts two, so
    // the reader has to accept the single space.
    EXPECT_TRUE(text.contains("1, 0, 0, 1, 1 --isOn, isHole"));
    const ZPolygon2D back = readBlock(text, ZPolygon2D());
    EXPECT_NE(back.m_id, polygon.m_id);
    EXPECT_EQ(back.Name, "Lake");
    ASSERT_EQ(back.points.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(back.points[i].x, polygon.points[i].x, 1e-3);
        EXPECT_NEAR(back.points[i].y, polygon.points[i].y, 1e-3);
    }
    // 1/7 has no finite decimal form, so this tolerance holds only if the value is written with
    // nearly all the digits of a double.
    EXPECT_NEAR(back.values.at(0), 1.0 / 7.0, 1e-15);
    EXPECT_EQ(back.var, polygon.var);
    EXPECT_EQ(back.conc, polygon.conc);
    EXPECT_NEAR(back.xmin, -1e6, 1e-3);
}

TEST(ShapeTextBlocks, BadCountsAreRefusedWithoutReadingOn)
{
    const QString vertex = vertexBlock("1.04", 1);
    struct Case {
        const char* what;
        QString text;
        bool polygon;
    };
    // Each count is either negative or larger than what the text holds, such as 4 entries with two
    // blocks, 3 values with two numbers, or 9 points with two lines. A reader that sized its list
    // by the count of 2000000000 would ask for a huge amount of memory before noticing the end.
    const Case cases[] = {
        {"negative polyline entries", polylineHead("1.1", "1, 0, 1, 2, 1", -3), false},
        {"polyline entries past the end", polylineHead("1.1", "1, 0, 1, 2, 1", 4) + vertex + vertex, false},
        {"huge polyline entries", polylineHead("1.1", "1, 0, 1, 2, 1", 2000000000) + vertex, false},
        {"negative properties",
         "1.1  --DataVersion\nA\n1, 0, 1, 2, 1\n2, 1, 2, 3\n-2  --NProperties\n0  --NP\n", false},
        {"values past the end", polylineHead("1.1", "1, 0, 1, 2, 1", 1) + "1.04\nid\n5\n0, 0\n3  --NValues\n1 2\n",
         false},
        {"negative polygon points", polygonBlock("1.03", "1, 0, 0, 1, 1", 0, "").replace("0  --NP", "-1  --NP"), true},
        {"polygon points past the end", polygonBlock("1.03", "1, 0, 0, 1, 1", 2, "").replace("2  --NP", "9  --NP"),
         true},
        {"negative polygon values", polygonBlock("1.03", "1, 0, 0, 1, 1", 2, "-4  --NValues\n"), true},
    };
    for (const Case& c : cases) {
        bool refused = false;
        try {
            if (c.polygon)
                readBlock(c.text, ZPolygon2D());
            else
                readBlock(c.text, ZBaseline2D(1));
        } catch (const ShapeFormatError& error) {
            // Only this exception type counts as a refusal; any other passes the catch and fails
            // the test.
            refused = true;
            EXPECT_FALSE(QString(error.what()).isEmpty());
        }
        EXPECT_TRUE(refused) << c.what;
    }
}
