#include "model/species.h"

#include "common/GuidKey.h"
#include "common/RecordXml.h"

species::species() : id(createGuidKey())
{
}

void species::writeAttributes(QXmlStreamWriter& writer) const
{
    RecordXml::write(writer, "dataVersion", dataVersion);
    RecordXml::write(writer, "m_qsDisplayName", displayName);
    RecordXml::write(writer, "m_id", id);
    RecordXml::write(writer, "isActive", isActive);
    RecordXml::write(writer, "Yield", Yield);
    RecordXml::write(writer, "densityOn", densityOn);
    RecordXml::write(writer, "drhodc", drhodc);
    RecordXml::write(writer, "crhoref", crhoref);
    RecordXml::write(writer, "viscosityOn", viscosityOn);
    RecordXml::write(writer, "dmudc", dmudc);
    RecordXml::write(writer, "cmuref", cmuref);
    RecordXml::write(writer, "index", index);
}

void species::readAttributes(const QXmlStreamAttributes& attributes)
{
    const RecordXml::Reader visit{attributes};
    visit("dataVersion", dataVersion);
    visit("m_qsDisplayName", displayName, QStringLiteral("species"));
    visit("m_id", id, QString());
    visit("isActive", isActive, true);
    visit("Yield", Yield, 0.0);
    visit("densityOn", densityOn, false);
    visit("drhodc", drhodc);
    visit("crhoref", crhoref);
    visit("viscosityOn", viscosityOn, false);
    visit("dmudc", dmudc);
    visit("cmuref", cmuref);
    visit("index", index, 0);
}
