#pragma once

#include <QList>
#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

// A named group of ZONEBUDGET zone numbers, written after the zone arrays of the zone file.
class CompositeZone
{
public:
    CompositeZone();
    virtual ~CompositeZone() = default;
    CompositeZone(const CompositeZone&) = default;
    CompositeZone& operator=(const CompositeZone&) = default;

    // The element "CompositeZone" with the attributes DataVersion, name, m_id and Zones.
    void writeXML(QXmlStreamWriter& writer) const;
    // Each attribute present replaces its member; the rest of the element is skipped.
    void readXML(QXmlStreamReader& reader, bool readStart);

    // The zone-file line: ZONEBUDGET takes the first word as the name and the numbers after it
    // as zones, so the name is one word (cleaned, blanks removed, at most 10 characters) and is
    // left out when it is empty or starts with a digit (it would be read as a zone); then the
    // zone numbers above 0, at most 50, each followed by a blank. Empty when no zone is above 0:
    // a line without zones would end ZONEBUDGET's list.
    QString zoneFileLine() const;

    QString name;
    QString m_id;
    double DataVersion = 1.0;
    QList<int> Zones;
};
