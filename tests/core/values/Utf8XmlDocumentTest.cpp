// A document composed in a string has the bytes the writer gives on a byte array: the stored
// documents keep the bytes of earlier versions whatever their text holds.
#include "values/Utf8XmlDocument.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Compose = std::function<void(QXmlStreamWriter&)>;

QByteArray onByteArray(const Compose& compose)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.writeStartDocument();
    compose(writer);
    writer.writeEndDocument();
    return bytes;
}

QByteArray inString(const Compose& compose)
{
    Utf8XmlDocument document;
    compose(document.writer());
    return document.bytes();
}

}  // namespace

TEST(Utf8XmlDocument, GivesTheBytesOfTheWriterOnAByteArray)
{
    const struct {
        const char* what;
        Compose compose;
    } cases[] = {
        {"nested elements, one left open", [](QXmlStreamWriter& w) {
             w.writeStartElement("ObjectData");
             w.writeStartElement("Header");
             w.writeAttribute("name", "model");
             w.writeEndElement();
             w.writeStartElement("Details");
         }},
        {"markup characters, quotes, tabs and line ends in attributes and text", [](QXmlStreamWriter& w) {
             w.writeStartElement("Details");
             w.writeAttribute("UserNotes", "a < b & \"c\" > 'd'\tline\r\nnext");
             w.writeCharacters("x < y & z\n");
             w.writeEndElement();
         }},
        {"letters beyond ASCII and beyond the basic plane", [](QXmlStreamWriter& w) {
             w.writeStartElement("Details");
             w.writeAttribute("m_qsDisplayName", QString::fromUtf8("Grundwasser \xc3\xa4\xc3\xb6\xc3\xbc \xe6\xb0\xb4 \xf0\x9f\x8c\x8a"));
             w.writeEmptyElement("Layer");
             w.writeAttribute("name", QString::fromUtf8("\xc3\x89tage"));
             w.writeEndElement();
         }},
        {"an empty document element", [](QXmlStreamWriter& w) { w.writeEmptyElement("Package"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray expected = onByteArray(c.compose);
        ASSERT_TRUE(expected.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        EXPECT_EQ(inString(c.compose), expected);
    }
}
