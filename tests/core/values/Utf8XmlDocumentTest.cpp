// A document composed in a string has the bytes the writer gives on a byte array: the stored
// documents keep the bytes of earlier versions whatever their text holds.
#include "core/values/Utf8XmlDocument.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Compose = std::function<void(QXmlStreamWriter&)>;

// The reference side. `writeEndDocument` comes after `compose` because it closes whatever elements
// are still open and adds the final line end; bytes returned before it would lack both, and even
// the last start tag could be unfinished.
QByteArray onByteArray(const Compose& compose)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.writeStartDocument();
    compose(writer);
    writer.writeEndDocument();
    return bytes;
}

// Runs the same `compose` but makes no start or end call, so the declaration, the closing of open
// elements and the last line end have to come from `Utf8XmlDocument` itself.
QByteArray inString(const Compose& compose)
{
    Utf8XmlDocument document;
    compose(document.writer());
    return document.bytes();
}

}  // namespace

// Each case is a function rather than stored text, so both sides replay the same calls and a
// difference can come only from where the writer writes.
TEST(Utf8XmlDocument, GivesTheBytesOfTheWriterOnAByteArray)
{
    const struct {
        const char* what;
        Compose compose;
    } cases[] = {
        {"nested elements, one left open", [](QXmlStreamWriter& w) {
             // `Header` gets no content before its end, so it shrinks to an empty tag, while
             // `ObjectData` and `Details` stay open for the end of the document to close.
             w.writeStartElement("ObjectData");
             w.writeStartElement("Header");
             w.writeAttribute("name", "model");
             w.writeEndElement();
             w.writeStartElement("Details");
         }},
        {"markup characters, quotes, tabs and line ends in attributes and text", [](QXmlStreamWriter& w) {
             w.writeStartElement("Details");
             // Inside an attribute the tab, return and line feed have to become character
             // references, since an XML parser would otherwise turn them into blanks. The line end
             // in the text below stays a plain one.
             w.writeAttribute("UserNotes", "a < b & \"c\" > 'd'\tline\r\nnext");
             w.writeCharacters("x < y & z\n");
             w.writeEndElement();
         }},
        {"letters beyond ASCII and beyond the basic plane", [](QXmlStreamWriter& w) {
             w.writeStartElement("Details");
             // The letters take two, three and four bytes in UTF-8. The four-byte one is a
             // surrogate pair in a `QString`, so its two halves must be encoded together.
             w.writeAttribute("m_qsDisplayName", QString::fromUtf8("Grundwasser \xc3\xa4\xc3\xb6\xc3\xbc \xe6\xb0\xb4 \xf0\x9f\x8c\x8a"));
             // An empty element keeps its tag open until the next write, so the attribute that
             // follows still belongs to `Layer` and not to `Details`.
             w.writeEmptyElement("Layer");
             w.writeAttribute("name", QString::fromUtf8("\xc3\x89tage"));
             w.writeEndElement();
         }},
        {"an empty document element", [](QXmlStreamWriter& w) { w.writeEmptyElement("Package"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray expected = onByteArray(c.compose);
        // Checks the reference first: if it lost its declaration, equality alone could pass with
        // both sides wrong.
        ASSERT_TRUE(expected.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        EXPECT_EQ(inString(c.compose), expected);
    }
}

// An attribute written through the document gives the writer's own bytes: appended to the text
// where nothing is escaped, left to the writer where something is, on elements with children,
// empty ones and the last left open; a writer of another document or of a byte array, open at the
// same time, keeps its own attributes.
TEST(Utf8XmlDocument, AttributesWrittenThroughTheDocumentGiveTheWritersBytes)
{
    // The first value needs no escaping and the second is null; both are used again below by
    // index, so their places matter. For the control characters and non-characters the test fixes
    // no form of its own, only whatever the writer makes of them.
    const QString values[] = {QStringLiteral("AAAAAQ=="),
                              QString(),
                              QStringLiteral("a < b"),
                              QStringLiteral("x > y"),
                              QStringLiteral("fish & chips"),
                              QStringLiteral("say \"so\""),
                              QStringLiteral("tab\there"),
                              QStringLiteral("line\nnext"),
                              QStringLiteral("return\rnext"),
                              QStringLiteral("it's"),
                              QStringLiteral("bell\x07, vertical tab\x0b and form feed\x0c"),
                              QStringLiteral("not a character: ") + QChar(0xfffe) + QChar(0xffff),
                              QString::fromUtf8("\xc3\xa4 \xe6\xb0\xb4 \xf0\x9f\x8c\x8a \xe2\x80\xa8")};
    // The flag changes the route of the attributes alone. Elements go through the writer both
    // times, so text appended past the writer has to fit into a start tag the writer still holds
    // open.
    const auto compose = [&values](QXmlStreamWriter& w, bool throughDocument) {
        const auto attribute = [&](const char* name, const QString& value) {
            if (throughDocument)
                Utf8XmlDocument::writeAttribute(w, QLatin1String(name), value);
            else
                w.writeAttribute(QLatin1String(name), value);
        };
        w.writeStartElement("ObjectData");
        attribute("version", values[0]);
        w.writeStartElement("Details");
        // All values go on one element under one name, which mixes appended and escaped attributes
        // in a single tag. Only bytes are compared, so the result is never parsed.
        for (const QString& value : values)
            attribute("value", value);
        w.writeEndElement();
        w.writeStartElement("Empty");
        attribute("only", values[0]);
        w.writeEndElement();
        // Left open with a null value as its last attribute: the end of the document must close
        // this tag and then `ObjectData`.
        w.writeStartElement("Open");
        attribute("last", values[1]);
    };
    EXPECT_EQ(inString([&](QXmlStreamWriter& w) { compose(w, true); }),
              onByteArray([&](QXmlStreamWriter& w) { compose(w, false); }));

    // `writeAttribute` is static and is handed only a writer, so three writers with open tags at
    // once show that each attribute reaches the right output.
    Utf8XmlDocument outer;
    outer.writer().writeStartElement("Outer");
    QByteArray foreignBytes;
    QXmlStreamWriter foreign(&foreignBytes);
    foreign.writeStartElement("Foreign");
    QByteArray innerBytes;
    {
        Utf8XmlDocument inner;
        inner.writer().writeStartElement("Inner");
        Utf8XmlDocument::writeAttribute(outer.writer(), QLatin1String("of"), QStringLiteral("outer"));
        Utf8XmlDocument::writeAttribute(inner.writer(), QLatin1String("of"), QStringLiteral("inner"));
        Utf8XmlDocument::writeAttribute(foreign, QLatin1String("of"), QStringLiteral("foreign"));
        // Taken inside the block because `inner` is gone after it, while `outer` goes on writing.
        innerBytes = inner.bytes();
    }
    // Written once `inner` is destroyed: ending one document must not disturb another that is
    // still open.
    Utf8XmlDocument::writeAttribute(outer.writer(), QLatin1String("after"), QStringLiteral("inner"));
    foreign.writeEndElement();
    EXPECT_EQ(outer.bytes().toStdString(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Outer of=\"outer\" after=\"inner\"/>\n");
    EXPECT_EQ(innerBytes.toStdString(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Inner of=\"inner\"/>\n");
    // No start or end of document was written here, hence neither declaration nor final line end,
    // unlike the two above.
    EXPECT_EQ(foreignBytes.toStdString(), "<Foreign of=\"foreign\"/>");
}
