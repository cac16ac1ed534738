/*
 * Keeps a layer's symbology as parallel lists, one set for unique values and one for classes, and
 * stores it as XML. setUniqueValues fills the unique set with colours from the chosen scheme.
 * writeXML puts the plain settings in one SymbolData element and each entry in an element of its
 * own after it. Reading follows the same order: readXML takes the settings and empties the lists,
 * then the caller passes each following element to readEntryXML, which appends to them. Index i
 * means the same entry in the value, colour and plot flag lists of a set.
 */
#include "core/shapes/ZSymbolData.h"

#include "core/values/SettingTable.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Both the row length of kSchemes and the modulus by which schemeColor wraps a position.
constexpr int kSchemeSize = 16;

// The row is picked by ColorSchemeComboBoxIndex, which is stored with the layer: reordering rows
// would change the colours that saved layers get when their values are next set.
const char* const kSchemes[7][kSchemeSize] = {
    {"#B33300", "#B38C00", "#80B300", "#27B302", "#B30026", "#F34500", "#FF6D34", "#00B333",
     "#B30080", "#34C5FF", "#00AEF3", "#00B38C", "#8D00B3", "#3300B3", "#0026FF", "#0080B3"},
    {"#5B1D98", "#981D98", "#981D5A", "#981D1D", "#1D1D98", "#7B27CE", "#9B56DF", "#985B1D",
     "#1D5A98", "#9ADF56", "#7ACE27", "#98981D", "#1D9898", "#1D985B", "#1D981D", "#5A981D"},
    {"#839F00", "#349F00", "#009F1C", "#009F6B", "#9F6C00", "#B8DF00", "#D8FF20", "#00839F",
     "#9F1C00", "#4720FF", "#2700DF", "#00349F", "#9F0034", "#9F0083", "#6B009F", "#1C009F"},
    {"#990033", "#991A00", "#996600", "#7F9900", "#99007F", "#D90048", "#FF1A66", "#339900",
     "#660099", "#1AFFB3", "#00D991", "#00991A", "#1A0099", "#003399", "#007F99", "#009966"},
    {"#FF8200", "#FFFF00", "#7DFF00", "#00FF02", "#FF0200", "#FFA140", "#FFC180", "#00FF82",
     "#FF007D", "#80BEFF", "#409EFF", "#00FCFF", "#FF00FC", "#8200FF", "#0300FF", "#007DFF"},
    {"#D2D2D2", "#9DC0C0", "#DFC7AA", "#A1D197", "#E2A6A6", "#CBA6CB", "#FEA4A4", "#A8ACD1",
     "#C8D89A", "#F3C4D8", "#E9E15E", "#EEEEEE", "#C0AB79", "#E2E17F", "#B4E1FE", "#E8DDFE"},
    {"#F3898B", "#7BFECD", "#B3B07B", "#49BA85", "#00DBFE", "#847FBA", "#FEA869", "#17BCC4",
     "#DC686D", "#28803C", "#C09B43", "#746FC0", "#9C9C9C", "#EDFEA5", "#00E04D", "#86A9CE"},
};

// One unique value or class, as its element stores it.
struct SymbolEntry {
    QString value;
    QColor color = Qt::white;
    int plotFlag = 1;
};

// Shared by UniqueValue and Class elements. The fallbacks repeat SymbolEntry's own defaults, so an
// entry without a colour or flag reads as white with flag 1.
const SettingTable<SymbolEntry>& entrySettings()
{
    static const SettingTable<SymbolEntry> table{
        SettingTable<SymbolEntry>::Setting::text("Value", &SymbolEntry::value),
        {"Color", &SymbolEntry::color, QColor(Qt::white)},
        {"PlotFlag", &SymbolEntry::plotFlag, 1},
    };
    return table;
}

// The counts are those of the entries written after the element; reading takes them from the
// entries read.
unsigned int uniqueValueCount(const ZSymbolData& symbols)
{
    return unsigned(symbols.uniqueValues.size());
}

