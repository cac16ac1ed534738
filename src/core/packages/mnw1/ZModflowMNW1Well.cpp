/*
 * Stores a well as one XML element and reads it back, both driven by a single field table, so a
 * field added there is written and read alike. The version stands outside the table and is handled
 * on its own.
 */
#include "core/packages/mnw1/ZModflowMNW1Well.h"

#include "core/values/GuidKey.h"
#include "core/values/RecordXml.h"
#include "core/packages/base/RecordFieldTable.h"

namespace {

// Written before the well's fields.
const char* const kVersion = "DataVersion";

}  // namespace

// The defaulted copy operations carry the key along, so a copied well shares it with its source;
// just default construction makes a new one.
ZModflowMNW1Well::ZModflowMNW1Well() : GUID(createGuidKey()) {}

const RecordFieldTable<ZModflowMNW1Well>& ZModflowMNW1Well::fields()
{
    using Field = RecordField<ZModflowMNW1Well>;
    static const RecordFieldTable<ZModflowMNW1Well> table(
        "ZModflowMNW1Well", 'G',
        {Field("WellName", &ZModflowMNW1Well::WellName),
         Field("GUID", &ZModflowMNW1Well::GUID), Field("isMultiNode", &ZModflowMNW1Well::isMultiNode),
         Field("isOn", &ZModflowMNW1Well::isOn), Field("comments", &ZModflowMNW1Well::comments),
         Field("exclude", &ZModflowMNW1Well::exclude)});
    return table;
}

bool ZModflowMNW1Well::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(QStringLiteral("Well"));
    RecordXml::write(writer, kVersion, DataVersion);
    fields().writeKeyedFields(writer, *this);
    writer.writeEndElement();
    return true;
}

bool ZModflowMNW1Well::readXML(QXmlStreamReader& reader)
{
    // The attributes are taken first, since skipping to the end tag moves the reader past them.
    const QXmlStreamAttributes attributes = RecordXml::startReading(reader, true);
    RecordXml::read(attributes, kVersion, DataVersion);
    fields().readKeyedFields(attributes, *this);
    RecordXml::skipToEndOf(reader, QStringLiteral("Well"));
    return true;
}
