/*
 * Stores one sublake entry as an element whose attributes come from a single settings table, which
 * keeps the keys the same for writing and reading.
 */
#include "core/packages/lak/ZLAKSubLake.h"

#include "core/values/SettingTable.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// The stored attributes, in written order.
const SettingTable<ZLAKSubLake>& sublakeSettings()
{
    static const SettingTable<ZLAKSubLake> table{
        {"DataVersion", &ZLAKSubLake::m_DataVersion},
        {"LakeID", &ZLAKSubLake::m_LakeID},
        {"SILLVT", &ZLAKSubLake::m_Sillvt},
    };
    return table;
}

}  // namespace

void ZLAKSubLake::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(QStringLiteral("Sublake"));
    sublakeSettings().write(writer, *this);
    writer.writeEndElement();
}

bool ZLAKSubLake::readXML(QXmlStreamReader& reader)
{
    if (reader.readNextStartElement()) {
        sublakeSettings().read(reader.attributes(), *this);
        // Leaves the reader at this element's end, so that the next entry's readXML finds the
        // following sibling.
        reader.skipCurrentElement();
    }
    return true;
}
