#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

#include <functional>

// The stored XML form of a package's settings or period data: a document of one root element
// ("Settings", "Package", "Data", "ObjectData") whose content the caller writes, in the bytes a
// QXmlStreamWriter writes into a byte array (UTF-8, its declaration naming the encoding).
namespace SettingsDocument {

using ContentWriter = std::function<void(QXmlStreamWriter&)>;

inline QByteArray write(const QString& root, const ContentWriter& content)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.writeStartDocument();
    writer.writeStartElement(root);
    content(writer);
    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes;
}

}  // namespace SettingsDocument
