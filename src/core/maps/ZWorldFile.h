#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <functional>

// The six-line world file that places a picture of the map view on the map: the affine map
// from pixel (column, row) to map coordinates, column and row counted from the top-left pixel,
// whose centre the last two lines give.
class ZWorldFile
{
public:
    // Map position of a point of the view in display coordinates (origin at the bottom-left
    // corner of the view, y upwards, one unit per screen pixel).
    using DisplayToMap = std::function<QPointF(double x, double y)>;

    // Picture format, quality and world-file suffix chosen by a save-dialog filter.
    struct PictureFormat {
        QString format;
        int quality;
        QString worldFileSuffix;
    };

    ZWorldFile() = default;
    ZWorldFile(double a, double d, double b, double e, double c, double f);

    // Terms for a picture of pictureWidth x pictureHeight pixels that shows the whole view of
    // viewWidth x viewHeight screen pixels (a magnified capture has more pixels than the view).
    static ZWorldFile fromView(int viewWidth, int viewHeight, int pictureWidth, int pictureHeight,
                               const DisplayToMap& displayToMap);

    static PictureFormat formatForFilter(const QString& filter);

    // Folder of the picture, "/", the picture's name up to its first dot, and the suffix.
    static QString companionPath(const QString& picturePath, const QString& suffix);

    QStringList lines() const;
    bool write(const QString& path) const;

    // Map position of the centre of the picture's pixel (column, row).
    QPointF pixelCentre(double column, double row) const;

    double pixelSizeX() const { return m_a; }
    double rotationY() const { return m_d; }
    double rotationX() const { return m_b; }
    double pixelSizeY() const { return m_e; }
    double originX() const { return m_c; }
    double originY() const { return m_f; }

private:
    double m_a = 1, m_d = 0, m_b = 0, m_e = -1, m_c = 0, m_f = 0;
};
