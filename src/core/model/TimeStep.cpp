#include "model/TimeStep.h"

#include "common/RecordXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

TimeStep::TimeStep()
{
    startDt.setTimeSpec(Qt::LocalTime);
    endDt.setTimeSpec(Qt::LocalTime);
}

bool TimeStep::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement("TimeStep");
    RecordXml::write(writer, "dataVersion", dataVersion);
    RecordXml::write(writer, "Length", Length);
    RecordXml::write(writer, "LengthInSeconds", LengthInSeconds);
    RecordXml::writeTimeSpan(writer, *this);
    writer.writeEndElement();
    return true;
}

bool TimeStep::readXML(QXmlStreamReader& reader, bool readNext)
{
    const QXmlStreamAttributes a = RecordXml::startReading(reader, readNext);
    RecordXml::read(a, "dataVersion", dataVersion);
    RecordXml::read(a, "Length", Length);
    RecordXml::read(a, "LengthInSeconds", LengthInSeconds);
    RecordXml::readTimeSpan(a, *this);
    startDt.setTimeSpec(Qt::LocalTime);
    endDt.setTimeSpec(Qt::LocalTime);
    RecordXml::skipToEndOf(reader, QStringLiteral("TimeStep"));
    return true;
}
