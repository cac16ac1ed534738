/*
 * Checks the classification parameters file as a whole: its header, its layout and the status that
 * reading returns. Text is either written by the code under test or put together by hand, then
 * read through an in-memory buffer. A header whose identifier is missing or different gives
 * another status than text that is not well-formed XML, and the identifier is Base64 text in both
 * directions.
 */
#include "core/values/Base64ValueCodec.h"
#include "core/display/ClassificationParametersFile.h"

#include <QBuffer>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

namespace {

using Status = ClassificationParametersFileContent::Status;

// The text is taken by value because QBuffer needs a modifiable byte array; the buffer lives only
// as long as this call.
ClassificationParametersFileContent readText(QByteArray text)
{
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    return readClassificationParametersFile(buffer);
}

QByteArray header(const QString& identifier)
{
    return "<Header Identifier=\"" + toBase64Value(identifier).toLatin1() + "\"/>";
}

}  // namespace

TEST(ClassificationParametersFile, WrittenFileReadsBackWithItsLayout)
{
    ClassificationParameters written;
    written.minValue = 2;
    written.maxValue = 8;
    written.nClasses = 4;
    written.colorRampNumber = 3;
    written.classify();
    // This has to follow classify(), which sets the flag of every class to true and would undo it.
    written.PlotFlags[1] = false;

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeClassificationParametersFile(buffer, written);
    buffer.close();
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ObjectData>" + header("ClassificationParameters") +
                                 "<ClassificationParameters "))
        << bytes.constData();
    // Trimming first lets a line break at the very end pass; one between elements fails.
    EXPECT_FALSE(bytes.trimmed().contains('\n')) << "no indentation";

    const ClassificationParametersFileContent content = readText(bytes);
    ASSERT_EQ(content.status, Status::Read);
    EXPECT_EQ(content.parameters.ValueColorMap, written.ValueColorMap);
    EXPECT_EQ(content.parameters.PlotFlags, written.PlotFlags);
    EXPECT_EQ(content.parameters.colorRampNumber, 3);
    EXPECT_EQ(content.parameters.minValue, 2);
}

TEST(ClassificationParametersFile, FilesThatAreNoClassificationAreTold)
{
    ClassificationParameters changed;
    changed.nClasses = 3;
    QByteArray element;
    {
        // The inner scope destroys the writer before its bytes are joined into the case texts.
        QXmlStreamWriter writer(&element);
        changed.writeXML(writer);
    }
    struct Case {
        const char* name;
        QByteArray text;
        Status status;
    };
    const Case cases[] = {
        {"no identifier", "<ObjectData><Header/>" + element + "</ObjectData>", Status::WrongIdentifier},
        {"another identifier", "<ObjectData>" + header("LogoData") + element + "</ObjectData>", Status::WrongIdentifier},
        {"not well formed", "<ObjectData>" + header("ClassificationParameters") + "<Class", Status::NotXml},
        {"empty file", "", Status::NotXml},
    };
    for (const Case& c : cases) {
        const ClassificationParametersFileContent content = readText(c.text);
        EXPECT_EQ(content.status, c.status) << c.name;
        if (c.status == Status::NotXml) {
            EXPECT_FALSE(content.xmlError.isEmpty()) << c.name;
        }
    }
}

TEST(ClassificationParametersFile, RightIdentifierWithoutClassesGivesTheDefaults)
{
    // An unknown element with a child must be passed over without an error. The defaults then show
    // eleven flags beside an empty class map, so the two sizes agree only once classes are
    // computed or read.
    const ClassificationParametersFileContent content =
        readText("<ObjectData>" + header("ClassificationParameters") + "<Other a=\"1\"><x/></Other></ObjectData>");
    ASSERT_EQ(content.status, Status::Read);
    EXPECT_EQ(content.parameters.nClasses, 11);
    EXPECT_EQ(content.parameters.colorRampNumber, 49);
    EXPECT_EQ(content.parameters.PlotFlags.size(), 11);
    EXPECT_TRUE(content.parameters.ValueColorMap.isEmpty());
}
