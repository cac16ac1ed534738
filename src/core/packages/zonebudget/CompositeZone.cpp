/*
 * Keeps one named zone group and turns it into an XML element or a line of the ZONEBUDGET zone
 * file. One attribute table serves both writeXML and readXML, so a stored attribute is added in
 * one place.
 */
#include "core/packages/zonebudget/CompositeZone.h"

#include "core/text/CleanText.h"
#include "core/values/GuidKey.h"
#include "core/values/RecordXml.h"
#include "core/values/SettingTable.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// The stored attributes, in written order.
const SettingTable<CompositeZone>& zoneSettings()
{
    static const SettingTable<CompositeZone> table{
        {"DataVersion", &CompositeZone::DataVersion},
        {"name", &CompositeZone::name},
        {"m_id", &CompositeZone::m_id},
        {"Zones", &CompositeZone::Zones},
    };
    return table;
}

}  // namespace

CompositeZone::CompositeZone() : m_id(createGuidKey()) {}

void CompositeZone::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(QStringLiteral("CompositeZone"));
    zoneSettings().write(writer, *this);
    writer.writeEndElement();
}

void CompositeZone::readXML(QXmlStreamReader& reader, bool readStart)
{
    const QXmlStreamAttributes attributes = RecordXml::startReading(reader, readStart);
    zoneSettings().read(attributes, *this);
    // Moves on to the element's end tag, so the caller's read loop goes on behind this record.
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
        // Numbers of 0 or below were skipped before the count, so they use up none of the 50.
        if (written++ == kMaxZones)
            break;
        line += QString::number(zone) + QLatin1Char(' ');
    }
    if (line.isEmpty())
        return QString();
    QString word = cleanText(name);
    word.remove(QLatin1Char(' '));
    word.truncate(kNameLength);
    // "North Field 12" with zones 3, 0 and 7 gives "NorthField 3 7 ", provided cleanText leaves
    // the name as it is.
    if (!word.isEmpty() && !word.at(0).isDigit())
        line.prepend(word + QLatin1Char(' '));
    return line;
}
