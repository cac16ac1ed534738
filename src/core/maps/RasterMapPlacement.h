#pragma once

#include "core/geometry/ZPoint2D.h"

#include <QList>
#include <QSize>
#include <QString>

class QImage;

// Where a picture goes on the map and at what size it is kept: its world file and projection
// file, the corners they give, and the size limits of the stored and of the dragged picture.
class RasterMapPlacement
{
public:
    // The picture's world file by its suffix (".pgw", ".jgw", ".bpw", ".tfw"); empty extension
    // for other suffixes.
    static QString worldFileName(const QString& pictureFile);
    static QString projectionFileName(const QString& pictureFile);

    // Lower-left, upper-left, upper-right, lower-right from the world file of a picture of
    // pixelSize; false when the world file does not open. The rotation terms are ignored.
    static bool cornersFromWorldFile(const QString& worldFile, const QSize& pixelSize, QList<ZPoint2D>& corners);

    // Carries the corners from the spatial reference of an ESRI projection file into the map's;
    // false (corners unchanged) when the file or the transformation is not usable.
    static bool projectCorners(const QString& projectionFile, QList<ZPoint2D>& corners);

    // The stored size: at most limitMegapixels million pixels, each side scaled by the square
    // root of the area ratio so the aspect ratio is kept.
    static QSize limitedSize(const QSize& size, int limitMegapixels);
    // The picture drawn while a control point is dragged: at most 250,000 pixels.
    static QSize draggingSize(const QSize& size);
    static QImage reducedForDragging(const QImage& picture);

    // Valid corners: the upper corners lie on one side of the bottom edge, the right corners on
    // one side of the left edge, and the quadrilateral encloses an area.
    static bool cornersAreValid(const QList<ZPoint2D>& corners);
};
