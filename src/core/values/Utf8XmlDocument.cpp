#include "values/Utf8XmlDocument.h"

namespace {

// What writeStartDocument writes on a device of UTF-8; on a string it names no encoding.
const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

}  // namespace

Utf8XmlDocument::Utf8XmlDocument() : m_writer(&m_text)
{
    m_text.reserve(4096);
}

QByteArray Utf8XmlDocument::bytes()
{
    m_writer.writeEndDocument();
    QByteArray bytes(kDeclaration);
    bytes += m_text.toUtf8();
    return bytes;
}
