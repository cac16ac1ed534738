#pragma once

#include "core/geometry/ZPoint2D.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

#include <functional>

class QTextStream;
class QXmlStreamReader;
class QXmlStreamWriter;

// A polygon drawn on the map for one package. The ring closes implicitly; points alternate
// vertices (even positions) and midpoint handles (odd positions), the last point being the
// handle between the last vertex and the first.
class ZPolygon2D
{
public:
    using ViewToMap = std::function<ZPoint2D(const ZPoint2D&)>;

    ZPolygon2D();
    // A rectangle (left, top = upper edge, y up) as four corners and four edge handles, counter-
    // clockwise in the view; each view point passes through viewToMap (the map rotation) when given.
    ZPolygon2D(const QRectF& rect, double value, int nValues, const ViewToMap& viewToMap = {});
    virtual ~ZPolygon2D() = default;
    ZPolygon2D(const ZPolygon2D&) = default;
    ZPolygon2D& operator=(const ZPolygon2D&) = default;

    void UpdateBoundingBox();
    // False for a ring without points.
    bool IsCounterClockwise() const;
    // Inserts before `index`; at the end when index equals the point count.
    void InsertPoint(int index, double x, double y);

    bool readXML(QXmlStreamReader& reader, bool readStart);
    bool writeXML(QXmlStreamWriter& writer) const;

    QString m_id;
    QString Name = QStringLiteral("polygon");
    int priority = 1;
    bool isHole = false;
    bool isOn = true;
    int lineWidth = 2;
    QColor lineColor = QColor(Qt::blue);
    bool AutoLayerNumber = false;
    bool showVertices = true;
    double dataVersion = 1.0;
    double xmin;
    double xmax;
    double ymin;
    double ymax;
    QList<ZPoint2D> points;
    QList<double> values;
    QList<double> var;
    QList<double> conc;
};

QTextStream& operator<<(QTextStream& out, const ZPolygon2D& polygon);
// Throws ShapeFormatError on a negative count or one that announces more than the stream holds.
QTextStream& operator>>(QTextStream& in, ZPolygon2D& polygon);
