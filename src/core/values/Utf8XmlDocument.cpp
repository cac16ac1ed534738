#include "core/values/Utf8XmlDocument.h"

namespace {

// What writeStartDocument writes on a device of UTF-8; on a string it names no encoding.
const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// The thread's open documents, the last made first (linked through m_outer).
thread_local Utf8XmlDocument* t_innermost = nullptr;

// Whether writeAttribute writes the value as it is: it writes the markup characters and the three
// white-space characters as references, and leaves out the other control characters and U+FFFE
// and U+FFFF, which no XML document may hold (a reader then refuses the whole document).
bool writtenAsIs(const QString& value)
{
    for (const QChar c : value) {
        const ushort u = c.unicode();
        if (u < 0x20 || u >= 0xfffe || u == '<' || u == '>' || u == '&' || u == '"')
            return false;
    }
    return true;
}

}  // namespace

Utf8XmlDocument::Utf8XmlDocument() : m_writer(&m_text), m_outer(t_innermost)
{
    m_text.reserve(4096);
    t_innermost = this;
}

Utf8XmlDocument::~Utf8XmlDocument()
{
    Utf8XmlDocument** link = &t_innermost;
    while (*link && *link != this)
        link = &(*link)->m_outer;
    if (*link)
        *link = m_outer;
}

QByteArray Utf8XmlDocument::bytes()
{
    m_writer.writeEndDocument();
    QByteArray bytes(kDeclaration);
    bytes += m_text.toUtf8();
    return bytes;
}

Utf8XmlDocument* Utf8XmlDocument::documentOf(const QXmlStreamWriter& writer)
{
    for (Utf8XmlDocument* document = t_innermost; document; document = document->m_outer)
        if (&document->m_writer == &writer)
            return document;
    return nullptr;
}

void Utf8XmlDocument::writeAttribute(QXmlStreamWriter& writer, QLatin1String name, const QString& value)
{
    Utf8XmlDocument* document = documentOf(writer);
    if (!document || !writtenAsIs(value)) {
        writer.writeAttribute(name, value);
        return;
    }
    QString& text = document->m_text;
    text += QLatin1Char(' ');
    text += name;
    text += QLatin1String("=\"");
    text += value;
    text += QLatin1Char('"');
}
