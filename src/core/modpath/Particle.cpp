/*
 * Gives a particle its identity and moves it in and out of storage: an XML element that is read
 * here, and a binary stream that is both written and read. The stream starts with a version number
 * that decides which trailing fields follow, so the two stream operators must keep the same field
 * order. Both readers finally stamp the particle with the current version.
 */
#include "core/modpath/Particle.h"

#include "core/values/GuidKey.h"
#include "core/values/RecordXml.h"
#include "core/values/ValueTypeStreams.h"

Particle::Particle() : m_id(createGuidKey()) {}

bool Particle::operator==(const Particle& o) const
{
    // m_id takes part, so two particles that are otherwise alike but drew different ids are
    // unequal.
    return m_id == o.m_id && DataVersion == o.DataVersion && particleID == o.particleID
           && releaseElapsedTime == o.releaseElapsedTime && trackingTime == o.trackingTime
           && elapsedTime == o.elapsedTime && color == o.color
           && trackingDirection == o.trackingDirection && cell == o.cell && local == o.local
           && global == o.global && gridcoord == o.gridcoord && tag == o.tag && status == o.status;
}

bool Particle::readXML(QXmlStreamReader& reader, bool readNext)
{
    const QXmlStreamAttributes a = RecordXml::startReading(reader, readNext);
    const QString element = reader.name().toString();
    RecordXml::read(a, "DataVersion", DataVersion);
    RecordXml::read(a, "m_id", m_id);
    RecordXml::read(a, "particleID", particleID);
    RecordXml::read(a, "releaseElapsedTime", releaseElapsedTime);
    RecordXml::read(a, "elapsedTime", elapsedTime);
    RecordXml::read(a, "trackingTime", trackingTime);
    RecordXml::read(a, "color", color);
    RecordXml::read(a, "trackingDirection", trackingDirection);
    RecordXml::read(a, "cell", cell);
    RecordXml::read(a, "local", local);
    RecordXml::read(a, "global", global);
    RecordXml::read(a, "gridcoord", gridcoord);
    RecordXml::skipToEndOf(reader, element);
    DataVersion = CurrentVersion;
    return true;
}

// The stream holds elapsedTime before trackingTime.
XDataStream& operator<<(XDataStream& s, const Particle& v)
{
    // The current version is written whatever v.DataVersion holds, because the fields below follow
    // the current layout.
    s << Particle::CurrentVersion;
    s << v.m_id;
    s << qint32(v.particleID) << v.releaseElapsedTime << v.elapsedTime << v.trackingTime;
    s << v.color;
    s << qint32(v.trackingDirection) << v.cell << v.local << v.global << v.gridcoord;
    s << v.tag;
    return s << qint32(v.status);
}

XDataStream& operator>>(XDataStream& s, Particle& v)
{
    double version = 0.0;
    s >> version;
    s >> v.m_id;
    s >> v.particleID >> v.releaseElapsedTime >> v.elapsedTime >> v.trackingTime;
    s >> v.color;
    s >> v.trackingDirection >> v.cell >> v.local >> v.global >> v.gridcoord;
    // A stream of version 1.1 ends with the tag, an older one before it; what the stream lacks
    // keeps the value v had on entry.
    if (version >= 1.1)
        s >> v.tag;
    if (version >= 1.11)
        s >> v.status;
    v.DataVersion = Particle::CurrentVersion;
    return s;
}
