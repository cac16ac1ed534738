/*
 * Derives the six affine terms from three corners of the view, and writes them as text beside the
 * picture. The same terms serve pixelCentre, which maps a pixel back to the map.
 */
#include "core/maps/ZWorldFile.h"

#include <QFileInfo>
#include <QSaveFile>

ZWorldFile::ZWorldFile(double a, double d, double b, double e, double c, double f)
    : m_a(a), m_d(d), m_b(b), m_e(e), m_c(c), m_f(f)
{
}

ZWorldFile ZWorldFile::fromView(int viewWidth, int viewHeight, int pictureWidth,
                                int pictureHeight, const DisplayToMap& displayToMap)
{
    // Corners of the view, not pixel centres: the picture covers the whole view.
    const QPointF topLeft = displayToMap(0, viewHeight);
    const QPointF topRight = displayToMap(viewWidth, viewHeight);
    const QPointF bottomLeft = displayToMap(0, 0);
    // Picture sizes must not be zero. A view of 800 × 600 at one unit per pixel, captured at 1600
    // × 1200 with its top left at (0, 600), gives steps (0.5, 0) and (0, -0.5) and the first
    // centre (0.25, 599.75).
    const QPointF columnStep = (topRight - topLeft) / double(pictureWidth);
    const QPointF rowStep = (bottomLeft - topLeft) / double(pictureHeight);
    const QPointF firstCentre = topLeft + (columnStep + rowStep) / 2.0;
    return ZWorldFile(columnStep.x(), columnStep.y(), rowStep.x(), rowStep.y(), firstCentre.x(),
                      firstCentre.y());
}

ZWorldFile::PictureFormat ZWorldFile::formatForFilter(const QString& filter)
{
    if (filter == QLatin1String("PNG Files (*.png)"))
        return {"PNG", 95, ".pgw"};
    if (filter == QLatin1String("JPEG Files (*.jpg)"))
        return {"JPEG", 95, ".jgw"};
    // Any filter text not matched exactly above ends up as TIFF.
    return {"TIFF", 95, ".tfw"};
}

QString ZWorldFile::companionPath(const QString& picturePath, const QString& suffix)
{
    const QFileInfo picture(picturePath);
    return picture.path() + "/" + picture.baseName() + suffix;
}

QStringList ZWorldFile::lines() const
{
    QStringList out;
    // The order is that of the file's lines, with d before b.
    for (double value : {m_a, m_d, m_b, m_e, m_c, m_f})
        out.append(QString("%1").arg(value == 0 ? 0.0 : value, 0, 'G', 15));  // no "-0"
    return out;
}

bool ZWorldFile::write(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A failed write makes commit return false and leaves an existing file as it was, so the
    // result needs no check here.
    file.write((lines().join("\r\n") + "\r\n").toLatin1());
    return file.commit();
}

QPointF ZWorldFile::pixelCentre(double column, double row) const
{
    return {m_a * column + m_b * row + m_c, m_d * column + m_e * row + m_f};
}
