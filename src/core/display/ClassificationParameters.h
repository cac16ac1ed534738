#pragma once

#include <QColor>
#include <QList>
#include <QMultiMap>
#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

// How the values of a map are divided into classes and coloured: the class values in ascending
// order, each with a colour and a plot flag, and the settings from which classify() computes
// them (range, number of classes, linear or logarithmic steps, colour ramp). Every data object
// carries one; contour and property maps draw with it and the class editor edits a copy.
// Entry i of PlotFlags belongs to the i-th entry of ValueColorMap in ascending order.
class ClassificationParameters
{
public:
    // Range values that mean "not chosen yet".
    static constexpr double kUnset = -999999999;

    ClassificationParameters();
    virtual ~ClassificationParameters();
    ClassificationParameters(const ClassificationParameters&) = default;
    ClassificationParameters& operator=(const ClassificationParameters&) = default;

    // Element "ClassificationParameters": every attribute through the value codec. Reading
    // keeps a scalar member whose attribute is missing; the map and the flags are read as
    // stored, and the flags then padded (plotted) or cut to the number of classes.
    bool readXML(QXmlStreamReader& reader, bool advance);
    bool writeXML(QXmlStreamWriter& writer) const;

    // Recomputes ValueColorMap and PlotFlags (all plotted) from minValue, maxValue, nClasses,
    // useLogScale and colorRampNumber.
    void classify();

    // The colour of a ramp at position g (0 first stop, 1 last stop), interpolated between the
    // two stops around g in single precision with the channels truncated; alpha 255. Positions
    // outside 0 to 1 fall back to the first segment.
    static QColor rampColorAt(const QList<QColor>& stops, float g);

    // Inserts a class before any classes of the same value, with its plot flag at the same
    // position; returns that position.
    int insertClass(double value, const QColor& color, bool plotted);
    // Removes the class at position index (in ascending order) and its flag.
    void removeClassAt(int index);

    QString m_DataVersion = QStringLiteral("1.00");
    int minSymbolSize = 2;
    int maxSymbolSize = 4;
    int SymbolShapeID = 7;
    bool useLogScale = false;
    int colorRampNumber = 49;
    int nClasses = 11;
    double minValue = kUnset;
    double maxValue = kUnset;
    int default_nClasses = 11;
    double default_minValue = kUnset;
    double default_maxValue = kUnset;
    double symbolSizes[10] = {2, 4, 6, 8, 16, 24, 32, 40, 48, 64};
    QMultiMap<double, QColor> ValueColorMap;
    QList<bool> PlotFlags;

private:
    double classValue(int j, double lo, double step, bool logMode) const;
    QColor classColor(int j, const QList<QColor>& stops) const;
};
