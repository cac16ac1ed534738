#pragma once

#include <QByteArray>
#include <QXmlStreamWriter>

#include <functional>

// The stored XML form of an object's settings: a document "ObjectData" whose "Details" element
// holds the settings, followed by whatever entries the object lists after them.
namespace ObjectDataDocument {

using ElementWriter = std::function<void(QXmlStreamWriter&)>;

inline QByteArray write(const ElementWriter& details, const ElementWriter& entries = {})
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("ObjectData"));
    writer.writeStartElement(QStringLiteral("Details"));
    details(writer);
    writer.writeEndElement();
    if (entries)
        entries(writer);
    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes;
}

}  // namespace ObjectDataDocument
