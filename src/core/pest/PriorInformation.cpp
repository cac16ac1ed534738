/*
 * Reads and writes one equation record through a shared field list, and takes the group from the
 * equation's text.
 */
#include "core/pest/PriorInformation.h"

#include "core/values/RecordXml.h"

namespace {

template <typename Prior, typename Visit>
void visitPriorFields(Prior& p, const Visit& visit)
{
    visit("dataVersion", p.dataVersion);
    visit("isActive", p.isActive);
    visit("Equation", p.Equation);
}

}  // namespace

bool PriorInformation::readXML(QXmlStreamReader& reader, bool readNext)
{
    visitPriorFields(*this, RecordXml::Reader{RecordXml::startReading(reader, readNext)});
    // Leaves the reader at the record's end, ready for what follows.
    reader.skipCurrentElement();
    return true;
}

void PriorInformation::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(QStringLiteral("PriorInformation"));
    visitPriorFields(*this, RecordXml::Writer{writer});
    writer.writeEndElement();
}

QString PriorInformation::groupName() const
{
    // Trimming comes first, so "p1 = 2 1.0 regul " gives "regul". A lone word has no blank: -1 + 1
    // starts at 0 and returns it whole.
    const QString simplified = Equation.simplified();
    return simplified.mid(simplified.lastIndexOf(QLatin1Char(' ')) + 1);
}
