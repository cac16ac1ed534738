/*
 * Stores a parameter as XML, reads it back, and settles which transform the control file shows.
 * Reading and writing run through one field list, so a field added there is handled both ways.
 */
#include "core/pest/PestParameter.h"

#include "core/values/RecordXml.h"

namespace {

// Parameter is deduced as const when writing and as non-const when reading, which lets one
// template serve both visitors.
template <typename Parameter, typename Visit>
void visitParameterFields(Parameter& p, const Visit& visit)
{
    visit("dataVersion", p.dataVersion);
    visit("isActive", p.isActive);
    visit("Description", p.Description);
    visit("PARNME", p.PARNME);
    visit("PARTRANS", p.PARTRANS);
    visit("PARCHGLIM", p.PARCHGLIM);
    visit("PARVAL1", p.PARVAL1);
    visit("PARLBND", p.PARLBND);
    visit("PARUBND", p.PARUBND);
    visit("PARGP", p.PARGP);
    visit("SCALE", p.SCALE);
    visit("OFFSET", p.OFFSET);
    visit("DERCOM", p.DERCOM);
    visit("PARTIED", p.PARTIED);
}

}  // namespace

bool PestParameter::readXML(QXmlStreamReader& reader, bool readNext)
{
    visitParameterFields(*this, RecordXml::Reader{RecordXml::startReading(reader, readNext)});
    reader.skipCurrentElement();
    return true;
}

void PestParameter::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(QStringLiteral("PestParameter"));
    visitParameterFields(*this, RecordXml::Writer{writer});
    writer.writeEndElement();
}

int PestParameter::writtenTransform() const
{
    // Codes 0 to 2 pass unchanged. Code 3 with PARTIED "none" gives 0; code 7 with PARTIED "HK_1"
    // gives 3.
    if (PARTRANS >= None && PARTRANS < Tied)
        return PARTRANS;
    return PARTIED == QLatin1String("none") ? None : Tied;
}
