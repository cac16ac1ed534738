#include "packages/ZFHBPeriodData.h"

#include "common/RecordXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

void ZFHBPeriodData::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(QStringLiteral("ZFHBPeriodData"));
    RecordXml::write(writer, "dataversion", dataversion);
    RecordXml::write(writer, "cell_conc", cell_conc);
    writer.writeEndElement();
}

void ZFHBPeriodData::readXML(QXmlStreamReader& reader)
{
    if (!reader.readNextStartElement())
        return;
    const QXmlStreamAttributes attributes = reader.attributes();
    RecordXml::read(attributes, "dataversion", dataversion);
    RecordXml::read(attributes, "cell_conc", cell_conc);
    reader.skipCurrentElement();
}
