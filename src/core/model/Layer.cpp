#include "model/Layer.h"

#include "common/RecordXml.h"
#include "common/GuidKey.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

Layer::Layer()
    : m_id(createGuidKey())
{
}

bool Layer::writeXML(QXmlStreamWriter& writer)
{
    dataVersion = 1.0;
    writer.writeStartElement("Layer");
    RecordXml::write(writer, "dataVersion", dataVersion);
    RecordXml::write(writer, "m_id", m_id);
    RecordXml::write(writer, "LAY_T", LAY_T);
    RecordXml::write(writer, "LAY_VCONT", LAY_VCONT);
    RecordXml::write(writer, "LAY_S", LAY_S);
    RecordXml::write(writer, "LAY_IBS1", LAY_IBS1);
    RecordXml::write(writer, "LAYCBD", LAYCBD);
    RecordXml::write(writer, "LAYTYP", LAYTYP);
    RecordXml::write(writer, "LAYAVG", LAYAVG);
    RecordXml::write(writer, "LAYVKA", LAYVKA);
    RecordXml::write(writer, "CHANI", CHANI);
    RecordXml::write(writer, "Color", Color);
    RecordXml::write(writer, "TRPT", TRPT);
    RecordXml::write(writer, "TRPV", TRPV);
    writer.writeEndElement();
    return true;
}

bool Layer::readXML(QXmlStreamReader& reader, bool readNext)
{
    const QXmlStreamAttributes a = RecordXml::startReading(reader, readNext);
    RecordXml::read(a, "dataVersion", dataVersion);
    RecordXml::read(a, "m_id", m_id);
    RecordXml::read(a, "LAY_T", LAY_T);
    RecordXml::read(a, "LAY_VCONT", LAY_VCONT);
    RecordXml::read(a, "LAY_S", LAY_S);
    RecordXml::read(a, "LAY_IBS1", LAY_IBS1);
    RecordXml::read(a, "LAYCBD", LAYCBD);
    RecordXml::read(a, "LAYTYP", LAYTYP);
    RecordXml::read(a, "LAYAVG", LAYAVG);
    RecordXml::read(a, "LAYVKA", LAYVKA);
    RecordXml::read(a, "CHANI", CHANI);
    RecordXml::read(a, "Color", Color);
    RecordXml::read(a, "TRPT", TRPT);
    RecordXml::read(a, "TRPV", TRPV);
    RecordXml::skipToEndOf(reader, QStringLiteral("Layer"));
    return true;
}
