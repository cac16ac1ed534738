#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

class QXmlStreamReader;
class QXmlStreamWriter;

// The symbology of a shapefile layer: one symbol for every feature, one colour per distinct value
// of an attribute field, or colour classes of a numeric field. Every unique value and class has a
// plot flag (1 shown, 0 hidden). The class values are the class bounds: n values make n - 1
// classes, class j taking classColors[j] and classPlotFlags[j].
class ZSymbolData
{
public:
    ZSymbolData() = default;
    // The working copy the symbol dialog edits: everything but the single-symbol label, with every
    // unique value and class shown.
    ZSymbolData(const ZSymbolData& other);
    ZSymbolData& operator=(const ZSymbolData&) = delete;
    virtual ~ZSymbolData() = default;

    // "SymbolData" followed by its sibling "UniqueValue" and "Class" elements.
    virtual void writeXML(QXmlStreamWriter& writer);
    // Reads the attributes of "SymbolData" and empties both lists; the entries follow as the
    // document's reader meets them (readEntryXML), so the counts are what was read, never what
    // the attributes claim.
    virtual void readXML(QXmlStreamReader& reader, bool readNext);
    // Appends the "UniqueValue" or "Class" element the reader stands on (a class value "a to b"
    // keeps "a"); false, reading nothing, on an element of another name.
    bool readEntryXML(QXmlStreamReader& reader);

    // One entry per text in order, coloured by the current scheme and shown.
    void setUniqueValues(const QStringList& values);
    // Entry position mod 16 of scheme ColorSchemeComboBoxIndex (white outside the seven schemes).
    QColor schemeColor(int position) const;

    static QStringList schemeNames();

    int showType = 0;  // 0 single symbol, 1 unique values, 2 graduated colours
    int ValueFieldComboBoxIndex = 0;
    int ColorSchemeComboBoxIndex = 0;
    int ValueComboBoxIndex = 0;
    int NormalizationComboBoxIndex = 0;
    int ColorRampComboBoxIndex = 0;
    QString ValueComboBoxString;
    QString NormalizationComboBoxString;
    unsigned int numberOfUniqueValues = 0;
    unsigned int numberOfClasses = 0;
    QString singleSymbolLabel = QStringLiteral("All Objects");
    QVector<QString> uniqueValues;
    QVector<QColor> uniqueColors;
    QVector<int> uniquePlotFlags;
    QVector<QString> classValues;
    QVector<QColor> classColors;
    QVector<int> classPlotFlags;
    int SingleSymbolPlotFlag = 1;
    double m_min = 0;
    double m_max = 0;
    double defaultMin = 0;
    double defaultMax = 0;
    int useLog = 0;
};
