#include "packages/ZModflowMNW1Well.h"

#include "common/GuidKey.h"
#include "common/RecordXml.h"

namespace {

// The attributes in written order; one list serves writing and reading.
template <class Visit, class Well>
void visitWellAttributes(Visit&& visit, Well& w)
{
    visit("DataVersion", w.DataVersion);
    visit("WellName", w.WellName);
    visit("GUID", w.GUID);
    visit("isMultiNode", w.isMultiNode);
    visit("isOn", w.isOn);
    visit("comments", w.comments);
    visit("exclude", w.exclude);
}

}  // namespace

ZModflowMNW1Well::ZModflowMNW1Well() : GUID(createGuidKey()) {}

bool ZModflowMNW1Well::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(QStringLiteral("Well"));
    visitWellAttributes(RecordXml::Writer{writer}, *this);
    writer.writeEndElement();
    return true;
}

bool ZModflowMNW1Well::readXML(QXmlStreamReader& reader)
{
    visitWellAttributes(RecordXml::Reader{RecordXml::startReading(reader, true)}, *this);
    RecordXml::skipToEndOf(reader, QStringLiteral("Well"));
    return true;
}
