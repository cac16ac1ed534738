/*
 * Checks that a layer's symbol settings survive writing and reading, how the colour schemes
 * repeat, and what a copy keeps. The settings are an element of their own, and the unique values
 * and classes follow it as siblings. Reading therefore takes two methods: readXML() for the
 * element and readEntryXML() for each entry after it. The last test goes through a whole layer, to
 * see that reading the entries leaves the elements after them alone.
 */
#include "core/tree/ZTransformationData.h"
#include "core/values/Base64ValueCodec.h"
#include "core/shapes/ZShapeData.h"
#include "core/shapes/ZSymbolData.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

namespace {

// The symbols write several elements side by side, so they need a root element around them to form
// a document.
QByteArray written(ZSymbolData& symbols)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartElement("ObjectData");
    symbols.writeXML(writer);
    writer.writeEndElement();
    return xml;
}

// Reads the document as the layer does: "SymbolData", then the entries the reader meets.
void readBack(const QByteArray& xml, ZSymbolData& symbols)
{
    QXmlStreamReader reader(xml);
    // Enters the root, so that the loop below meets its children one by one.
    reader.readNextStartElement();
    // Both readers must consume their element up to its end tag; otherwise the next call stops at
    // that tag, returns false and the loop ends early.
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("SymbolData"))
            symbols.readXML(reader, false);
        else if (!symbols.readEntryXML(reader))
            reader.skipCurrentElement();
    }
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
}

}  // namespace

TEST(ZSymbolData, UniqueValuesAndClassesRoundTripWithColoursAndFlags)
{
    ZSymbolData symbols;
    symbols.showType = 2;
    symbols.ColorSchemeComboBoxIndex = 3;
    symbols.ValueComboBoxString = "DEPTH";
    symbols.m_min = -1.5;
    symbols.useLog = 1;
    symbols.SingleSymbolPlotFlag = 0;
    symbols.singleSymbolLabel = "Wells";
    symbols.setUniqueValues({"a", "b", "c"});
    // One flag differs from its neighbours, so a lost or shifted flag would show.
    symbols.uniquePlotFlags[1] = 0;
    symbols.classValues = {"10 to 20", "20", "20", "40"};
    symbols.classColors = {Qt::red, Qt::green, Qt::blue, QColor(1, 2, 3)};
    symbols.classPlotFlags = {1, 0, 1, 0};
    symbols.numberOfClasses = 4;

    const QByteArray xml = written(symbols);
    EXPECT_TRUE(xml.contains("<SymbolData ") && xml.contains("/><UniqueValue"));  // no children

    ZSymbolData back;
    readBack(xml, back);
    EXPECT_EQ(back.showType, 2);
    EXPECT_EQ(back.ColorSchemeComboBoxIndex, 3);
    EXPECT_EQ(back.ValueComboBoxString, "DEPTH");
    EXPECT_EQ(back.m_min, -1.5);
    EXPECT_EQ(back.useLog, 1);
    EXPECT_EQ(back.SingleSymbolPlotFlag, 0);
    EXPECT_EQ(back.singleSymbolLabel, "Wells");
    EXPECT_EQ(back.numberOfUniqueValues, 3u);
    EXPECT_EQ(back.uniqueValues, symbols.uniqueValues);
    EXPECT_EQ(back.uniqueColors, symbols.uniqueColors);
    EXPECT_EQ(back.uniquePlotFlags, (QVector<int>{1, 0, 1}));
    EXPECT_EQ(back.numberOfClasses, 4u);
    // Only the part before " to " comes back, so "10 to 20" reads as "10". The repeated "20"
    // stays, as classes are not merged by value.
    EXPECT_EQ(back.classValues, (QVector<QString>{"10", "20", "20", "40"}));
    EXPECT_EQ(back.classColors, symbols.classColors);
    EXPECT_EQ(back.classPlotFlags, symbols.classPlotFlags);

    // An empty "SymbolData": the plot flag of the single symbol reads 0, the label empty.
    ZSymbolData bare;
    readBack("<ObjectData><SymbolData/></ObjectData>", bare);
    EXPECT_EQ(bare.SingleSymbolPlotFlag, 0);
    EXPECT_EQ(bare.singleSymbolLabel, "");
}

