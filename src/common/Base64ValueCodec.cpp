/*
 * Turns values into Base64 text and back so that binary data can be kept where only text fits.
 * Writing goes value, XDataStream, bytes, text; reading runs the same path backwards and falls
 * back on the caller's default when the text is empty. The overloads differ only in type, which
 * the argument or the default selects, so a value must be read with the type it was written with:
 * the text carries no type mark of this codec. Status notes use XML in place of the stream, and
 * the compressed pair adds a zlib step.
 */
#include "common/Base64ValueCodec.h"

#include "common/StatusNoteXml.h"
#include "common/ValueTypeStreams.h"
#include "common/XDataStream.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Works for a type that has a << operator for XDataStream; the matching >> must read the same
// fields in the same order, or stored text no longer decodes.
template <typename T>
QByteArray streamBytes(const T& value)
{
    // The inner block ends the stream's life before the bytes are returned, so nothing still
    // points at the local array.
    QByteArray bytes;
    {
        XDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << value;
    }
    return bytes;
}

// Base64 is pure ASCII, so Latin-1 loses nothing. Three bytes become four characters with padding
// at the end: 4 bytes give 8 characters ending in "==".
QString base64Text(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// Qt's default decoding skips characters outside the Base64 alphabet and reports no error, so
// damaged text yields different or fewer bytes instead of a failure.
QByteArray decodedBytes(const QString& text)
{
    return QByteArray::fromBase64(text.toUtf8());
}

// The result is a by-value copy of the default that the stream reads into, so the caller's default
// is never changed. The stream status is not passed on, so a caller cannot tell a failed read from
// a good one.
template <typename T>
T valueFromBytes(const QByteArray& bytes, T result)
{
    XDataStream stream(bytes);
    stream >> result;
    return result;
}

// Only empty text selects the default. Text that is present but damaged still goes through the
// stream.
template <typename T>
T decode(const QString& text, const T& defaultValue)
{
    if (text.isEmpty())
        return defaultValue;
    return valueFromBytes(decodedBytes(text), defaultValue);
}

}  // namespace

// A 64-bit integer matches none of the numeric overloads exactly and makes the call ambiguous, so
// convert it to the intended type first.
QString toBase64Value(int value)
{
    return base64Text(streamBytes(value));
}

