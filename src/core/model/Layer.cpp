#include "core/model/Layer.h"

#include "core/values/RecordXml.h"
#include "core/values/SettingTable.h"
#include "core/values/GuidKey.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// The stored attributes, in written order.
const SettingTable<Layer>& layerSettings()
{
    static const SettingTable<Layer> table{
        {"dataVersion", &Layer::dataVersion},
        {"m_id", &Layer::m_id},
        {"LAY_T", &Layer::LAY_T},
        {"LAY_VCONT", &Layer::LAY_VCONT},
        {"LAY_S", &Layer::LAY_S},
        {"LAY_IBS1", &Layer::LAY_IBS1},
        {"LAYCBD", &Layer::LAYCBD},
        {"LAYTYP", &Layer::LAYTYP},
        {"LAYAVG", &Layer::LAYAVG},
        {"LAYVKA", &Layer::LAYVKA},
        {"CHANI", &Layer::CHANI},
        {"Color", &Layer::Color},
        {"TRPT", &Layer::TRPT},
        {"TRPV", &Layer::TRPV},
    };
    return table;
}

}  // namespace

Layer::Layer()
    : m_id(createGuidKey())
{
}

bool Layer::writeXML(QXmlStreamWriter& writer)
{
    dataVersion = 1.0;
    writer.writeStartElement("Layer");
    layerSettings().write(writer, *this);
    writer.writeEndElement();
    return true;
}

bool Layer::readXML(QXmlStreamReader& reader, bool readNext)
{
    const QXmlStreamAttributes a = RecordXml::startReading(reader, readNext);
    layerSettings().read(a, *this);
    RecordXml::skipToEndOf(reader, QStringLiteral("Layer"));
    return true;
}