TEST(ZSymbolData, SchemesAndTheDialogsWorkingCopy)
{
    ZSymbolData symbols;
    symbols.ColorSchemeComboBoxIndex = 4;
    EXPECT_EQ(symbols.schemeColor(16).name(), "#ff8200");
    // A scheme has 16 colours and starts again after them: index 16 gives the colour of index 0,
    // and 15 is the last of its own.
    EXPECT_EQ(symbols.schemeColor(0), symbols.schemeColor(16));
    EXPECT_EQ(symbols.schemeColor(15).name(), "#007dff");
    symbols.ColorSchemeComboBoxIndex = 6;
    EXPECT_EQ(symbols.schemeColor(1).name(), "#7bfecd");
    EXPECT_EQ(ZSymbolData::schemeNames().size(), 7);

    symbols.setUniqueValues({"x", "y"});
    symbols.uniquePlotFlags = {0, 0};
    symbols.classValues = {"1", "2"};
    symbols.classColors = {Qt::red, Qt::blue};
    symbols.classPlotFlags = {0, 1};
    // Copying is not a plain duplicate: the plot flags all become 1, whatever they were, while the
    // class colours are kept.
    const ZSymbolData copy(symbols);
    EXPECT_EQ(copy.singleSymbolLabel, "");
    EXPECT_EQ(copy.uniquePlotFlags, (QVector<int>{1, 1}));
    EXPECT_EQ(copy.classPlotFlags, (QVector<int>{1, 1}));
    // The second value has colour 1 of scheme 6, the scheme that was set before the values were.
    EXPECT_EQ(copy.uniqueColors[1].name(), "#7bfecd");
    EXPECT_EQ(copy.classColors, symbols.classColors);
}

TEST(ZSymbolData, CountsAboveTheEntriesPresentSwallowNothing)
{
    // "SymbolData" claims five unique values and three classes; two and one follow, then the
    // layer's own elements, which must still be read.
    QString xml = "<ObjectData><SymbolData numberOfUniqueValues=\"" + toBase64Value(5u) +
                  "\" numberOfClasses=\"" + toBase64Value(3u) + "\"/>"
                  "<UniqueValue Value=\"a\"/><UniqueValue Value=\"b\"/><Class Value=\"1 to 2\"/>"
                  "<LogoData isOn=\"" + toBase64Value(true) + "\"/>"
                  "<Details m_LineWidth=\"" + toBase64Value(7) + "\"/>"
                  "<Transformation m_scale=\"" + toBase64Value(2.0) + "\"/></ObjectData>";
    ZShapeData layer;
    QString error;
    ASSERT_TRUE(layer.readDocument(xml.toUtf8(), &error)) << error.toStdString();
    const ZSymbolData& symbols = *layer.m_symbolData;
    // The counts end up as the number of entries read, 2 and 1, not the 5 and 3 claimed, so they
    // match the lists.
    EXPECT_EQ(symbols.numberOfUniqueValues, 2u);
    EXPECT_EQ(symbols.uniqueValues, (QVector<QString>{"a", "b"}));
    // Entries without colour or flag attributes become white and plotted.
    EXPECT_EQ(symbols.uniqueColors, (QVector<QColor>{Qt::white, Qt::white}));
    EXPECT_EQ(symbols.uniquePlotFlags, (QVector<int>{1, 1}));
    EXPECT_EQ(symbols.numberOfClasses, 1u);
    EXPECT_EQ(symbols.classValues, QVector<QString>{"1"});
    // Taking entries by the claimed count would have used up these three elements as missing
    // values or classes.
    EXPECT_TRUE(layer.m_LogoData.isOn);
    EXPECT_EQ(layer.m_LineWidth, 7);
    EXPECT_EQ(layer.m_pTransformation->m_scale, 2.0);
    // The document gives no description, and the layer then reads "Unknown".
    EXPECT_EQ(layer.m_qsDescription, "Unknown");
}
