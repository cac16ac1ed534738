#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

class QIODevice;

// Pictures from outside (stored in a project's documents, sent by a tile server, kept in the tile
// cache) decoded only after the size their header declares is checked: a few kilobytes of PNG may
// declare 40000 × 40000 pixels, which decode to gigabytes. A picture that declares more pixels
// than the reader takes, or no size at all, is not decoded.
namespace BoundedPicture {

// A picture of a project's documents (a raster map, a logo): more than twice the 30 million
// pixels a raster map is ever stored with, 256 MiB decoded.
constexpr qint64 kMostStoredPixels = qint64(64) << 20;
// The pictures of one project together (its raster maps, image overlays and every object's logo):
// an opening decodes every one, and the map holds each again for drawing. Four stored pictures of
// the most pixels, 1 GiB decoded; eight raster maps of the 30 million pixels the program keeps at
// most, or eighty of its 3 million by default.
constexpr qint64 kMostStoredPixelsInAll = 4 * kMostStoredPixels;
// A decoded picture's bytes a pixel (32-bit colours), and those of a picture of this size.
constexpr qint64 kBytesPerPixel = 4;
qint64 decodedBytes(const QSize& size);

// Whether a picture of this size may be decoded.
bool fits(const QSize& size, qint64 mostPixels);
// The size the picture's header declares (invalid when it declares none), nothing decoded.
// An empty format lets the content decide it.
QSize declaredSize(const QByteArray& bytes, const QByteArray& format = QByteArray());
// The picture read from the device's current position as QImageReader reads it; a null image,
// nothing decoded, when it does not fit.
QImage read(QIODevice& device, const QByteArray& format, qint64 mostPixels);
// The same from bytes in memory (QImage::fromData's reading).
QImage fromBytes(const QByteArray& bytes, qint64 mostPixels, const QByteArray& format = QByteArray());
// The same from a file, its content deciding the format; `declared` receives the size its header
// declares (invalid when it declares none or cannot be read).
QImage fromFile(const QString& fileName, qint64 mostPixels, QSize* declared = nullptr);
// Why a picture of a file that declares this size is not decoded: "The picture "<name>" has
// 40000 × 40000 pixels, more than the 67 million a picture may have."; empty where it declares
// no size (it is no picture that can be read) or one that fits.
QString refusal(const QString& fileName, const QSize& declared, qint64 mostPixels);
// Why a picture of this size is not added to a project whose pictures hold `heldPixels` already:
// together they would decode to more than kMostStoredPixelsInAll allows, and the next opening
// would refuse the project. Empty where they fit.
QString refusalBeyondTheSum(const QString& fileName, const QSize& size, qint64 heldPixels);

}  // namespace BoundedPicture
