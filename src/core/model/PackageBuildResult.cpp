/*
 * Moves a package's build times and statuses between the package and a one-element XML row that is
 * tied to one document. rowFor and fromRow go through the same list of attributes in visitResult,
 * so what one writes the other looks for. The document's check text is computed afresh on both
 * sides and compared as a string.
 */
#include "core/model/PackageBuildResult.h"

#include "core/model/ZModflowPackage.h"
#include "core/values/RecordXml.h"
#include "core/values/Utf8XmlDocument.h"

#include <QXmlStreamReader>

#include <zlib.h>

namespace {

const QString kElement = QStringLiteral("BuildStatus");
const QString kDocumentAttribute = QStringLiteral("Document");

// The document's length and CRC-32, as the row names it.
QString documentCheck(const QByteArray& document)
{
    // The inner call with a null buffer returns zlib's starting value for the checksum.
    const uLong crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(document.constData()),
                            uInt(document.size()));
    // The checksum is padded to eight hexadecimal digits, so equal documents give equal texts; an
    // empty document gives "0:00000000".
    return QStringLiteral("%1:%2").arg(document.size()).arg(quint32(crc), 8, 16, QLatin1Char('0'));
}

// The result's attributes, named and encoded as in the settings document.
template <typename Result, typename Visit>
void visitResult(Result& result, const Visit& visit)
{
    // Result is const when writing and changeable when reading. Renaming an attribute here would
    // cut off the values in rows already stored.
    visit("BuildDateTime", result.built);
    visit("Status", result.status);
    visit("templateBuildDateTime", result.templateBuilt);
    visit("templateStatus", result.templateStatus);
}

}  // namespace

PackageBuildResult PackageBuildResult::of(const ZModflowPackage& package)
{
    PackageBuildResult result;
    result.built = package.buildDateTime();
    result.status = package.status();
    result.templateBuilt = package.templateBuildDateTime();
    result.templateStatus = package.templateStatus();
    return result;
}

void PackageBuildResult::applyTo(ZModflowPackage& package) const
{
    package.setBuildDateTime(built);
    package.setStatus(status);
    package.setTemplateBuildDateTime(templateBuilt);
    package.setTemplateStatus(templateStatus);
}

QByteArray PackageBuildResult::rowFor(const QByteArray& document) const
{
    Utf8XmlDocument row;
    QXmlStreamWriter& writer = row.writer();
    writer.writeStartElement(kElement);
    writer.writeAttribute(kDocumentAttribute, documentCheck(document));
    visitResult(*this, RecordXml::Writer{writer});
    writer.writeEndElement();
    return row.bytes();
}

bool PackageBuildResult::fromRow(const QByteArray& row, const QByteArray& document, PackageBuildResult& result)
{
    QXmlStreamReader reader(row);
    if (!reader.readNextStartElement() || reader.name() != kElement)
        return false;
    const QXmlStreamAttributes attributes = reader.attributes();
    // A row without the Document attribute fails here too, since an empty value never equals a
    // check text. The caller's result is still untouched at this point.
    if (attributes.value(kDocumentAttribute) != documentCheck(document))
        return false;
    // Reading starts from the default values, so nothing of the caller's former result is carried
    // over.
    PackageBuildResult read;
    visitResult(read, RecordXml::Reader{attributes});
    result = read;
    return true;
}
