/*
 * Decides from a picture's declared dimensions whether to decode it, and words the message when it
 * is turned down. The readers, from a device, memory or a file, ask QImageReader for the size and
 * go on to decode only if the pixel limit admits it. The refusal texts apply the same limits and
 * are empty when there is nothing to refuse, so a caller can test them directly.
 */
#include "core/values/BoundedPicture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace BoundedPicture {

bool fits(const QSize& size, qint64 mostPixels)
{
    // Widened before multiplying: 65536 × 65536 overflows a 32-bit int.
    return size.isValid() && !size.isEmpty() && qint64(size.width()) * qint64(size.height()) <= mostPixels;
}

qint64 decodedBytes(const QSize& size)
{
    return size.isValid() ? kBytesPerPixel * qint64(size.width()) * qint64(size.height()) : 0;
}

QSize declaredSize(const QByteArray& bytes, const QByteArray& format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, format).size();
}

QImage read(QIODevice& device, const QByteArray& format, qint64 mostPixels)
{
    // The same reader asks for the size and decodes, so both see one format and one position.
    QImageReader reader(&device, format);
    if (!fits(reader.size(), mostPixels))
        return QImage();
    return reader.read();
}

QImage fromBytes(const QByteArray& bytes, qint64 mostPixels, const QByteArray& format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer, format, mostPixels);
}

QImage fromFile(const QString& fileName, qint64 mostPixels, QSize* declared)
{
    QImageReader reader(fileName);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    // Handed out before the check, so a caller given a null image still has the size that refusal
    // needs.
    if (declared)
        *declared = size;
    if (!fits(size, mostPixels))
        return QImage();
    return reader.read();
}

QString refusal(const QString& fileName, const QSize& declared, qint64 mostPixels)
{
    if (!declared.isValid() || fits(declared, mostPixels))
        return QString();
    // Whole millions, rounded down: a limit of 67108864 pixels reads as 67.
    return QStringLiteral("The picture \"%1\" has %2 × %3 pixels, more than the %4 million a picture may have.")
        .arg(QFileInfo(fileName).fileName()).arg(declared.width()).arg(declared.height()).arg(mostPixels / 1000000);
}

QString refusalBeyondTheSum(const QString& fileName, const QSize& size, qint64 heldPixels)
{
    // An invalid size counts as no pixels, so only what is already held can then exceed the total.
    // Reaching the total exactly still fits.
    const qint64 pixels = size.isValid() ? qint64(size.width()) * qint64(size.height()) : 0;
    if (heldPixels + pixels <= kMostStoredPixelsInAll)
        return QString();
    const auto mebibytes = [](qint64 pixelCount) {
        return QStringLiteral("%1 MiB").arg(double(kBytesPerPixel * pixelCount) / double(1 << 20), 0, 'f', 1);
    };
    // Each single arg fills the lowest marker left, so name, width and height must come first; the
    // last call fills %4 to %7 together.
    return QStringLiteral("The picture \"%1\" (%2 × %3 pixels, %4 decoded) is not added: with the project's other "
                          "pictures (%5) it would take %6, more than the %7 a project's pictures may take, and the "
                          "project would not open again.")
        .arg(QFileInfo(fileName).fileName())
        .arg(size.width())
        .arg(size.height())
        .arg(mebibytes(pixels), mebibytes(heldPixels), mebibytes(heldPixels + pixels), mebibytes(kMostStoredPixelsInAll));
}

}  // namespace BoundedPicture
