/*
 * Keeps the two settings of a period record as attributes of one XML element, with a single table
 * shared by reading and writing.
 */
#include "core/packages/fhb/ZFHBPeriodData.h"

#include "core/values/SettingTable.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// The stored attributes, in written order.
const SettingTable<ZFHBPeriodData>& periodSettings()
{
    static const SettingTable<ZFHBPeriodData> table{
        {"dataversion", &ZFHBPeriodData::dataversion},
        {"cell_conc", &ZFHBPeriodData::cell_conc},
    };
    return table;
}

}  // namespace

void ZFHBPeriodData::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(QStringLiteral("ZFHBPeriodData"));
    periodSettings().write(writer, *this);
    writer.writeEndElement();
}

// Expects the reader on the parent element. Without a child element the values stay as they are;
// otherwise the reader ends at that child's end tag, whatever its name.
void ZFHBPeriodData::readXML(QXmlStreamReader& reader)
{
    if (!reader.readNextStartElement())
        return;
    const QXmlStreamAttributes attributes = reader.attributes();
    periodSettings().read(attributes, *this);
    reader.skipCurrentElement();
}