// The type of the default picks the decoder: 0 reads an int, 0u an unsigned int and 0.0 a double.
int fromBase64Value(const QString& text, int defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(unsigned int value)
{
    return base64Text(streamBytes(value));
}

unsigned int fromBase64Value(const QString& text, unsigned int defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(float value)
{
    return base64Text(streamBytes(value));
}

// A plain literal such as 0.5 is a double and selects the other overload; write 0.5f to read a
// float.
float fromBase64Value(const QString& text, float defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(double value)
{
    return base64Text(streamBytes(value));
}

double fromBase64Value(const QString& text, double defaultValue)
{
    return decode(text, defaultValue);
}

// A string literal passed to toBase64Value lands here, since C++ prefers pointer to bool over
// building a QString. Wrap literals in QString to store text.
QString toBase64Value(bool value)
{
    return base64Text(streamBytes(value));
}

bool fromBase64Value(const QString& text, bool defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(const QString& value)
{
    return base64Text(streamBytes(value));
}

// The default must be a QString too: a bare literal would select the bool overload. Stored empty
// strings and absent text are told apart only if the stream writes bytes for an empty string.
QString fromBase64Value(const QString& text, const QString& defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(const QColor& value)
{
    return base64Text(streamBytes(value));
}

QColor fromBase64Value(const QString& text, const QColor& defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(const QDateTime& value)
{
    return base64Text(streamBytes(value));
}

QDateTime fromBase64Value(const QString& text, const QDateTime& defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(const QImage& value)
{
    return base64Text(streamBytes(value));
}

QImage fromBase64Value(const QString& text, const QImage& defaultValue)
{
    return decode(text, defaultValue);
}

// A list is encoded as one value, so a single element cannot be changed in the text without
// decoding the whole list.
QString toBase64Value(const QList<int>& value)
{
    return base64Text(streamBytes(value));
}

// Spell out the list type for an empty default, as in QList<int>(); a bare {} does not say which
// overload is meant.
QList<int> fromBase64Value(const QString& text, const QList<int>& defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(const QList<double>& value)
{
    return base64Text(streamBytes(value));
}

QList<double> fromBase64Value(const QString& text, const QList<double>& defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(const QList<QPair<double, double>>& value)
{
    return base64Text(streamBytes(value));
}

QList<QPair<double, double>> fromBase64Value(const QString& text, const QList<QPair<double, double>>& defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(const QList<bool>& value)
{
    return base64Text(streamBytes(value));
}

QList<bool> fromBase64Value(const QString& text, const QList<bool>& defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(const QList<ZPoint2D>& value)
{
    return base64Text(streamBytes(value));
}

QList<ZPoint2D> fromBase64Value(const QString& text, const QList<ZPoint2D>& defaultValue)
{
    return decode(text, defaultValue);
}

// The element type's own stream operators define the stored layout here, so changing the fields
// they write affects text saved earlier.
QString toBase64Value(const QList<FlowVector>& value)
{
    return base64Text(streamBytes(value));
}

QList<FlowVector> fromBase64Value(const QString& text, const QList<FlowVector>& defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(const QList<ZModflowSFR2Cell>& value)
{
    return base64Text(streamBytes(value));
}

QList<ZModflowSFR2Cell> fromBase64Value(const QString& text, const QList<ZModflowSFR2Cell>& defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(const QList<ZModflowSFR2Segment>& value)
{
    return base64Text(streamBytes(value));
}

QList<ZModflowSFR2Segment> fromBase64Value(const QString& text, const QList<ZModflowSFR2Segment>& defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(const QMap<int, int>& value)
{
    return base64Text(streamBytes(value));
}

QMap<int, int> fromBase64Value(const QString& text, const QMap<int, int>& defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(const QMap<int, QList<double>>& value)
{
    return base64Text(streamBytes(value));
}

QMap<int, QList<double>> fromBase64Value(const QString& text, const QMap<int, QList<double>>& defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(const QMap<QString, int>& value)
{
    return base64Text(streamBytes(value));
}

QMap<QString, int> fromBase64Value(const QString& text, const QMap<QString, int>& defaultValue)
{
    return decode(text, defaultValue);
}

// Maps come back sorted by key, because QMap keeps no insertion order.
QString toBase64Value(const QMap<QString, QString>& value)
{
    return base64Text(streamBytes(value));
}

QMap<QString, QString> fromBase64Value(const QString& text, const QMap<QString, QString>& defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(const QMap<QString, QList<double>>& value)
{
    return base64Text(streamBytes(value));
}

QMap<QString, QList<double>> fromBase64Value(const QString& text, const QMap<QString, QList<double>>& defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(const QMap<QString, QList<QPair<double, double>>>& value)
{
    return base64Text(streamBytes(value));
}

QMap<QString, QList<QPair<double, double>>> fromBase64Value(const QString& text, const QMap<QString, QList<QPair<double, double>>>& defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(const QMap<QString, QByteArray>& value)
{
    return base64Text(streamBytes(value));
}

QMap<QString, QByteArray> fromBase64Value(const QString& text, const QMap<QString, QByteArray>& defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(const QMap<QString, HRUVariableSetting>& value)
{
    return base64Text(streamBytes(value));
}

QMap<QString, HRUVariableSetting> fromBase64Value(const QString& text, const QMap<QString, HRUVariableSetting>& defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(const QMap<QString, OSMData>& value)
{
    return base64Text(streamBytes(value));
}

QMap<QString, OSMData> fromBase64Value(const QString& text, const QMap<QString, OSMData>& defaultValue)
{
    return decode(text, defaultValue);
}

// Keys are doubles and are matched by exact value, so look up a decoded entry with the same double
// that was stored.
QString toBase64Value(const QMap<double, QColor>& value)
{
    return base64Text(streamBytes(value));
}

QMap<double, QColor> fromBase64Value(const QString& text, const QMap<double, QColor>& defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(const ZPoint2D& value)
{
    return base64Text(streamBytes(value));
}

ZPoint2D fromBase64Value(const QString& text, const ZPoint2D& defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(const ZPoint3D& value)
{
    return base64Text(streamBytes(value));
}

ZPoint3D fromBase64Value(const QString& text, const ZPoint3D& defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(const ZComplexPolygon2D& value)
{
    return base64Text(streamBytes(value));
}

ZComplexPolygon2D fromBase64Value(const QString& text, const ZComplexPolygon2D& defaultValue)
{
    return decode(text, defaultValue);
}

ZCell3D fromBase64Value(const QString& text, const ZCell3D& defaultValue)
{
    return decode(text, defaultValue);
}

// QStringList has its own pair because its reader takes no default.
QString toBase64Value(const QStringList& value)
{
    return base64Text(streamBytes(value));
}

// The only reader with a single argument, so fromBase64Value(text) always means a string list.
// Empty text is not caught beforehand: the stream then reads from no bytes into an empty list.
QStringList fromBase64Value(const QString& text)
{
    return valueFromBytes(decodedBytes(text), QStringList());
}

// Notes are written as XML into the byte array and only then encoded, so the XML writer and reader
// functions, not XDataStream, fix their format.
QString toBase64Value(const QMap<int, StatusNote>& value)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writeStatusNotesXML(writer, value);
    return base64Text(bytes);
}

QMap<int, StatusNote> fromBase64Value(const QString& text, const QMap<int, StatusNote>& defaultValue)
{
    if (text.isEmpty())
        return defaultValue;
    // Reading starts from an empty map rather than the default, so default notes never mix with
    // stored ones. An XML error is not reported; the notes gathered up to then are returned.
    QMap<int, StatusNote> notes;
    QXmlStreamReader reader(decodedBytes(text));
    readStatusNotesXML(reader, notes);
    return notes;
}

// qCompress puts the uncompressed length in 4 bytes before the zlib data, so this text can be read
// only by fromBase64ValueCompressed, not by the plain list reader. Very short lists may grow
// instead of shrink.
QString toBase64ValueCompressed(const QList<double>& value)
{
    return base64Text(qCompress(streamBytes(value)));
}

QList<double> fromBase64ValueCompressed(const QString& text, const QList<double>& defaultValue)
{
    if (text.isEmpty())
        return defaultValue;
    // qUncompress returns an empty array when the data is corrupt. That gives an empty list,
    // whereas empty text gives the default, so the two cases stay distinct for the caller.
    const QByteArray bytes = qUncompress(decodedBytes(text));
    if (bytes.isEmpty())
        return QList<double>();
    return valueFromBytes(bytes, defaultValue);
}
