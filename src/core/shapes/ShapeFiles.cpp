/*
 * Carries polygons and polylines through two formats: an XML document with ObjectData as its root,
 * and a text file with a marker, a version and a count line ahead of the shapes. Shared templates
 * do the work; the public functions supply the element name or marker and a function that makes an
 * empty shape. Both readers collect into a list of their own and append it to the caller's only
 * after the whole input has been read.
 */
#include "core/shapes/ShapeFiles.h"

#include "core/shapes/ShapeFormatError.h"
#include "core/shapes/ShapeTextFunctions.h"
#include "core/values/SettingsDocument.h"

#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace ShapeFiles {

namespace {

template <typename Shape>
QByteArray toDocument(QList<Shape>& shapes)
{
    return SettingsDocument::write(QStringLiteral("ObjectData"), [&shapes](QXmlStreamWriter& writer) {
        for (Shape& shape : shapes)
            shape.writeXML(writer);
    });
}

template <typename Shape, typename Make>
bool fromDocument(const QByteArray& document, const QString& element, const char* readerName,
                  QList<Shape>& shapes, QString& error, Make make)
{
    QList<Shape> read;
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == element) {
            // A new shape for each element, so nothing carries over from the one before. One that
            // readXML refuses is left out without ending the read.
            Shape shape = make();
            if (shape.readXML(reader, false))
                read.append(shape);
        } else if (reader.name() != QLatin1String("ObjectData")) {
            // Unknown elements are passed over with all their content, so a shape nested inside
            // one is not read. ObjectData is the exception, as the shapes lie within it.
            reader.skipCurrentElement();
        }
    }
    // A parse error also ends the loop above, so it is told from a normal end only here. It
    // empties the caller's list, including what that held before the call; readFile leaves the
    // list as it was.
    if (reader.hasError()) {
        error = QStringLiteral("%1: %2").arg(QLatin1String(readerName), reader.errorString());
        shapes.clear();
        return false;
    }
    shapes += read;
    return true;
}

template <typename Shape>
void writeFile(QTextStream& out, const char* marker, const char* countLabel, const QList<Shape>& shapes)
{
    out.setCodec("UTF-8");
    out << marker << "\r\n";
    out << "1.0  --Version\r\n";
    out << shapes.size() << "  --" << countLabel << "\r\n";
    for (const Shape& shape : shapes)
        out << shape;
    // Pushes the buffered text to the device before returning, so that a write error can show in
    // the stream's status.
    out.flush();
}

template <typename Shape, typename Make>
bool readFile(QTextStream& in, const QString& marker, QList<Shape>& shapes, QString& message, Make make)
{
    in.setCodec("UTF-8");
    const QStringList first = ShapeText::readTokens(in);
    // Only the file's text is upper-cased, so `marker` must be given in capitals; "#gv_polygons"
    // in a file is accepted.
    if (first.isEmpty() || first.first().toUpper() != marker) {
        message = QStringLiteral("The selected file is invalid.\n");
        return false;
    }
    // The version line is skipped, not checked.
    in.readLine();
    QList<Shape> read;
    try {
        const int count = ShapeText::readCount(in, QStringLiteral("count"));
        for (int i = 0; i < count; ++i) {
            ShapeText::requireMoreData(in, i, count, QStringLiteral("count"));
            Shape shape = make();
            in >> shape;
            read.append(shape);
        }
    } catch (const ShapeFormatError& error) {
        // Shapes read before the error are dropped with the local list.
        message = QStringLiteral("Failed to read data from the selected file.\n") + QString::fromStdString(error.what());
        return false;
    }
    shapes += read;
    return true;
}

}  // namespace

QByteArray polygonsToDocument(QList<ZPolygon2D>& polygons)
{
    return toDocument(polygons);
}

QByteArray polylinesToDocument(QList<ZBaseline2D>& polylines)
{
    return toDocument(polylines);
}

bool polygonsFromDocument(const QByteArray& document, QList<ZPolygon2D>& polygons, QString& error)
{
    return fromDocument(document, QStringLiteral("ZPolygon2D"), "getPolygonsFromDBXML", polygons, error,
                        [] { return ZPolygon2D(); });
}

bool polylinesFromDocument(const QByteArray& document, QList<ZBaseline2D>& polylines, QString& error)
{
    return fromDocument(document, QStringLiteral("ZBaseline2D"), "getPolylinesFromDBXML", polylines, error,
                        [] { return ZBaseline2D(0); });
}

void writePolygonFile(QTextStream& out, const QList<ZPolygon2D>& polygons)
{
    writeFile(out, "#GV_POLYGONS", "NPolygons", polygons);
}

void writePolylineFile(QTextStream& out, const QList<ZBaseline2D>& polylines)
{
    writeFile(out, "#GV_POLYLINES", "NPolylines", polylines);
}

bool readPolygonFile(QTextStream& in, QList<ZPolygon2D>& polygons, QString& message)
{
    return readFile(in, QStringLiteral("#GV_POLYGONS"), polygons, message, [] { return ZPolygon2D(); });
}

bool readPolylineFile(QTextStream& in, int valueCount, QList<ZBaseline2D>& polylines, QString& message)
{
    // Each polyline is made with the caller's valueCount before its text is read, while the XML
    // reader starts from 0.
    return readFile(in, QStringLiteral("#GV_POLYLINES"), polylines, message,
                    [valueCount] { return ZBaseline2D(valueCount); });
}

}  // namespace ShapeFiles
