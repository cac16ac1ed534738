#include "packages/ZSubLake.h"

#include "values/Base64ValueCodec.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

void ZSubLake::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(QStringLiteral("Sublake"));
    writer.writeAttribute(QStringLiteral("DataVersion"), toBase64Value(m_DataVersion));
    writer.writeAttribute(QStringLiteral("LakeID"), toBase64Value(m_LakeID));
    writer.writeAttribute(QStringLiteral("SILLVT"), toBase64Value(m_Sillvt));
    writer.writeEndElement();
}

bool ZSubLake::readXML(QXmlStreamReader& reader)
{
    if (reader.readNextStartElement()) {
        const QXmlStreamAttributes attributes = reader.attributes();
        m_DataVersion = fromBase64Value(attributes.value(QStringLiteral("DataVersion")).toString(), m_DataVersion);
        m_LakeID = fromBase64Value(attributes.value(QStringLiteral("LakeID")).toString(), m_LakeID);
        m_Sillvt = fromBase64Value(attributes.value(QStringLiteral("SILLVT")).toString(), m_Sillvt);
        reader.skipCurrentElement();
    }
    return true;
}
