/*
 * Computes class values and colours from the range, class count and ramp, and stores them with the
 * settings as XML. classify() builds the classes and flags anew; insertClass and removeClassAt
 * edit them in step without changing nClasses, so a later classify() discards those edits. Flags
 * and classes are paired by position alone, so a change to one has to be matched in the other.
 */
#include "core/display/ClassificationParameters.h"

#include "core/values/SettingTable.h"
#include "core/display/ColorRamps.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace {

// The stored settings, in written order; an absent scalar keeps its member, absent classes read
// as none.
const SettingTable<ClassificationParameters>& classificationSettings()
{
    using C = ClassificationParameters;
    // The names are those of the stored attributes, so renaming one leaves the value in existing
    // data unread. symbolSizes is not listed and is therefore neither written nor read.
    static const SettingTable<C> table{
        {"m_DataVersion", &C::m_DataVersion},
        {"minSymbolSize", &C::minSymbolSize},
        {"maxSymbolSize", &C::maxSymbolSize},
        {"SymbolShapeID", &C::SymbolShapeID},
        {"useLogScale", &C::useLogScale},
        {"colorRampNumber", &C::colorRampNumber},
        {"nClasses", &C::nClasses},
        {"minValue", &C::minValue},
        {"maxValue", &C::maxValue},
        {"default_nClasses", &C::default_nClasses},
        {"default_minValue", &C::default_minValue},
        {"default_maxValue", &C::default_maxValue},
        {"ValueColorMap", &C::ValueColorMap, QMap<double, QColor>()},
        {"PlotFlags", &C::PlotFlags, QList<bool>()},
    };
    return table;
}

int truncatedChannel(int from, int to, float t)
{
    return static_cast<int>(static_cast<float>(from) + static_cast<float>(to - from) * t);
}

}  // namespace

ClassificationParameters::ClassificationParameters()
{
    for (int i = 0; i < nClasses; ++i)
        PlotFlags.append(true);
}

ClassificationParameters::~ClassificationParameters() = default;

bool ClassificationParameters::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement("ClassificationParameters");
    classificationSettings().write(writer, *this);
    writer.writeEndElement();
    return true;
}

bool ClassificationParameters::readXML(QXmlStreamReader& reader, bool advance)
{
    classificationSettings().read(RecordXml::startReading(reader, advance), *this);
    // Drawing indexes the flags by class; a stored pair of other lengths would read past them.
    while (PlotFlags.size() < ValueColorMap.size())
        PlotFlags.append(true);
    while (PlotFlags.size() > ValueColorMap.size())
        PlotFlags.removeLast();
    reader.skipCurrentElement();
    return true;
}

void ClassificationParameters::classify()
{
    ValueColorMap.clear();
    PlotFlags.clear();
    const QList<QColor> stops = getColorRamp(colorRampNumber);
    // A logarithm needs both limits above 0; otherwise the steps are linear even with useLogScale
    // set.
    const bool logMode = useLogScale && minValue > 0 && maxValue > 0;
    const double lo = logMode ? std::log10(minValue) : minValue;
    const double hi = logMode ? std::log10(maxValue) : maxValue;
    // Classes are one more than steps: 0 to 100 with 11 classes steps by 10, and 1 to 10000 on the
    // log scale with 5 classes gives 1, 10, 100, 1000 and 10000. A single class gets step 0
    // instead of a division by zero.
    const double step = nClasses >= 2 ? (hi - lo) / (nClasses - 1) : 0;
    for (int j = 0; j < nClasses; ++j) {
        ValueColorMap.insert(classValue(j, lo, step, logMode), classColor(j, stops));
        PlotFlags.insert(j, true);
    }
}

double ClassificationParameters::classValue(int j, double lo, double step, bool logMode) const
{
    // Both ends return the limits themselves, free of rounding from log10 and pow. The last class
    // is tested first, so a single class takes maxValue.
    if (j == nClasses - 1)
        return maxValue;
    if (j == 0)
        return minValue;
    const double v = lo + j * step;
    return logMode ? std::pow(10.0, v) : v;
}

QColor ClassificationParameters::classColor(int j, const QList<QColor>& stops) const
{
    if (nClasses <= 2)
        return stops.first();
    if (j == nClasses - 1)
        return stops.last();
    // Positions run from 0 to 1 over all classes but the last: with 11 classes, class 9 is at 9 /
    // 9. The early return for two classes or fewer keeps the divisor at 1 or more.
    return rampColorAt(stops, static_cast<float>(j) / static_cast<float>(nClasses - 2));
}

QColor ClassificationParameters::rampColorAt(const QList<QColor>& stops, float g)
{
    const int s = stops.size();
    if (s < 2)
        return s == 1 ? stops.first() : QColor(255, 255, 255);
    const float f = 1.0f / static_cast<float>(s - 1);
    float l = 0;
    float h = f;
    int i = 0;
    for (; i < s - 1; ++i) {
        // Three stops make segments of 0.5, so g = 0.75 lands in the second one with t = 0.5. A
        // position on a shared stop belongs to the lower segment, with t = 1.
        if (l <= g && g <= h)
            break;
        l = h;
        h += f;
    }
    if (i == s - 1)
        i = 0;
    const float t = (g - l) / (h - l);
    const QColor& a = stops.at(i);
    const QColor& b = stops.at(i + 1);
    return QColor(truncatedChannel(a.red(), b.red(), t), truncatedChannel(a.green(), b.green(), t),
                  truncatedChannel(a.blue(), b.blue(), t), 255);
}

int ClassificationParameters::insertClass(double value, const QColor& color, bool plotted)
{
    const auto it = ValueColorMap.insert(value, color);
    const int index = static_cast<int>(std::distance(ValueColorMap.begin(), it));
    PlotFlags.insert(index, plotted);
    return index;
}

void ClassificationParameters::removeClassAt(int index)
{
    if (index < 0 || index >= ValueColorMap.size())
        return;
    ValueColorMap.erase(std::next(ValueColorMap.begin(), index));
    // The flag list is checked separately, since both lists are public and may differ in length.
    if (index < PlotFlags.size())
        PlotFlags.removeAt(index);
}
