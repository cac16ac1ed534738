#include "maps/ZRasterMapData.h"

#include "values/Base64ValueCodec.h"
#include "maps/RasterMapPlacement.h"
#include "tree/TreeObjectDocument.h"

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
    if (c.size() != 4)
        return c;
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
    polygons = onePartPolygon(GeoreferenceOptions == EightVertices ? eightPointsOf(corners) : corners);
}

void ZRasterMapData::ApplyGeoreferenceOptions()
{
    const QList<ZPoint2D>& p = polygons.points;
    if (GeoreferenceOptions != EightVertices && p.size() == 8)
        polygons = onePartPolygon({p[0], p[2], p[4], p[6]});
    else if (GeoreferenceOptions == EightVertices && p.size() == 4)
        polygons = onePartPolygon(eightPointsOf(p));
}

bool ZRasterMapData::loadPicture(const QString& fileName, int limitMegapixels, bool geographic)
{
    QImageReader reader(fileName);
    reader.setDecideFormatFromContent(true);
    QImage picture = reader.read();
    if (picture.isNull())
        return false;
    QList<ZPoint2D> placed;
    if (RasterMapPlacement::cornersFromWorldFile(RasterMapPlacement::worldFileName(fileName), picture.size(), placed)) {
        if (geographic)
            RasterMapPlacement::projectCorners(RasterMapPlacement::projectionFileName(fileName), placed);
        GeoreferenceOptions = TwoVertices;
        setCorners(placed);
    }
    const QSize stored = RasterMapPlacement::limitedSize(picture.size(), limitMegapixels);
    if (stored != picture.size())
        picture = picture.scaled(stored, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image = picture;
    const QFileInfo info(fileName);
    m_qsDisplayName = info.fileName();
    m_qsDescription = info.absoluteFilePath();
    return true;
}

QByteArray ZRasterMapData::composeXML()
{
    return composeDocument(true, [this](QXmlStreamWriter& writer) {
        writer.writeStartElement("Details");
        writer.writeAttribute("Name", Name);
        writer.writeAttribute("polygons", toBase64Value(polygons));
        writer.writeAttribute("zoomScale", toBase64Value(zoomScale));
        writer.writeAttribute("ShowVertices", toBase64Value(int(ShowVertices)));
        writer.writeAttribute("polygonColor", toBase64Value(polygonColor));
        writer.writeAttribute("ShowPolygon", toBase64Value(int(ShowPolygon)));
        writer.writeAttribute("image", toBase64Value(image));
        writer.writeAttribute("GeoreferenceOptions", toBase64Value(int(GeoreferenceOptions)));
        writer.writeAttribute("comments", comments);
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
        if (reader.name() != QLatin1String("Details"))
            return false;
        const QXmlStreamAttributes a = reader.attributes();
        auto text = [&a](const char* name) { return a.value(QLatin1String(name)).toString(); };
        Name = text("Name");
        polygons = fromBase64Value(text("polygons"), ZComplexPolygon2D());
        zoomScale = fromBase64Value(text("zoomScale"), zoomScale);
        ShowVertices = fromBase64Value(text("ShowVertices"), int(ShowVertices));
        polygonColor = fromBase64Value(text("polygonColor"), QColor(Qt::white));
        ShowPolygon = fromBase64Value(text("ShowPolygon"), int(ShowPolygon));
        image = fromBase64Value(text("image"), image);
        // Eight stored points mean the eight-point mode even where the option was not written.
        if (polygons.points.size() == 8)
            GeoreferenceOptions = EightVertices;
        GeoreferenceOptions = fromBase64Value(text("GeoreferenceOptions"), int(GeoreferenceOptions));
        comments = text("comments");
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
