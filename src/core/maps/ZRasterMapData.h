#pragma once

#include "core/tree/ZObjectData.h"
#include "core/geometry/ZComplexPolygon2D.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>

// A picture laid under the model and pinned to the map by control points in map coordinates:
// four (lower-left, upper-left, upper-right, lower-right) or eight (the same corners with the
// edge midpoints after each, see eightPointsOf). The picture itself is stored in the project, so
// the project no longer needs the file once the raster map has been added.
class ZRasterMapData : public ZObjectData
{
public:
    enum GeoreferenceOption { TwoVertices = 0, FourVertices = 1, EightVertices = 2 };

    // defaultCorners: lower-left, upper-left, upper-right, lower-right of the place a picture
    // without georeference takes; zoomScale: the camera's parallel scale at construction.
    explicit ZRasterMapData(ZItemLink* item = nullptr, const QList<ZPoint2D>& defaultCorners = {},
                            double zoomScale = 1.0);

    bool writeXML() override;
    bool readXML() override;
    QByteArray composeXML();
    // False with the reader's message in error; the values read so far stay.
    bool readDocument(const QByteArray& document, QString* error);

    // Reads the picture (its format by content), places it by its world file (and, in a
    // geographic project, its projection file), keeps it within limitMegapixels and names the
    // raster map after the file; false when the picture does not read. Its size is read from its
    // header first: a JPEG, which its reader decodes at a smaller size, is decoded at the
    // kept size, any other is decoded whole only within BoundedPicture::kMostStoredPixels, and
    // past that refused, the reason in `refusal`.
    // A picture that would take the project's pictures (heldPixels without it) past what they may
    // take together is refused before it is decoded (BoundedPicture::refusalBeyondTheSum).
    bool loadPicture(const QString& fileName, int limitMegapixels, bool geographic, QString* refusal = nullptr,
                     qint64 heldPixels = 0);
    qint64 keptPicturePixels() const override;

    void ApplyGeoreferenceOptions();

    // The four corners: the points themselves, or points 0, 2, 4 and 6 of eight.
    QList<ZPoint2D> corners() const;
    // Control points from four corners, four or eight by GeoreferenceOptions.
    void setCorners(const QList<ZPoint2D>& corners);
    // c0, mid(c0, c1), c1, mid(c1, c2), c2, mid(c2, c3), c3, mid(c3, c0).
    static QList<ZPoint2D> eightPointsOf(const QList<ZPoint2D>& corners);

    QString Name;
    QString comments;
    double zoomScale = 1.0;
    qint32 ShowVertices = 1;
    qint32 ShowPolygon = 1;
    qint32 GeoreferenceOptions = TwoVertices;
    QColor polygonColor = QColor(255, 255, 255, 255);
    ZComplexPolygon2D polygons;
    QImage image;
};
