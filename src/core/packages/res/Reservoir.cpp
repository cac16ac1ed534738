/*
 * Reads and writes a reservoir as one XML element, using a single attribute table for both
 * directions so that the two cannot drift apart.
 */
#include "core/packages/res/Reservoir.h"

#include "core/values/GuidKey.h"
#include "core/values/SettingTable.h"

namespace {

// The stored attributes, in written order.
const SettingTable<Reservoir>& reservoirSettings()
{
    static const SettingTable<Reservoir> table{
        {"DataVersion", &Reservoir::DataVersion},
        {"ReservoirNumber", &Reservoir::ReservoirNumber},
        {"ReservoirName", &Reservoir::ReservoirName},
        {"m_id", &Reservoir::m_id},
    };
    return table;
}

}  // namespace

// readXML replaces this new key when the element stores one, so stage series saved under it still
// match.
Reservoir::Reservoir() : m_id(createGuidKey()) {}

void Reservoir::readXML(const QXmlStreamAttributes& a)
{
    reservoirSettings().read(a, *this);
}

void Reservoir::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(QStringLiteral("Reservoir"));
    reservoirSettings().write(writer, *this);
    writer.writeEndElement();
}
