/*
 * Builds, measures and stores one map polygon as a ring of points with value lists. Points arrive
 * from a view rectangle, from XML attributes or from the text stream, and each of those routes
 * ends by recomputing the bounding box, which is not stored. The text form holds longitude and
 * latitude, so it converts on the way out and back. InsertPoint leaves the box as it was, so its
 * caller has to refresh it.
 */
#include "core/shapes/ZPolygon2D.h"

#include "core/values/GuidKey.h"
#include "core/values/RecordXml.h"
#include "core/values/SettingTable.h"
#include "core/shapes/ShapeTextFunctions.h"
#include "core/shapes/ShapeValues.h"

#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <limits>

ZPolygon2D::ZPolygon2D()
    : m_id(createGuidKey()),
      xmin(std::numeric_limits<double>::max()),
      xmax(-std::numeric_limits<double>::max()),
      ymin(std::numeric_limits<double>::max()),
      ymax(-std::numeric_limits<double>::max())
{
    // A new polygon starts with zeros in these slots, while the two readers fill the slots missing
    // from stored data with noValue.
    ShapeText::padList(conc, ShapeValues::speciesSlots, 0.0);
}

// Delegates to the default constructor first, so the key and the padded conc list exist before the
// points are added.
ZPolygon2D::ZPolygon2D(const QRectF& rect, double value, int nValues, const ViewToMap& viewToMap) : ZPolygon2D()
{
    const double l = rect.left();
    const double t = rect.top();
    const double w = rect.width();
    const double h = rect.height();
    // The height is subtracted because y grows upwards: left 0, top 10, width 4, height 6 gives
    // (0,10), (0,7), (0,4), (2,4), (4,4), (4,7), (4,10), (2,10).
    const QList<ZPoint2D> viewPoints{{l, t},         {l, t - h / 2},     {l, t - h},     {l + w / 2, t - h},
                                     {l + w, t - h}, {l + w, t - h / 2}, {l + w, t},     {l + w / 2, t}};
    for (const ZPoint2D& p : viewPoints)
        points.append(viewToMap ? viewToMap(p) : p);
    for (int i = 0; i < nValues; ++i)
        values.append(value);
    UpdateBoundingBox();
}

// Starts from an inverted box so that the first point sets all four sides; a ring without points
// keeps min above max.
void ZPolygon2D::UpdateBoundingBox()
{
    xmin = ymin = std::numeric_limits<double>::max();
    xmax = ymax = -std::numeric_limits<double>::max();
    for (const ZPoint2D& p : points) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
}

bool ZPolygon2D::IsCounterClockwise() const
{
    if (points.isEmpty())
        return false;
    // Sums minus twice the signed area, with the modulo closing the ring. The square (0,0), (1,0),
    // (1,1), (0,1) gives 0 + 0 - 2 + 0 = -2, which is counter-clockwise; a ring of zero area gives
    // false.
    double s = 0.0;
    for (int i = 0; i < points.size(); ++i) {
        const ZPoint2D& a = points.at(i);
        const ZPoint2D& b = points.at((i + 1) % points.size());
        s += (b.x - a.x) * (a.y + b.y);
    }
    return s < 0.0;
}

void ZPolygon2D::InsertPoint(int index, double x, double y)
{
    // An index out of range is clamped, so -3 inserts at the front and 99 in a ring of 8 appends.
    points.insert(std::clamp(index, 0, int(points.size())), ZPoint2D(x, y));
}

namespace {

// The stored attributes, in written order.
const SettingTable<ZPolygon2D>& polygonSettings()
{
    // Both readXML and writeXML go through this one table, so a field added here is stored and
    // read back under the same name.
    static const SettingTable<ZPolygon2D> table{
        {"dataVersion", &ZPolygon2D::dataVersion},
        {"Name", &ZPolygon2D::Name},
        {"m_id", &ZPolygon2D::m_id},
        {"isOn", &ZPolygon2D::isOn},
        {"isHole", &ZPolygon2D::isHole},
        {"AutoLayerNumber", &ZPolygon2D::AutoLayerNumber},
        {"showVertices", &ZPolygon2D::showVertices},
        {"priority", &ZPolygon2D::priority},
        {"lineWidth", &ZPolygon2D::lineWidth},
        {"lineColor", &ZPolygon2D::lineColor},
        {"points", &ZPolygon2D::points},
        {"values", &ZPolygon2D::values},
        {"var", &ZPolygon2D::var},
        {"conc", &ZPolygon2D::conc},
    };
    return table;
}

}  // namespace

