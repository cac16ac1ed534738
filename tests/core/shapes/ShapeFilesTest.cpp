/*
 * Checks that lists of polygons and polylines survive two storage forms: project documents held in
 * a QByteArray, and text exchange files that pass through a QTextStream. Both polygon readers
 * append to the list they are given, but they fail differently: a damaged document empties it, a
 * refused exchange file leaves its two polygons in place. The last test changes the process-wide
 * locale codec to show that the exchange text does not depend on it.
 */
#include "core/shapes/ShapeFiles.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTextCodec>
#include <QTextStream>

using namespace ShapeFiles;

namespace {

// The rectangle's top is its largest y, so the second polygon spans x 200 to 210 and y 280 to 300,
// and its point 4 is the corner (210, 280).
QList<ZPolygon2D> twoPolygons()
{
    ZPolygon2D a(QRectF(0, 100, 50, 50), 1, 1);
    a.Name = "first";
    ZPolygon2D b(QRectF(200, 300, 10, 20), 2, 1);
    b.Name = "second";
    b.isHole = true;
    return {a, b};
}

}  // namespace

TEST(ShapeFiles, ProjectDocumentsKeepTheShapes)
{
    QList<ZPolygon2D> polygons = twoPolygons();
    // One polygon is already in the list, so the two read ones land at indexes 1 and 2.
    QList<ZPolygon2D> back{ZPolygon2D()};
    QString error;
    ASSERT_TRUE(polygonsFromDocument(polygonsToDocument(polygons), back, error));
    ASSERT_EQ(back.size(), 3);
    EXPECT_EQ(back[1].m_id, polygons[0].m_id);
    EXPECT_EQ(back[2].points, polygons[1].points);
    EXPECT_TRUE(back[2].isHole);

    ZBaseline2D line(1);
    line.AppendVertex(1, 2);
    line.AppendVertex(3, 4);
    QList<ZBaseline2D> lines{line};
    QList<ZBaseline2D> linesBack;
    ASSERT_TRUE(polylinesFromDocument(polylinesToDocument(lines), linesBack, error));
    ASSERT_EQ(linesBack.size(), 1);
    EXPECT_EQ(linesBack[0].nValues, 1);
    // Two entries stay two here; the exchange file reader below turns the same count into three.
    EXPECT_EQ(linesBack[0].vertices.size(), 2);

    // A damaged document: the list is emptied and the reader names itself.
    QByteArray broken = polygonsToDocument(polygons);
    broken.chop(20);
    EXPECT_FALSE(polygonsFromDocument(broken, back, error));
    // The list still held three polygons from the read above, so the failed read itself cleared
    // it.
    EXPECT_TRUE(back.isEmpty());
    EXPECT_TRUE(error.startsWith("getPolygonsFromDBXML: ")) << error.toStdString();
}

TEST(ShapeFiles, ExchangeFilesRoundTripAndRefuseWithoutLosingShapes)
{
    QString text;
    QTextStream out(&text);
    writePolygonFile(out, twoPolygons());
    EXPECT_TRUE(text.startsWith("#GV_POLYGONS\r\n1.0  --Version\r\n2  --NPolygons\r\n"));

    QList<ZPolygon2D> loaded{ZPolygon2D()};
    QString message;
    QTextStream in(&text);
    ASSERT_TRUE(readPolygonFile(in, loaded, message));
    ASSERT_EQ(loaded.size(), 3);
    EXPECT_EQ(loaded[2].Name, "second");
    EXPECT_TRUE(loaded[2].isHole);
    EXPECT_NEAR(loaded[2].points[4].x, 210, 1e-3);

    struct Case {
        QString text;
        QString message;
    };
    // The first two fail on the signature line. The third has a lower-case signature and still
    // gets past that check, to fail on its count of -1 with the other message.
    const Case cases[] = {
        {"#GV_POLYLINES\r\n1.0\r\n0\r\n", "The selected file is invalid.\n"},
        {"", "The selected file is invalid.\n"},
        {"#gv_polygons\r\n1.0\r\n-1  --NPolygons\r\n", "Failed to read data from the selected file.\n"},
        // Cut inside the second polygon's point lines.
        {text.left(text.lastIndexOf("  --NP") + 40), "Failed to read data from the selected file.\n"},
    };
    for (const Case& c : cases) {
        QString copy = c.text;
        QTextStream bad(&copy);
        QList<ZPolygon2D> kept = twoPolygons();
        EXPECT_FALSE(readPolygonFile(bad, kept, message));
        EXPECT_TRUE(message.startsWith(c.message)) << message.toStdString();
        EXPECT_EQ(kept.size(), 2);
    }

    ZBaseline2D line(3);
    line.AppendVertex(10, 20);
    line.AppendVertex(30, 40);
    QString lineText;
    QTextStream lineOut(&lineText);
    writePolylineFile(lineOut, {line});
    QTextStream lineIn(&lineText);
    QList<ZBaseline2D> lines;
    ASSERT_TRUE(readPolylineFile(lineIn, 3, lines, message));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].nValues, 3);
    // An even entry count gains one entry, so that the line again ends on a vertex: 2 becomes 3.
    EXPECT_EQ(lines[0].vertices.size(), 3);
}

TEST(ShapeFiles, ExchangeFilesAreUtf8WhateverTheLocale)
{
    QTextCodec* previous = QTextCodec::codecForLocale();
    // A stream left at the locale's codec would write the u umlaut as the single byte FC and could
    // not encode the Chinese character at all.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    QList<ZPolygon2D> polygons = twoPolygons();
    polygons[0].Name = QStringLiteral("Z\u00fcrich");
    ZBaseline2D line(1);
    line.AppendVertex(1, 2);
    line.AppendVertex(3, 4);
    line.Name = QStringLiteral("\u00c5sa\u6cb3");

    QBuffer polygonFile, polylineFile;
    ASSERT_TRUE(polygonFile.open(QIODevice::WriteOnly));
    ASSERT_TRUE(polylineFile.open(QIODevice::WriteOnly));
    {
        // The streams buffer their text; leaving this block destroys them, which flushes it before
        // the buffers are closed.
        QTextStream out(&polygonFile);
        writePolygonFile(out, polygons);
        QTextStream lines(&polylineFile);
        writePolylineFile(lines, {line});
    }
    polygonFile.close();
    polylineFile.close();
    EXPECT_TRUE(polygonFile.data().contains("Z\xc3\xbcrich"));

    QList<ZPolygon2D> back;
    QList<ZBaseline2D> linesBack;
    QString message;
    ASSERT_TRUE(polygonFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(polylineFile.open(QIODevice::ReadOnly));
    {
        QTextStream in(&polygonFile);
        EXPECT_TRUE(readPolygonFile(in, back, message)) << message.toStdString();
        QTextStream lines(&polylineFile);
        EXPECT_TRUE(readPolylineFile(lines, 1, linesBack, message)) << message.toStdString();
    }
    QTextCodec::setCodecForLocale(previous);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].Name, polygons[0].Name);
    ASSERT_EQ(linesBack.size(), 1);
    EXPECT_EQ(linesBack[0].Name, line.Name);
}
