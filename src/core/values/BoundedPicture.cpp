#include "values/BoundedPicture.h"

#include <QBuffer>
#include <QImageReader>

namespace BoundedPicture {

bool fits(const QSize& size, qint64 mostPixels)
{
    return size.isValid() && !size.isEmpty() && qint64(size.width()) * qint64(size.height()) <= mostPixels;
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

}  // namespace BoundedPicture
