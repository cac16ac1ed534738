#include "shapes/ZSymbolData.h"

#include "values/Base64ValueCodec.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

constexpr int kSchemeSize = 16;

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

QString text(const QXmlStreamAttributes& a, const char* name)
{
    return a.value(QLatin1String(name)).toString();
}

}  // namespace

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

QStringList ZSymbolData::schemeNames()
{
    return {"Desert Sand", "Lavender", "Olive", "Red Rose", "Summer Flower", "Pastels", "Minerals"};
}

QColor ZSymbolData::schemeColor(int position) const
{
    if (ColorSchemeComboBoxIndex < 0 || ColorSchemeComboBoxIndex > 6)
        return Qt::white;
    const int entry = ((position % kSchemeSize) + kSchemeSize) % kSchemeSize;
    return QColor(kSchemes[ColorSchemeComboBoxIndex][entry]);
}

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
    writer.writeAttribute("showType", toBase64Value(showType));
    writer.writeAttribute("ValueFieldComboBoxIndex", toBase64Value(ValueFieldComboBoxIndex));
    writer.writeAttribute("numberOfUniqueValues", toBase64Value(unsigned(uniqueValues.size())));
    writer.writeAttribute("ColorSchemeComboBoxIndex", toBase64Value(ColorSchemeComboBoxIndex));
    writer.writeAttribute("numberOfClasses", toBase64Value(unsigned(classValues.size())));
    writer.writeAttribute("ValueComboBoxIndex", toBase64Value(ValueComboBoxIndex));
    writer.writeAttribute("NormalizationComboBoxIndex", toBase64Value(NormalizationComboBoxIndex));
    writer.writeAttribute("ColorRampComboBoxIndex", toBase64Value(ColorRampComboBoxIndex));
    writer.writeAttribute("ValueComboBoxString", ValueComboBoxString);
    writer.writeAttribute("NormalizationComboBoxString", NormalizationComboBoxString);
    writer.writeAttribute("m_min", toBase64Value(m_min));
    writer.writeAttribute("m_max", toBase64Value(m_max));
    writer.writeAttribute("defaultMin", toBase64Value(defaultMin));
    writer.writeAttribute("defaultMax", toBase64Value(defaultMax));
    writer.writeAttribute("useLog", toBase64Value(useLog));
    writer.writeAttribute("singleSymbolLabel", singleSymbolLabel);
    writer.writeAttribute("SingleSymbolPlotFlag", toBase64Value(SingleSymbolPlotFlag));
    writer.writeEndElement();

    auto writeEntries = [&writer](const char* element, const QVector<QString>& values,
                                  const QVector<QColor>& colors, const QVector<int>& flags) {
        for (int i = 0; i < values.size(); ++i) {
            writer.writeStartElement(element);
            writer.writeAttribute("Value", values[i]);
            writer.writeAttribute("Color", toBase64Value(colors.value(i, Qt::white)));
            writer.writeAttribute("PlotFlag", toBase64Value(flags.value(i, 1)));
            writer.writeEndElement();
        }
    };
    writeEntries("UniqueValue", uniqueValues, uniqueColors, uniquePlotFlags);
    writeEntries("Class", classValues, classColors, classPlotFlags);
}

void ZSymbolData::readXML(QXmlStreamReader& reader, bool readNext)
{
    if (readNext)
        reader.readNextStartElement();
    const QXmlStreamAttributes a = reader.attributes();
    showType = fromBase64Value(text(a, "showType"), 0);
    ValueFieldComboBoxIndex = fromBase64Value(text(a, "ValueFieldComboBoxIndex"), 0);
    ColorSchemeComboBoxIndex = fromBase64Value(text(a, "ColorSchemeComboBoxIndex"), 0);
    ValueComboBoxIndex = fromBase64Value(text(a, "ValueComboBoxIndex"), 0);
    NormalizationComboBoxIndex = fromBase64Value(text(a, "NormalizationComboBoxIndex"), 0);
    ColorRampComboBoxIndex = fromBase64Value(text(a, "ColorRampComboBoxIndex"), 0);
    ValueComboBoxString = text(a, "ValueComboBoxString");
    NormalizationComboBoxString = text(a, "NormalizationComboBoxString");
    m_min = fromBase64Value(text(a, "m_min"), 0.0);
    m_max = fromBase64Value(text(a, "m_max"), 0.0);
    defaultMin = fromBase64Value(text(a, "defaultMin"), 0.0);
    defaultMax = fromBase64Value(text(a, "defaultMax"), 0.0);
    useLog = fromBase64Value(text(a, "useLog"), 0);
    singleSymbolLabel = text(a, "singleSymbolLabel");
    SingleSymbolPlotFlag = fromBase64Value(text(a, "SingleSymbolPlotFlag"), 0);
    reader.skipCurrentElement();

    uniqueValues.clear();
    uniqueColors.clear();
    uniquePlotFlags.clear();
    classValues.clear();
    classColors.clear();
    classPlotFlags.clear();
    numberOfUniqueValues = 0;
    numberOfClasses = 0;
}

bool ZSymbolData::readEntryXML(QXmlStreamReader& reader)
{
    const bool unique = reader.name() == QLatin1String("UniqueValue");
    if (!unique && reader.name() != QLatin1String("Class"))
        return false;
    const QXmlStreamAttributes a = reader.attributes();
    QString value = text(a, "Value");
    const QColor color = fromBase64Value(text(a, "Color"), QColor(Qt::white));
    const int flag = fromBase64Value(text(a, "PlotFlag"), 1);
    reader.skipCurrentElement();
    if (unique) {
        uniqueValues << value;
        uniqueColors << color;
        uniquePlotFlags << flag;
        numberOfUniqueValues = unsigned(uniqueValues.size());
    } else {
        const int range = value.indexOf(QLatin1String(" to "));
        if (range >= 0)
            value.truncate(range);
        classValues << value;
        classColors << color;
        classPlotFlags << flag;
        numberOfClasses = unsigned(classValues.size());
    }
    return true;
}
