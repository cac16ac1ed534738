/*
 * Keeps a named group of zone numbers, stores it as one XML element and formats it as a line of a
 * zone file. The constructor gives a new group its own key, and readXML then reads the stored one
 * into the same field.
 */
#include "packages/CompositeZone.h"

#include "common/CleanText.h"
#include "common/GuidKey.h"
#include "common/RecordXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

CompositeZone::CompositeZone() : m_id(createGuidKey()) {}

void CompositeZone::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(QStringLiteral("CompositeZone"));
    RecordXml::write(writer, "DataVersion", DataVersion);
    RecordXml::write(writer, "name", name);
    RecordXml::write(writer, "m_id", m_id);
    RecordXml::write(writer, "Zones", Zones);
    writer.writeEndElement();
}

void CompositeZone::readXML(QXmlStreamReader& reader, bool readStart)
{
    const QXmlStreamAttributes attributes = RecordXml::startReading(reader, readStart);
    RecordXml::read(attributes, "DataVersion", DataVersion);
    RecordXml::read(attributes, "name", name);
    RecordXml::read(attributes, "m_id", m_id);
    RecordXml::read(attributes, "Zones", Zones);
    // Leaves the reader at the element's end, past any children, so the caller can go on with the
    // next sibling.
    reader.skipCurrentElement();
}

QString CompositeZone::zoneFileLine() const
{
    constexpr int kMaxZones = 50;
    constexpr int kNameLength = 10;
    QString line;
    int written = 0;
    for (int zone : Zones) {
        if (zone <= 0)
            continue;
        // The 51st positive zone ends the line; zeros and negatives were skipped before the count.
        if (written++ == kMaxZones)
            break;
        line += QString::number(zone) + QLatin1Char(' ');
    }
    if (line.isEmpty())
        return QString();
    QString word = cleanText(name);
    word.remove(QLatin1Char(' '));
    word.truncate(kNameLength);
    // A name starting with a digit is dropped, so a leading number on the line is a zone.
    if (!word.isEmpty() && !word.at(0).isDigit())
        line.prepend(word + QLatin1Char(' '));
    return line;
}
