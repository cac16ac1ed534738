#pragma once

#include "core/geometry/ZPoint2D.h"

#include <QList>
#include <QString>

class QTextStream;
class QXmlStreamReader;
class QXmlStreamWriter;

// One entry of a polyline's vertex list: its map position and the data a boundary package keeps
// at that entry.
class ZVertex2D
{
public:
    ZVertex2D();
    // An entry for a new vertex: nValues copies of value, species lists of the full slot count.
    ZVertex2D(double x, double y, double value, int nValues);
    virtual ~ZVertex2D() = default;
    ZVertex2D(const ZVertex2D&) = default;
    ZVertex2D& operator=(const ZVertex2D&) = default;

    // Reads the next start element's attributes; false when the enclosing element ends first.
    bool readXML(QXmlStreamReader& reader);
    bool writeXML(QXmlStreamWriter& writer) const;

    QString vertex_id;
    double VertexDataVersion = 1.0;
    ZPoint2D point;
    QList<double> values;
    QList<double> var;
    QList<double> conc;
    QList<double> aux1;
    QList<double> aux2;
    int att1;
    QString ObsptID;
    bool gage = false;
    double weight = 1.0;
};

// The exchange-file text block of one entry (coordinates as longitude and latitude).
QTextStream& operator<<(QTextStream& out, const ZVertex2D& vertex);
// Throws ShapeFormatError when a count is negative or announces more numbers than the stream holds.
QTextStream& operator>>(QTextStream& in, ZVertex2D& vertex);
