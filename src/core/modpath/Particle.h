#pragma once

#include "core/values/XDataStream.h"
#include "core/geometry/ZCell3D.h"
#include "core/geometry/ZPoint2D.h"
#include "core/geometry/ZPoint3D.h"

#include <QColor>
#include <QString>

class QXmlStreamReader;

// One position of a tracked particle: a starting point, a time mark or an end point.
class Particle
{
public:
    static constexpr double CurrentVersion = 1.11;

    Particle();  // draws a new id
    Particle(const Particle&) = default;
    Particle& operator=(const Particle&) = default;
    virtual ~Particle() = default;

    bool operator==(const Particle& other) const;

    // The older document form: one element whose attributes hold the fields (no tag, no
    // status); absent attributes keep the field. Ends on the element's end tag.
    bool readXML(QXmlStreamReader& reader, bool readNext);
    // Whether gridcoord still waits to be computed from the cell and the local position.
    bool gridcoordMissing() const { return gridcoord.x == -1e20 || gridcoord.y == -1e20; }

    QString m_id;
    double DataVersion = CurrentVersion;
    int particleID = 0;
    double releaseElapsedTime = 0.0;
    double trackingTime = 0.0;
    double elapsedTime = 0.0;  // simulation time, from tracking time, reference time and direction
    QColor color = QColor(Qt::blue);
    int trackingDirection = 0;
    ZCell3D cell;
    ZPoint3D local;   // 0..1 within the cell
    ZPoint3D global;  // model x, y and elevation
    ZPoint2D gridcoord = ZPoint2D(-1e20, -1e20);  // -1e20: not computed
    QString tag = QStringLiteral("Particle");     // "Particle", "TimeMark", "EndPoint" or a label
    int status = 0;                               // end-point status of the tracking engine
};

XDataStream& operator<<(XDataStream& s, const Particle& v);
XDataStream& operator>>(XDataStream& s, Particle& v);
