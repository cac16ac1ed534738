#include "core/packages/ZSubLake.h"

#include "core/values/SettingTable.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// The stored attributes, in written order.
const SettingTable<ZSubLake>& sublakeSettings()
{
    static const SettingTable<ZSubLake> table{
        {"DataVersion", &ZSubLake::m_DataVersion},
        {"LakeID", &ZSubLake::m_LakeID},
        {"SILLVT", &ZSubLake::m_Sillvt},
    };
    return table;
}

}  // namespace

void ZSubLake::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(QStringLiteral("Sublake"));
    sublakeSettings().write(writer, *this);
    writer.writeEndElement();
}

bool ZSubLake::readXML(QXmlStreamReader& reader)
{
    if (reader.readNextStartElement()) {
        sublakeSettings().read(reader.attributes(), *this);
        reader.skipCurrentElement();
    }
    return true;
}
