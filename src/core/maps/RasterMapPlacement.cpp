/*
 * Works out where a picture's corners fall on the map and how many pixels it may keep, holding no
 * state of its own. The world-file and projection-file names are derived from the picture's path.
 * The world file gives four corners in its own coordinates, and projectCorners then moves that
 * list in place into the map's, so it belongs after cornersFromWorldFile. cornersAreValid reads
 * the list by position and relies on the same corner order.
 */
#include "core/maps/RasterMapPlacement.h"

#include "core/shapes/ProjectionFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include <ogr_spatialref.h>

#include <cmath>
#include <memory>

namespace {

const double kDraggedPicturePixels = 250000.0;

// The first number of a world-file line; 0 for a line without one.
double worldFileValue(const QByteArray& line)
{
    // A run of commas and white space counts as one separator, which also drops the line end; a
    // first token that is not a number reads as 0.
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    const QStringList tokens = QString::fromLatin1(line).split(separators, Qt::SkipEmptyParts);
    return tokens.isEmpty() ? 0.0 : tokens.first().toDouble();
}

// Cross product of the vectors a to b and a to c: positive when c lies left of that direction with
// y upward, and twice the signed area of the triangle. (0,0), (0,1), (1,1) gives -1, so c is on
// the right.
double cornerCross(const ZPoint2D& a, const ZPoint2D& b, const ZPoint2D& c)
{
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

bool cornerLeftOf(const ZPoint2D& a, const ZPoint2D& b, const ZPoint2D& c)
{
    return cornerCross(a, b, c) > 0;
}

}  // namespace

QString RasterMapPlacement::worldFileName(const QString& pictureFile)
{
    const QFileInfo info(pictureFile);
    const QString suffix = info.suffix().toLower();
    QString extension;
    if (suffix == QLatin1String("png"))
        extension = ".pgw";
    else if (suffix == QLatin1String("jpg"))
        extension = ".jgw";
    else if (suffix == QLatin1String("bmp"))
        extension = ".bpw";
    else if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff"))
        extension = ".tfw";
    // Only the last suffix is exchanged: "map.v2.png" gives "map.v2.pgw".
    return info.path() + "/" + info.completeBaseName() + extension;
}

QString RasterMapPlacement::projectionFileName(const QString& pictureFile)
{
    const QFileInfo info(pictureFile);
    return info.path() + "/" + info.completeBaseName() + ".prj";
}

bool RasterMapPlacement::cornersFromWorldFile(const QString& worldFile, const QSize& pixelSize,
                                              QList<ZPoint2D>& corners)
{
    QFile file(worldFile);
    if (!QFileInfo(worldFile).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    double values[6] = {0, 0, 0, 0, 0, 0};
    for (double& value : values)
        value = file.atEnd() ? 0.0 : worldFileValue(file.readLine());
    const double a = values[0];
    const double e = -values[3];
    const double left = values[4] - a / 2;
    const double top = values[5] + e / 2;
    const double right = left + pixelSize.width() * a;
    const double bottom = top - pixelSize.height() * e;
    corners = {ZPoint2D(left, bottom), ZPoint2D(left, top), ZPoint2D(right, top), ZPoint2D(right, bottom)};
    return true;
}

bool RasterMapPlacement::projectCorners(const QString& projectionFile, QList<ZPoint2D>& corners)
{
    const ProjectionFile::Transformation transform = ProjectionFile::transformationToMap(projectionFile);
    if (!transform)
        return false;
    for (ZPoint2D& p : corners) {
        double x = p.x, y = p.y;
        transform->Transform(1, &x, &y);
        p = ZPoint2D(x, y);
    }
    return true;
}

QSize RasterMapPlacement::limitedSize(const QSize& size, int limitMegapixels)
{
    // Multiplied as double because an int product would overflow, for example at 50000 x 50000.
    const double pixels = double(size.width()) * size.height();
    const double limit = double(limitMegapixels) * 1000000.0;
    if (pixels <= limit || pixels <= 0)
        return size;
    // 8000 x 4500 is 36 million pixels; with a limit of 9 the factor is 0.5 and the result 4000 x
    // 2250.
    const double side = std::sqrt(limit / pixels);
    return QSize(int(size.width() * side), int(size.height() * side));
}

QSize RasterMapPlacement::draggingSize(const QSize& size)
{
    const double pixels = double(size.width()) * size.height();
    if (pixels <= kDraggedPicturePixels)
        return size;
    // 1000 x 1000 pixels give a divisor of 2 and so 500 x 500.
    const double s = std::sqrt(pixels / kDraggedPicturePixels);
    return QSize(int(size.width() / s), int(size.height() / s));
}

QImage RasterMapPlacement::reducedForDragging(const QImage& picture)
{
    const QSize size = draggingSize(picture.size());
    if (size == picture.size())
        return picture;
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

bool RasterMapPlacement::cornersAreValid(const QList<ZPoint2D>& c)
{
    if (c.size() != 4)
        return false;
    const ZPoint2D &ll = c[0], &ul = c[1], &ur = c[2], &lr = c[3];
    // Only agreement between the two corners counts, not which side they are on, so a mirrored
    // picture passes as well.
    const bool sameSideOfLeftEdge = cornerLeftOf(ll, ul, ur) == cornerLeftOf(ll, ul, lr);
    const bool sameSideOfBottomEdge = cornerLeftOf(ll, lr, ul) == cornerLeftOf(ll, lr, ur);
    // Twice the signed area (shoelace); corners that all coincide or lie on one line pass the
    // side tests and would pin the picture to nothing.
    const double area = cornerCross(ll, ul, ur) + cornerCross(ll, ur, lr);
    return sameSideOfLeftEdge && sameSideOfBottomEdge && area != 0.0;
}
