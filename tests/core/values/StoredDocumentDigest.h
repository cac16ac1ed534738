#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QXmlStreamWriter>

#include <functional>
#include <string>

// The byte checks of stored documents: a document's SHA-1 and the document of one object element.
inline std::string documentDigest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toStdString();
}

// The elements `write` writes, inside "ObjectData" as an object's document holds them.
inline QByteArray objectDataElement(const std::function<void(QXmlStreamWriter&)>& write)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("ObjectData"));
    write(writer);
    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes;
}