bool ZPolygon2D::readXML(QXmlStreamReader& reader, bool readStart)
{
    const QXmlStreamAttributes a = RecordXml::startReading(reader, readStart);
    polygonSettings().read(a, *this);
    ShapeText::padList(conc, ShapeValues::speciesSlots, ShapeValues::noValue);
    RecordXml::skipToEndOf(reader, QStringLiteral("ZPolygon2D"));
    UpdateBoundingBox();
    return true;
}

bool ZPolygon2D::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(QStringLiteral("ZPolygon2D"));
    polygonSettings().write(writer, *this);
    writer.writeEndElement();
    return true;
}

namespace {

// The count line comes first because readListOnePerLine takes its number of values from it.
void writeListOnePerLine(QTextStream& out, const QList<double>& list, const char* label)
{
    out << list.size() << "  --" << label << "\r\n";
    for (double v : list)
        out << ShapeText::g15(v) << "\r\n";
}

void readListOnePerLine(QTextStream& in, QList<double>& list, const QString& label)
{
    list.clear();
    ShapeText::readNumberRun(in, ShapeText::readCount(in, label), list, label);
}

}  // namespace

QTextStream& operator<<(QTextStream& out, const ZPolygon2D& polygon)
{
    using namespace ShapeText;
    // Writes a fixed version that matches the layout below, whatever dataVersion the polygon was
    // read with.
    out << "1.03  --DataVersion\r\n";
    out << polygon.Name << "\r\n";
    out << QStringLiteral("%1, %2, %3, %4, %5 --isOn, isHole, AutoLayerNumber, ShowVertices, priority")
               .arg(int(polygon.isOn))
               .arg(int(polygon.isHole))
               .arg(int(polygon.AutoLayerNumber))
               .arg(int(polygon.showVertices))
               .arg(polygon.priority)
        << "\r\n";
    out << ShapeText::lineStyleText(polygon.lineWidth, polygon.lineColor);
    out << polygon.points.size() << "  --NP\r\n";
    for (const ZPoint2D& p : polygon.points) {
        double longitude = 0.0;
        double latitude = 0.0;
        mapToLongitudeLatitude(p, longitude, latitude);
        out << G12(longitude) << ' ' << G12(latitude) << " \r\n";
    }
    writeListOnePerLine(out, polygon.values, "NValues");
    writeListOnePerLine(out, polygon.var, "NVars");
    writeListOnePerLine(out, polygon.conc, "NConcs");
    return out;
}

QTextStream& operator>>(QTextStream& in, ZPolygon2D& polygon)
{
    using namespace ShapeText;
    // The text form carries no key, so each polygon read gets a new one.
    polygon.m_id = createGuidKey();
    polygon.dataVersion = realToken(readTokens(in), 0, 1.0);
    polygon.Name = in.readLine();

    const QStringList flags = readTokens(in);
    polygon.isOn = intToken(flags, 0, 0) != 0;
    polygon.isHole = intToken(flags, 1, 0) != 0;
    polygon.AutoLayerNumber = intToken(flags, 2, 0) != 0;
    polygon.showVertices = intToken(flags, 3, 0) != 0;
    polygon.priority = intToken(flags, 4, 1);

    readLineStyle(in, polygon.lineWidth, polygon.lineColor);

    const QString pointsLabel = QStringLiteral("NP");
    const int n = readCount(in, pointsLabel);
    // Points are added to those already there, so the target should be a fresh polygon. The check
    // in each round stops a count that is larger than the stream.
    for (int i = 0; i < n; ++i) {
        requireMoreData(in, i, n, pointsLabel);
        const QStringList position = readTokens(in);
        polygon.points.append(longitudeLatitudeToMap(realToken(position, 0, 0.0), realToken(position, 1, 0.0)));
    }
    // An odd count lacks the closing handle, so the last point is doubled to keep vertices and
    // handles alternating: 7 points become 8.
    if (n % 2 == 1)
        polygon.points.append(polygon.points.last());

    const QString valuesLabel = QStringLiteral("NValues");
    readNumberRun(in, readCount(in, valuesLabel), polygon.values, valuesLabel);  // appended
    readListOnePerLine(in, polygon.var, QStringLiteral("NVars"));
    // Streams below 1.01 have no conc list; reading one there would consume the lines that follow,
    // so conc keeps what it held.
    if (polygon.dataVersion >= 1.01) {
        readListOnePerLine(in, polygon.conc, QStringLiteral("NConcs"));
        padList(polygon.conc, ShapeValues::speciesSlots, ShapeValues::noValue);
    }
    // Just this version has the extra lists, so they are read past to leave the stream at the end
    // of the polygon.
    if (polygon.dataVersion == 1.02)
        skipLegacyNamedLists(in);
    polygon.UpdateBoundingBox();
    return in;
}
