/*
 * Stores a reservoir's number, name and key as the attributes of one XML element. writeXML writes
 * the whole element, while readXML gets only the attributes, so moving the reader on is left to
 * its caller.
 */
#include "packages/Reservoir.h"

#include "common/GuidKey.h"
#include "common/RecordXml.h"

Reservoir::Reservoir() : m_id(createGuidKey()) {}

void Reservoir::readXML(const QXmlStreamAttributes& a)
{
    RecordXml::read(a, "DataVersion", DataVersion);
    RecordXml::read(a, "ReservoirNumber", ReservoirNumber);
    RecordXml::read(a, "ReservoirName", ReservoirName);
    RecordXml::read(a, "m_id", m_id);
}

void Reservoir::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(QStringLiteral("Reservoir"));
    RecordXml::write(writer, "DataVersion", DataVersion);
    RecordXml::write(writer, "ReservoirNumber", ReservoirNumber);
    RecordXml::write(writer, "ReservoirName", ReservoirName);
    RecordXml::write(writer, "m_id", m_id);
    writer.writeEndElement();
}
