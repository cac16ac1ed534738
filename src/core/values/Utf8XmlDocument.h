#pragma once

#include <QByteArray>
#include <QLatin1String>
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
    ~Utf8XmlDocument();
    Utf8XmlDocument(const Utf8XmlDocument&) = delete;
    Utf8XmlDocument& operator=(const Utf8XmlDocument&) = delete;

    // The writer, its document started.
    QXmlStreamWriter& writer() { return m_writer; }
    // Ends the document and gives its bytes.
    QByteArray bytes();
    // The bytes written so far, without the declaration and the document's end: those of the
    // writer on a byte array, no document started, for an element composed alone.
    QByteArray writtenBytes() const { return m_text.toUtf8(); }

    // An attribute of the element the writer has just started, with the text writeAttribute
    // gives. The writer appends straight to its string, so where it is a document's writer and
    // the value holds nothing writeAttribute escapes, the text is appended to the document
    // itself, without the writer's five writes of its pieces; otherwise the writer writes it.
    static void writeAttribute(QXmlStreamWriter& writer, QLatin1String name, const QString& value);

private:
    // The document of this thread whose writer this is; null for another writer.
    static Utf8XmlDocument* documentOf(const QXmlStreamWriter& writer);

    QString m_text;
    QXmlStreamWriter m_writer;
    Utf8XmlDocument* m_outer;  // the thread's document made before this one, still open
};
