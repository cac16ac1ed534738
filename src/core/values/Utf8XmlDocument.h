#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

// An XML document with the bytes a QXmlStreamWriter writes into a byte array (UTF-8, its
// declaration naming the encoding, no byte-order mark), composed in a string: the writer then
// appends each piece to the string instead of encoding it and writing it through a device, which
// cost a settings document of some eighty attributes more than all else in composing it.
class Utf8XmlDocument
{
public:
    Utf8XmlDocument();
    Utf8XmlDocument(const Utf8XmlDocument&) = delete;
    Utf8XmlDocument& operator=(const Utf8XmlDocument&) = delete;

    // The writer, its document started.
    QXmlStreamWriter& writer() { return m_writer; }
    // Ends the document and gives its bytes.
    QByteArray bytes();

private:
    QString m_text;
    QXmlStreamWriter m_writer;
};
