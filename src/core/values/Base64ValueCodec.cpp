#include "core/values/Base64ValueCodec.h"

#include "core/values/BoundedInflate.h"
#include "core/values/StatusNoteXml.h"
#include "core/values/ValueTypeStreams.h"
#include "core/values/Base64ValueBytes.h"
#include "core/values/Utf8XmlDocument.h"
#include "core/values/XDataStream.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstring>

using namespace base64bytes;

// Encoder and decoder of one value type; the parameter is passed as declared in the header.
#define GV_BASE64_VALUE_MEMBERS(Type, Param)                                \
    QString toBase64Value(Param value) { return base64Text(streamBytes(value)); } \
    Type fromBase64Value(const QString& text, Param defaultValue)           \
    {                                                                       \
        return decode(text, defaultValue);                                  \
    }

// Commas would split the macro arguments.
using PairList = QList<QPair<double, double>>;
using IntIntMap = QMap<int, int>;
using IntDoubleListMap = QMap<int, QList<double>>;
using StringIntMap = QMap<QString, int>;
using StringStringMap = QMap<QString, QString>;
using StringDoubleListMap = QMap<QString, QList<double>>;
using StringPairListMap = QMap<QString, QList<QPair<double, double>>>;
using StringBytesMap = QMap<QString, QByteArray>;
using HruSettingMap = QMap<QString, HRUVariableSetting>;
using BaseMapMap = QMap<QString, OSMData>;
using ColourMap = QMap<double, QColor>;

// The numbers and flags are written and read as the data stream writes and reads their bytes
// (big-endian, a float as a double), without a stream: a settings document holds dozens of
// numbers, and a stream on a buffer cost each several times its text.
#define GV_BASE64_NUMBER_MEMBERS(Type)                                   \
    Type fromBase64Value(const QString& text, Type defaultValue)         \
    {                                                                    \
        return fromBase64Value(QStringView(text), defaultValue);         \
    }

GV_BASE64_NUMBER_MEMBERS(int)
GV_BASE64_NUMBER_MEMBERS(unsigned int)
GV_BASE64_NUMBER_MEMBERS(float)
GV_BASE64_NUMBER_MEMBERS(double)

#undef GV_BASE64_NUMBER_MEMBERS

QString toBase64Value(int value)
{
    return numberText(quint32(value));
}

QString toBase64Value(unsigned int value)
{
    return numberText(quint32(value));
}

QString toBase64Value(double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return numberText(bits);
}

QString toBase64Value(float value)
{
    return toBase64Value(double(value));
}

int fromBase64Value(QStringView text, int defaultValue)
{
    return text.isEmpty() ? defaultValue : numberOfText<qint32>(text);
}

unsigned int fromBase64Value(QStringView text, unsigned int defaultValue)
{
    return text.isEmpty() ? defaultValue : numberOfText<quint32>(text);
}

