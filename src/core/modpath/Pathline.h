#pragma once

#include "core/values/XDataStream.h"
#include "core/modpath/Particle.h"

#include <QList>

class QXmlStreamReader;

// The track of one particle: its positions in the order the tracking engine reports them and
// the bounding box of their model coordinates.
class Pathline
{
public:
    Pathline() = default;
    explicit Pathline(const Particle& first);
    Pathline(const Pathline&) = default;
    Pathline& operator=(const Pathline&) = default;
    virtual ~Pathline() = default;

    bool operator==(const Pathline& other) const;

    // The older document form: the element's attributes, then "nvertice" child elements read
    // as particles. Ends on the element's end tag.
    bool readXML(QXmlStreamReader& reader, bool readNext);
    // Min and Max from the vertices' global coordinates; without vertices Min lies above Max.
    void updateBounds();

    double m_DataVersion = 1.0;
    int particleID = 0;
    QList<Particle> vertices;  // in tracking order
    ZPoint3D Min;              // bounding box of the vertices
    ZPoint3D Max;
};

// A pathline: its version, particle number, box (Min, then Max) and vertices as a particle list.
XDataStream& operator<<(XDataStream& s, const Pathline& v);
XDataStream& operator>>(XDataStream& s, Pathline& v);