unsigned int classCount(const ZSymbolData& symbols)
{
    return unsigned(symbols.classValues.size());
}

// The stored number is dropped on reading, so a document whose count disagrees with its entries
// still ends up with the count of the entries.
void countFromEntries(ZSymbolData&, unsigned int) {}

// The stored settings, in written order; absent ones read as these fallbacks.
const SettingTable<ZSymbolData>& symbolSettings()
{
    using S = ZSymbolData;
    static const SettingTable<S> table{
        {"showType", &S::showType, 0},
        {"ValueFieldComboBoxIndex", &S::ValueFieldComboBoxIndex, 0},
        {"numberOfUniqueValues", uniqueValueCount, countFromEntries},
        {"ColorSchemeComboBoxIndex", &S::ColorSchemeComboBoxIndex, 0},
        {"numberOfClasses", classCount, countFromEntries},
        {"ValueComboBoxIndex", &S::ValueComboBoxIndex, 0},
        {"NormalizationComboBoxIndex", &S::NormalizationComboBoxIndex, 0},
        {"ColorRampComboBoxIndex", &S::ColorRampComboBoxIndex, 0},
        SettingTable<S>::Setting::text("ValueComboBoxString", &S::ValueComboBoxString),
        SettingTable<S>::Setting::text("NormalizationComboBoxString", &S::NormalizationComboBoxString),
        {"m_min", &S::m_min, 0.0},
        {"m_max", &S::m_max, 0.0},
        {"defaultMin", &S::defaultMin, 0.0},
        {"defaultMax", &S::defaultMax, 0.0},
        {"useLog", &S::useLog, 0},
        SettingTable<S>::Setting::text("singleSymbolLabel", &S::singleSymbolLabel),
        {"SingleSymbolPlotFlag", &S::SingleSymbolPlotFlag, 0},
    };
    return table;
}

}  // namespace

// Not an exact copy: singleSymbolLabel starts empty and every entry's plot flag is 1, whatever the
// source holds. The flag lists still take the source's lengths, which keeps them in step with the
// copied values and colours.
ZSymbolData::ZSymbolData(const ZSymbolData& other)
    : showType(other.showType),
      ValueFieldComboBoxIndex(other.ValueFieldComboBoxIndex),
      ColorSchemeComboBoxIndex(other.ColorSchemeComboBoxIndex),
      ValueComboBoxIndex(other.ValueComboBoxIndex),
      NormalizationComboBoxIndex(other.NormalizationComboBoxIndex),
      ColorRampComboBoxIndex(other.ColorRampComboBoxIndex),
      ValueComboBoxString(other.ValueComboBoxString),
      NormalizationComboBoxString(other.NormalizationComboBoxString),
      numberOfUniqueValues(other.numberOfUniqueValues),
      numberOfClasses(other.numberOfClasses),
      singleSymbolLabel(),
      uniqueValues(other.uniqueValues),
      uniqueColors(other.uniqueColors),
      uniquePlotFlags(other.uniquePlotFlags.size(), 1),
      classValues(other.classValues),
      classColors(other.classColors),
      classPlotFlags(other.classPlotFlags.size(), 1),
      SingleSymbolPlotFlag(other.SingleSymbolPlotFlag),
      m_min(other.m_min),
      m_max(other.m_max),
      defaultMin(other.defaultMin),
      defaultMax(other.defaultMax),
      useLog(other.useLog)
{
}

// One name for each row of kSchemes. A further scheme needs a name here, a row there and a higher
// bound in schemeColor.
QStringList ZSymbolData::schemeNames()
{
    return {"Desert Sand", "Lavender", "Olive", "Red Rose", "Summer Flower", "Pastels", "Minerals"};
}

