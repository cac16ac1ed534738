#include "gui/maps/ShapeSymbolImages.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace {

const char* const kResources[] = {
    ":/images/Triangle_Solid.png", ":/images/Triangle_Solid_left.png", ":/images/Triangle_Solid_down.png",
    ":/images/Triangle_Solid_right.png", ":/images/diamond_solid.png", ":/images/Rectangle_Solid.png",
    ":/images/Pentagon_Solid.png", ":/images/hexagon_solid.png", ":/images/circle_solid.png",
    ":/images/Star_Solid.png", ":/images/none.png"};

const int kSide = 32;

QPolygonF regularPolygon(int corners, double radius, double startDegrees, int step = 1)
{
    QPolygonF polygon;
    const double c = kSide / 2.0;
    for (int i = 0; i < corners; ++i) {
        const double a = (startDegrees + 360.0 * i * step / corners) * M_PI / 180.0;
        polygon << QPointF(c + radius * std::cos(a), c - radius * std::sin(a));
    }
    return polygon;
}

QPolygonF star()
{
    QPolygonF polygon;
    const double c = kSide / 2.0;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 15.0 : 6.0;
        const double a = (90.0 + 36.0 * i) * M_PI / 180.0;
        polygon << QPointF(c + r * std::cos(a), c - r * std::sin(a));
    }
    return polygon;
}

QPolygonF symbolOutline(int number)
{
    switch (number) {
    case 0: return regularPolygon(3, 15, 90);
    case 1: return regularPolygon(3, 15, 180);
    case 2: return regularPolygon(3, 15, 270);
    case 3: return regularPolygon(3, 15, 0);
    case 4: return regularPolygon(4, 15, 90);
    case 5: return QPolygonF(QRectF(2, 2, kSide - 4, kSide - 4));
    case 6: return regularPolygon(5, 15, 90);
    case 7: return regularPolygon(6, 15, 0);
    case 9: return star();
    default: return QPolygonF();
    }
}

}  // namespace

QStringList shapeSymbolNames()
{
    return {"triangle", "triangle (left)", "triangle (down)", "triangle (right)", "diamond", "square",
            "pentagon", "hexagon", "circle", "star", "none"};
}

int shapeSymbolCount() { return int(sizeof(kResources) / sizeof(kResources[0])); }

QImage shapeSymbolImage(int number)
{
    if (number >= 0 && number < shapeSymbolCount()) {
        QImage stored(QString::fromLatin1(kResources[number]));
        if (!stored.isNull())
            return stored.convertToFormat(QImage::Format_ARGB32);
    }
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (number < 0 || number >= shapeSymbolCount() - 1)
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    if (number == 8)
        painter.drawEllipse(QRectF(1, 1, kSide - 2, kSide - 2));
    else
        painter.drawPolygon(symbolOutline(number));
    return image;
}
