/*
 * Checks a table that stores members as child elements with text, rather than as attributes.
 * `textsDocument` wraps written elements in a "Settings" root, and `readTexts` offers each child
 * of the root to the table and collects the names it declines. The tests compare the bytes with
 * elements written by hand and then read them back.
 */
#include "core/values/TextElementTable.h"

#include <gtest/gtest.h>

namespace {

struct StoredTexts
{
    QString owner = QStringLiteral("nobody");
    int code = 3;
    QStringList tags;
    QString version = QStringLiteral("2.0");
    int versionsSeen = 0;
};

const TextElementTable<StoredTexts>& textElements()
{
    using Element = TextElementTable<StoredTexts>::Element;
    // "Owner" is stored as it is, "Code" in the base64 form with -1 for empty text. SkipEmptyParts
    // lets an empty tag list come back empty, as splitting "" would otherwise give one empty tag.
    // The marker writes the version, but a read just counts that it was there.
    static const TextElementTable<StoredTexts> elements{
        Element::text("Owner", &StoredTexts::owner),
        {"Code", &StoredTexts::code, -1},
        Element::encoded(
            "Tags", [](const StoredTexts& d) { return d.tags.join(QLatin1Char(',')); },
            [](const QString& text, StoredTexts& d) { d.tags = text.split(QLatin1Char(','), Qt::SkipEmptyParts); }),
        Element::marker(
            "Version", [](const StoredTexts& d) { return d.version; }, [](StoredTexts& d) { ++d.versionsSeen; }),
    };
    return elements;
}

QByteArray textsDocument(const std::function<void(QXmlStreamWriter&)>& elements)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.writeStartElement(QStringLiteral("Settings"));
    elements(writer);
    writer.writeEndElement();
    return bytes;
}

// Every child of the document's root through the table; the names of those no row reads.
QStringList readTexts(const QByteArray& bytes, StoredTexts& document)
{
    QStringList others;
    QXmlStreamReader reader(bytes);
    reader.readNextStartElement();
    while (reader.readNextStartElement()) {
        // On true the table has consumed the element up to its end tag; on false the reader still
        // stands at the start tag.
        if (textElements().read(reader, document))
            continue;
        others << reader.name().toString();
        // Needed to go on: after `<Other>` the next call would otherwise meet its end tag, return
        // false and end the loop early.
        reader.skipCurrentElement();
    }
    // The loop also ends on malformed XML, which this tells apart from the end of the root.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return others;
}

}  // namespace

TEST(TextElementTable, WritesItsElementsAsByHandAndReadsThemBack)
{
    StoredTexts written;
    written.owner = QStringLiteral("a < b & c");
    written.code = 12;
    written.tags = QStringList{QStringLiteral("x"), QStringLiteral("y")};
    const QByteArray bytes = textsDocument([&](QXmlStreamWriter& w) { textElements().write(w, written); });
    EXPECT_EQ(bytes, textsDocument([&](QXmlStreamWriter& w) {
                  w.writeTextElement(QStringLiteral("Owner"), written.owner);
                  w.writeTextElement(QStringLiteral("Code"), toBase64Value(12));
                  w.writeTextElement(QStringLiteral("Tags"), QStringLiteral("x,y"));
                  w.writeTextElement(QStringLiteral("Version"), QStringLiteral("2.0"));
              }));

    StoredTexts read;
    read.version = QStringLiteral("kept");
    EXPECT_TRUE(readTexts(bytes, read).isEmpty());
    EXPECT_EQ(read.owner, written.owner);
    EXPECT_EQ(read.code, 12);
    EXPECT_EQ(read.tags, written.tags);
    EXPECT_EQ(read.version, QStringLiteral("kept")) << "a marker's text is not read";
    EXPECT_EQ(read.versionsSeen, 1);
}

// An element the document lacks keeps its value, an empty one reads as the fallback; an element
// of no row is left to the caller where it stands, and a marker skips whatever it holds.
TEST(TextElementTable, MissingEmptyAndForeignElements)
{
    StoredTexts read;
    const QStringList others = readTexts(
        "<Settings><Other>1</Other><Code></Code><Version><Inner/>7</Version><Last/></Settings>", read);
    // "Last" is found because the marker skipped both `<Inner/>` and the 7 and stopped at the end
    // of its own element.
    EXPECT_EQ(others, QStringList({"Other", "Last"}));
    EXPECT_EQ(read.owner, QStringLiteral("nobody"));
    EXPECT_EQ(read.code, -1);
    EXPECT_EQ(read.versionsSeen, 1);
}