// White when the scheme index is outside the table, as an index read from a document may be.
QColor ZSymbolData::schemeColor(int position) const
{
    if (ColorSchemeComboBoxIndex < 0 || ColorSchemeComboBoxIndex > 6)
        return Qt::white;
    // The second modulo brings negative positions into range, since % keeps the sign in C++: -1
    // gives -1, then 15, then 15, while 17 gives 17 % 16 = 1, then 17, then 1.
    const int entry = ((position % kSchemeSize) + kSchemeSize) % kSchemeSize;
    return QColor(kSchemes[ColorSchemeComboBoxIndex][entry]);
}

// Replaces the whole unique set, earlier colours and flags included. Colours come from the scheme
// selected at the time of the call, so the index has to be set first; the 17th value gets the
// first colour again. Duplicates are kept as separate entries.
void ZSymbolData::setUniqueValues(const QStringList& values)
{
    uniqueValues.clear();
    uniqueColors.clear();
    uniquePlotFlags.clear();
    for (int i = 0; i < values.size(); ++i) {
        uniqueValues << values[i];
        uniqueColors << schemeColor(i);
        uniquePlotFlags << 1;
    }
    numberOfUniqueValues = unsigned(values.size());
}

void ZSymbolData::writeXML(QXmlStreamWriter& writer)
{
    writer.writeStartElement("SymbolData");
    symbolSettings().write(writer, *this);
    writer.writeEndElement();

    // The value list decides how many entries are written; a shorter colour or flag list is filled
    // up with white and 1 instead of being read past its end.
    auto writeEntries = [&writer](const char* element, const QVector<QString>& values,
                                  const QVector<QColor>& colors, const QVector<int>& flags) {
        for (int i = 0; i < values.size(); ++i) {
            writer.writeStartElement(element);
            entrySettings().write(writer, {values[i], colors.value(i, Qt::white), flags.value(i, 1)});
            writer.writeEndElement();
        }
    };
    // Written after SymbolData is closed, as its siblings and not its children, because readXML
    // skips whatever is inside that element.
    writeEntries("UniqueValue", uniqueValues, uniqueColors, uniquePlotFlags);
    writeEntries("Class", classValues, classColors, classPlotFlags);
}

void ZSymbolData::readXML(QXmlStreamReader& reader, bool readNext)
{
    symbolSettings().read(RecordXml::startReading(reader, readNext), *this);
    // Moves to the element's end, so that the caller's next read finds the first entry element.
    reader.skipCurrentElement();

    // Starts both sets afresh, so reading into an object already in use does not add to its old
    // entries. Calling this after readEntryXML would lose the entries read.
    uniqueValues.clear();
    uniqueColors.clear();
    uniquePlotFlags.clear();
    classValues.clear();
    classColors.clear();
    classPlotFlags.clear();
    numberOfUniqueValues = 0;
    numberOfClasses = 0;
}

// Returns false for any other element without moving the reader, so the caller can still handle
// that element itself. On true the element has been consumed to its end.
bool ZSymbolData::readEntryXML(QXmlStreamReader& reader)
{
    const bool unique = reader.name() == QLatin1String("UniqueValue");
    if (!unique && reader.name() != QLatin1String("Class"))
        return false;
    SymbolEntry entry;
    // Has to come before the skip, which leaves the reader on the end tag, where there are no
    // attributes.
    entrySettings().read(reader.attributes(), entry);
    reader.skipCurrentElement();
    if (unique) {
        uniqueValues << entry.value;
        uniqueColors << entry.color;
        uniquePlotFlags << entry.plotFlag;
        numberOfUniqueValues = unsigned(uniqueValues.size());
    } else {
        // A class value may be stored as a range, of which the lower part alone is kept: "2.5 to
        // 7" has " to " at index 3 and becomes "2.5". A value without it stays whole. Unique
        // values are not cut, as the text may belong to them.
        const int range = entry.value.indexOf(QLatin1String(" to "));
        if (range >= 0)
            entry.value.truncate(range);
        classValues << entry.value;
        classColors << entry.color;
        classPlotFlags << entry.plotFlag;
        numberOfClasses = unsigned(classValues.size());
    }
    return true;
}