double fromBase64Value(QStringView text, double defaultValue)
{
    if (text.isEmpty())
        return defaultValue;
    const quint64 bits = numberOfText<quint64>(text);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

float fromBase64Value(QStringView text, float defaultValue)
{
    return text.isEmpty() ? defaultValue : float(fromBase64Value(text, 0.0));
}

// A flag has two texts, each made once: a settings document writes dozens of flags.
QString toBase64Value(bool value)
{
    static const QString texts[2] = {base64Text(streamBytes(false)), base64Text(streamBytes(true))};
    return texts[value ? 1 : 0];
}

bool fromBase64Value(const QString& text, bool defaultValue)
{
    return fromBase64Value(QStringView(text), defaultValue);
}

bool fromBase64Value(QStringView text, bool defaultValue)
{
    return text.isEmpty() ? defaultValue : numberOfText<qint8>(text) != 0;
}

GV_BASE64_VALUE_MEMBERS(QColor, const QColor&)
QDateTime fromBase64Value(const QString& text, const QDateTime& defaultValue)
{
    return decode(text, defaultValue);
}

// A local or universal date and time as the data stream writes it (its Julian day, the
// milliseconds of its day, all ones for none, and the kind of its time), without a stream: a
// package's settings hold three. One with an offset or a zone, which the stream writes after
// that kind, is left to the stream.
QString toBase64Value(const QDateTime& value)
{
    const Qt::TimeSpec spec = value.timeSpec();
    if (spec != Qt::LocalTime && spec != Qt::UTC)
        return base64Text(streamBytes(value));
    const QTime time = value.time();
    char bytes[8 + 4 + 1];
    qToBigEndian(qint64(value.date().toJulianDay()), bytes);
    qToBigEndian(time.isValid() ? quint32(time.msecsSinceStartOfDay()) : quint32(0xffffffffu), bytes + 8);
    bytes[12] = char(qint8(spec));
    return base64Text(bytes, int(sizeof bytes));
}

GV_BASE64_VALUE_MEMBERS(QImage, const QImage&)
GV_BASE64_VALUE_MEMBERS(QList<int>, const QList<int>&)
GV_BASE64_VALUE_MEMBERS(QList<double>, const QList<double>&)
GV_BASE64_VALUE_MEMBERS(PairList, const PairList&)
GV_BASE64_VALUE_MEMBERS(QList<bool>, const QList<bool>&)
GV_BASE64_VALUE_MEMBERS(QList<ZPoint2D>, const QList<ZPoint2D>&)
GV_BASE64_VALUE_MEMBERS(QList<FlowVector>, const QList<FlowVector>&)
GV_BASE64_VALUE_MEMBERS(IntIntMap, const IntIntMap&)
GV_BASE64_VALUE_MEMBERS(IntDoubleListMap, const IntDoubleListMap&)
GV_BASE64_VALUE_MEMBERS(StringIntMap, const StringIntMap&)
GV_BASE64_VALUE_MEMBERS(StringStringMap, const StringStringMap&)
GV_BASE64_VALUE_MEMBERS(StringDoubleListMap, const StringDoubleListMap&)
GV_BASE64_VALUE_MEMBERS(StringPairListMap, const StringPairListMap&)
GV_BASE64_VALUE_MEMBERS(StringBytesMap, const StringBytesMap&)
GV_BASE64_VALUE_MEMBERS(HruSettingMap, const HruSettingMap&)
GV_BASE64_VALUE_MEMBERS(BaseMapMap, const BaseMapMap&)
GV_BASE64_VALUE_MEMBERS(ColourMap, const ColourMap&)
GV_BASE64_VALUE_MEMBERS(ZPoint2D, const ZPoint2D&)
GV_BASE64_VALUE_MEMBERS(ZPoint3D, const ZPoint3D&)
GV_BASE64_VALUE_MEMBERS(ZComplexPolygon2D, const ZComplexPolygon2D&)

#undef GV_BASE64_VALUE_MEMBERS

ZCell3D fromBase64Value(const QString& text, const ZCell3D& defaultValue)
{
    return decode(text, defaultValue);
}

namespace {

// The notes' element alone, as a writer on a byte array writes it without a document.
QString statusNotesText(const QMap<int, StatusNote>& value)
{
    Utf8XmlDocument element;
    writeStatusNotesXML(element.writer(), value);
    return base64Text(element.writtenBytes());
}

}  // namespace

// Nearly every package's settings hold no notes: the text of none is made once.
QString toBase64Value(const QMap<int, StatusNote>& value)
{
    if (value.isEmpty()) {
        static const QString none = statusNotesText(value);
        return none;
    }
    return statusNotesText(value);
}

QMap<int, StatusNote> fromBase64Value(const QString& text, const QMap<int, StatusNote>& defaultValue)
{
    if (text.isEmpty())
        return defaultValue;
    QMap<int, StatusNote> notes;
    QXmlStreamReader reader(decodedBytes(text));
    readStatusNotesXML(reader, notes);
    return notes;
}

QString toBase64ValueCompressed(const QList<double>& value)
{
    return base64Text(qCompress(streamBytes(value)));
}

namespace {

// A compressed list of a document (contour coordinates and values) inflates to no more than this:
// 32 million values.
constexpr quint64 kMostCompressedListBytes = 256u << 20;

}  // namespace

QList<double> fromBase64ValueCompressed(const QString& text, const QList<double>& defaultValue)
{
    if (text.isEmpty())
        return defaultValue;
    const QByteArray compressed = decodedBytes(text);
    const QByteArray bytes =
        BoundedInflate::inflate(reinterpret_cast<const unsigned char*>(compressed.constData()), compressed.size(),
                                kMostCompressedListBytes)
            .bytes;
    if (bytes.isEmpty())
        return QList<double>();
    return valueFromBytes(bytes, defaultValue);
}
