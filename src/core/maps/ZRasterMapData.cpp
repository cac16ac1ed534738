/*
 * Holds a picture pinned to the map by control points, and turns that state into an XML document
 * and back. loadPicture checks the sizes before it decodes, then hands the corners found in a
 * world file to setCorners. GeoreferenceOptions decides how many points setCorners stores;
 * changing the option alone leaves the stored points as they are until ApplyGeoreferenceOptions
 * runs. Writing and reading share one settings table, so both sides agree on names and order.
 */
#include "core/maps/ZRasterMapData.h"

#include "core/values/BoundedPicture.h"
#include "core/values/SettingTable.h"
#include "core/maps/RasterMapPlacement.h"
#include "core/tree/TreeObjectDocument.h"

#include <QFileInfo>
#include <QImageReader>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

ZPoint2D edgeMidpoint(const ZPoint2D& a, const ZPoint2D& b)
{
    return ZPoint2D((a.x + b.x) / 2, (a.y + b.y) / 2);
}

ZComplexPolygon2D onePartPolygon(const QList<ZPoint2D>& points)
{
    ZComplexPolygon2D polygon;
    polygon.points = points;
    polygon.partStarts = {0};
    return polygon;
}

}  // namespace

ZRasterMapData::ZRasterMapData(ZItemLink* item, const QList<ZPoint2D>& defaultCorners, double scale)
    : ZObjectData(item), zoomScale(scale)
{
    m_qsObjectType = "RasterMap";
    m_qsDisplayName = "RasterMap";
    m_qsDescription = "RasterMap";
    m_qsOutputFileName.clear();
    if (defaultCorners.size() == 4)
        setCorners(defaultCorners);
}

QList<ZPoint2D> ZRasterMapData::eightPointsOf(const QList<ZPoint2D>& c)
{
    // Any count other than four passes through unchanged, so a list that already has eight points
    // does not gain more.
    if (c.size() != 4)
        return c;
    // Corners land on the even indexes, which corners() relies on. Corners (0,0), (0,10), (20,10),
    // (20,0) give the midpoints (0,5), (10,10), (20,5), (10,0) at indexes 1, 3, 5 and 7.
    return {c[0], edgeMidpoint(c[0], c[1]), c[1], edgeMidpoint(c[1], c[2]),
            c[2], edgeMidpoint(c[2], c[3]), c[3], edgeMidpoint(c[3], c[0])};
}

QList<ZPoint2D> ZRasterMapData::corners() const
{
    const QList<ZPoint2D>& p = polygons.points;
    if (p.size() == 8)
        return {p[0], p[2], p[4], p[6]};
    return p;
}

void ZRasterMapData::setCorners(const QList<ZPoint2D>& corners)
{
    // The option is read here, so it must be set before the call.
    polygons = onePartPolygon(GeoreferenceOptions == EightVertices ? eightPointsOf(corners) : corners);
}

void ZRasterMapData::ApplyGeoreferenceOptions()
{
    // p refers into polygons; the replacement is built completely before it is assigned, so the
    // points are still intact while they are read. Going from eight points to four drops the
    // midpoints, and going back computes them anew on straight edges, so a midpoint that was moved
    // is lost. A second call with the same option changes nothing.
    const QList<ZPoint2D>& p = polygons.points;
    if (GeoreferenceOptions != EightVertices && p.size() == 8)
        polygons = onePartPolygon({p[0], p[2], p[4], p[6]});
    else if (GeoreferenceOptions == EightVertices && p.size() == 4)
        polygons = onePartPolygon(eightPointsOf(p));
}

qint64 ZRasterMapData::keptPicturePixels() const
{
    // Both factors are widened before the product: 50000 × 50000 is 2.5 billion, more than an int
    // holds.
    return ZObjectData::keptPicturePixels() + (image.isNull() ? 0 : qint64(image.width()) * qint64(image.height()));
}

