#pragma once

#include "core/values/Utf8XmlDocument.h"

#include <QByteArray>
#include <QXmlStreamWriter>

#include <functional>

// The stored XML form of an object's settings: a document "ObjectData" whose "Details" element
// holds the settings, followed by whatever entries the object lists after them.
namespace ObjectDataDocument {

using ElementWriter = std::function<void(QXmlStreamWriter&)>;

inline QByteArray write(const ElementWriter& details, const ElementWriter& entries = {})
{
    Utf8XmlDocument document;
    QXmlStreamWriter& writer = document.writer();
    writer.writeStartElement(QStringLiteral("ObjectData"));
    writer.writeStartElement(QStringLiteral("Details"));
    details(writer);
    writer.writeEndElement();
    if (entries)
        entries(writer);
    writer.writeEndElement();
    return document.bytes();
}

}  // namespace ObjectDataDocument
