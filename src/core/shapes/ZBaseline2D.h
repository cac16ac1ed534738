#pragma once

#include "core/geometry/ZPoint2D.h"
#include "core/geometry/ZPoint3D.h"
#include "core/shapes/ZPoint.h"
#include "core/shapes/ZVertex2D.h"

#include <QColor>
#include <QList>
#include <QString>

class QTextStream;
class QXmlStreamReader;
class QXmlStreamWriter;

// A polyline drawn on the map for one package. Its vertex list alternates vertices (even
// positions) and midpoint handles (odd positions); every entry is a point of the line.
class ZBaseline2D
{
public:
    explicit ZBaseline2D(int valueCount);
    virtual ~ZBaseline2D() = default;
    ZBaseline2D(const ZBaseline2D&) = default;
    ZBaseline2D& operator=(const ZBaseline2D&) = default;

    void AppendVertex(double x, double y);
    // Inserts before `index`; at the end when index equals the entry count.
    void InsertVertex(int index, double x, double y);
    void UpdateBoundingBox();

    // Ground distance in metres between two map points: along the WGS 84 sphere when the map is
    // geographic (World Mercator metres), the plane distance when it is Cartesian. The map's
    // mode is its owner's (a package's model's project); the line itself has none.
    static double GetDistance(const ZPoint2D& a, const ZPoint2D& b, bool geographicMap);

    // The pieces' lengths in the map's mode; the interpolations below measure in the mode the
    // lengths were last taken in.
    void UpdateSegmentLengths(bool geographicMap);
    double GetLength(bool geographicMap);
    // Samples (x, y, chainage) every `spacing` metres along each piece, then the last entry.
    QList<ZPoint3D> GetPointsAlongLine(double spacing, bool geographicMap);

    // The entries and the crossings with the given grid lines (the first two points of each),
    // ordered by chainage, with the vertex data interpolated by ground distance.
    QList<ZPoint> GetGridIntersections(const QList<QList<ZPoint2D>>& gridLines, bool geographicMap);
    void InterpolateMissingVars(QList<ZVertex2D>& entries) const;
    void InterpolateValues(ZPoint& p, int piece) const;
    void InterpolateVar(ZPoint& p, int piece) const;
    void InterpolateConc(ZPoint& p, int piece) const;
    void InterpolateAux1(ZPoint& p, int piece) const;
    void InterpolateAux2(ZPoint& p, int piece) const;
    void InterpolateAtt1(ZPoint& p, int piece) const;

    // False, with the reader's error raised, when "nVertice" is negative or announces more
    // entries than the element holds.
    bool readXML(QXmlStreamReader& reader, bool readStart);
    bool writeXML(QXmlStreamWriter& writer);

    QString Name = QStringLiteral("polyline");
    QString m_id;
    int nValues;
    double dataVersion = 1.0;
    bool isOn = true;
    bool showVertices = true;
    int priority = 0;
    int lineWidth = 2;
    QColor lineColor = QColor(Qt::blue);
    bool AutoLayerNumber = false;
    int AutoLayerMethod = 1;
    double xmin = 0.0;
    double xmax = 0.0;
    double ymin = 0.0;
    double ymax = 0.0;
    QList<double> properties;
    QList<ZVertex2D> vertices;
    QList<double> segmentLengths;

private:
    // The lengths are of the vertices as they are and in this mode; otherwise taken again.
    void measureSegments(bool geographicMap);
    // The mode segmentLengths were taken in.
    bool lengthsGeographic = false;

    // Per slot of one entry list, the nearest entries that carry a value (see the source).
    struct ValueIndex;
    ValueIndex indexValues(QList<double> ZVertex2D::*entryList) const;
    // With an index of the list the search for the neighbouring values skips the entries
    // without one; the result is the same.
    void interpolateList(ZPoint& p, int piece, QList<double> ZVertex2D::*entryList,
                         QList<double> ZPoint::*pointList, const ValueIndex* index = nullptr) const;
    double pieceLength(int piece) const;
};

QTextStream& operator<<(QTextStream& out, const ZBaseline2D& polyline);
// Throws ShapeFormatError on a negative count or one that announces more than the stream holds.
QTextStream& operator>>(QTextStream& in, ZBaseline2D& polyline);
