/*
 * Writes class settings as a small XML document and reads them back: an ObjectData root holds a
 * Header with an encoded identifier, then the settings element. Reading reports a malformed or
 * foreign file through the status in its result.
 */
#include "core/display/ClassificationParametersFile.h"

#include "core/values/Base64ValueCodec.h"

#include <QIODevice>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString kIdentifier = QStringLiteral("ClassificationParameters");
const char* const kIdentifierKey = "Identifier";

}  // namespace

void writeClassificationParametersFile(QIODevice& device, const ClassificationParameters& parameters)
{
    QXmlStreamWriter writer(&device);
    writer.writeStartDocument();
    writer.writeStartElement("ObjectData");
    writer.writeStartElement("Header");
    writer.writeAttribute(QLatin1String(kIdentifierKey), toBase64Value(kIdentifier));
    writer.writeEndElement();
    parameters.writeXML(writer);
    writer.writeEndElement();
    writer.writeEndDocument();
}

ClassificationParametersFileContent readClassificationParametersFile(QIODevice& device)
{
    ClassificationParametersFileContent content;
    QString identifier;
    QXmlStreamReader reader(&device);
    // readNextStartElement returns false at an end tag, so each child has to be consumed before
    // the next call. ObjectData alone is left open, which lets the loop step into its children.
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("Header")) {
            identifier = fromBase64Value(reader.attributes().value(QLatin1String(kIdentifierKey)).toString(), QString());
            reader.skipCurrentElement();
        } else if (reader.name() == QLatin1String("ClassificationParameters")) {
            // The reader already stands on this element, hence false for advance.
            content.parameters.readXML(reader, false);
        } else if (reader.name() != QLatin1String("ObjectData")) {
            reader.skipCurrentElement();
        }
    }
    // A parse error is reported ahead of the identifier, which may be missing just because reading
    // broke off. Well-formed XML without a Header counts as WrongIdentifier.
    if (reader.hasError()) {
        content.status = ClassificationParametersFileContent::Status::NotXml;
        content.xmlError = reader.errorString();
    } else if (identifier != kIdentifier) {
        content.status = ClassificationParametersFileContent::Status::WrongIdentifier;
    }
    return content;
}