bool ZRasterMapData::loadPicture(const QString& fileName, int limitMegapixels, bool geographic, QString* refusal,
                                 qint64 heldPixels)
{
    QImageReader reader(fileName);
    reader.setDecideFormatFromContent(true);
    const QSize declared = reader.size();
    const QSize stored = RasterMapPlacement::limitedSize(declared, limitMegapixels);
    // JPEG's decoder makes a smaller picture from the file's own coefficients; the other readers
    // that take a scaled size (PNG among them) decode the whole picture first.
    if (stored != declared && reader.format() == "jpeg") {
        // Only a JPEG that has to shrink skips the whole-picture limit below; one kept at its
        // declared size is checked like the other formats.
        reader.setScaledSize(stored);
    } else if (!BoundedPicture::fits(declared, BoundedPicture::kMostStoredPixels)) {
        if (refusal)
            *refusal = BoundedPicture::refusal(fileName, declared, BoundedPicture::kMostStoredPixels);
        return false;
    }
    // The sum counts the kept size, not the declared one, because only the kept pixels stay in
    // memory afterwards.
    if (const QString beyond = BoundedPicture::refusalBeyondTheSum(fileName, stored, heldPixels); !beyond.isEmpty()) {
        if (refusal)
            *refusal = beyond;
        return false;
    }
    QImage picture = reader.read();
    // The failing returns all come before the first member is assigned, so a refused or unreadable
    // picture leaves the map's image, points and names untouched.
    if (picture.isNull())
        return false;
    // With 0.5 map units per pixel, a file 8000 pixels wide covers 4000 units; working from a kept
    // width of 4000 would shrink it to 2000. Without usable world-file corners the present points
    // stay.
    QList<ZPoint2D> placed;
    // The world file gives the size of the file's pixels, whatever size the picture is kept at.
    if (RasterMapPlacement::cornersFromWorldFile(RasterMapPlacement::worldFileName(fileName), declared, placed)) {
        if (geographic)
            RasterMapPlacement::projectCorners(RasterMapPlacement::projectionFileName(fileName), placed);
        // Set before setCorners, which would otherwise store eight points if EightVertices were
        // left from earlier.
        GeoreferenceOptions = TwoVertices;
        setCorners(placed);
    }
    // Formats that were decoded whole are brought down to the kept size here.
    if (picture.size() != stored)
        picture = picture.scaled(stored, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image = picture;
    const QFileInfo info(fileName);
    m_qsDisplayName = info.fileName();
    m_qsDescription = info.absoluteFilePath();
    return true;
}

namespace {

// Eight stored points mean the eight-point mode even where the option was not written.
void readGeoreferenceOptions(const QXmlStreamAttributes& attributes, const char* key, ZRasterMapData& map)
{
    if (map.polygons.points.size() == 8)
        map.GeoreferenceOptions = ZRasterMapData::EightVertices;
    RecordXml::read(attributes, key, map.GeoreferenceOptions);
}

// The map's "Details", in written order (the option read after the points it may follow from).
const SettingTable<ZRasterMapData>& rasterMapSettings()
{
    using R = ZRasterMapData;
    using Setting = SettingTable<R>::Setting;
    // Built on the first call and shared by all raster maps; the object to write or read is passed
    // in with each use.
    static const SettingTable<R> table{
        Setting::text("Name", &R::Name),
        {"polygons", &R::polygons, ZComplexPolygon2D()},
        {"zoomScale", &R::zoomScale},
        {"ShowVertices", &R::ShowVertices},
        {"polygonColor", &R::polygonColor, QColor(Qt::white)},
        {"ShowPolygon", &R::ShowPolygon},
        {"image", &R::image},
        Setting::encoded(
            "GeoreferenceOptions", [](const R& map) { return toBase64Value(int(map.GeoreferenceOptions)); },
            readGeoreferenceOptions),
        Setting::text("comments", &R::comments),
    };
    return table;
}

}  // namespace

QByteArray ZRasterMapData::composeXML()
{
    return composeDocument(true, [this](QXmlStreamWriter& writer) {
        writer.writeStartElement("Details");
        rasterMapSettings().write(writer, *this);
        writer.writeEndElement();
    });
}

bool ZRasterMapData::writeXML()
{
    return storeDocument(composeXML());
}

bool ZRasterMapData::readDocument(const QByteArray& document, QString* error)
{
    auto details = [this](QXmlStreamReader& reader) {
        // False leaves the element unconsumed for the caller.
        if (reader.name() != QLatin1String("Details"))
            return false;
        rasterMapSettings().read(reader.attributes(), *this);
        // The values sit in the attributes, so whatever the element contains is passed over and
        // the reader ends at its closing tag.
        reader.skipCurrentElement();
        return true;
    };
    return TreeObjectDocument::read(*this, document, "ZRasterMapData::readXML", details, false, error);
}

bool ZRasterMapData::readXML()
{
    return TreeObjectDocument::readStored(
        *this, [this](const QByteArray& document, QString* error) { return readDocument(document, error); });
}
