/*
 * Holds one particle's track and keeps it in two stored forms, an XML element and a binary stream.
 * The box in Min and Max is stored beside the vertices, so code that moves or adds vertices has to
 * call updateBounds afterwards.
 */
#include "core/modpath/Pathline.h"

#include "core/values/RecordXml.h"
#include "core/values/ValueTypeStreams.h"

#include <algorithm>
#include <limits>

// The box starts as the single point of the first vertex.
Pathline::Pathline(const Particle& first)
    : particleID(first.particleID), vertices{first}, Min(first.global), Max(first.global)
{
}

bool Pathline::operator==(const Pathline& o) const
{
    return m_DataVersion == o.m_DataVersion && particleID == o.particleID && vertices == o.vertices && Min == o.Min
           && Max == o.Max;
}

bool Pathline::readXML(QXmlStreamReader& reader, bool readNext)
{
    const QXmlStreamAttributes a = RecordXml::startReading(reader, readNext);
    const QString element = reader.name().toString();
    int count = 0;
    RecordXml::read(a, "m_DataVersion", m_DataVersion);
    RecordXml::read(a, "particleID", particleID);
    RecordXml::read(a, "Min", Min);
    RecordXml::read(a, "Max", Max);
    RecordXml::read(a, "nvertice", count);
    vertices.clear();
    for (int i = 0; i < count && !reader.atEnd(); ++i) {
        // With fewer children than "nvertice" promises, the list simply ends up shorter.
        if (!reader.readNextStartElement())
            break;
        Particle vertex;
        vertex.readXML(reader, false);
        vertices.append(vertex);
    }
    RecordXml::skipToEndOf(reader, element);
    return true;
}

void Pathline::updateBounds()
{
    // Starting from an inverted box lets the first vertex set both corners: x values 3 and 7 give
    // Min.x 3 and Max.x 7.
    const double highest = std::numeric_limits<double>::max();
    const double lowest = std::numeric_limits<double>::lowest();
    Min = ZPoint3D(highest, highest, highest);
    Max = ZPoint3D(lowest, lowest, lowest);
    for (const Particle& v : vertices) {
        Min.x = std::min(Min.x, v.global.x);
        Min.y = std::min(Min.y, v.global.y);
        Min.z = std::min(Min.z, v.global.z);
        Max.x = std::max(Max.x, v.global.x);
        Max.y = std::max(Max.y, v.global.y);
        Max.z = std::max(Max.z, v.global.z);
    }
}

XDataStream& operator<<(XDataStream& s, const Pathline& v)
{
    // The reading operator takes the fields in this same order.
    s << v.m_DataVersion << qint32(v.particleID) << v.Min << v.Max;
    return s << v.vertices;
}

XDataStream& operator>>(XDataStream& s, Pathline& v)
{
    s >> v.m_DataVersion >> v.particleID >> v.Min >> v.Max;
    return s >> v.vertices;
}
