// The stored form of texts and text lists, apart from the codec of the other value types so that
// a reader of project files needs nothing of the model's types to read a stored name.
#include "core/values/Base64ValueBytes.h"
#include "core/values/Base64ValueCodec.h"
#include "core/values/XDataStream.h"

#include <QVarLengthArray>
#include <QtEndian>

#include <memory>

using namespace base64bytes;

// The text's stream bytes as the data stream writes them (its length in bytes, all ones for a
// null text, then its UTF-16 units, all big-endian), made without a stream.
QString toBase64Value(const QString& value)
{
    const int units = value.size();
    QVarLengthArray<char, 260> bytes(4 + 2 * units);
    qToBigEndian(value.isNull() ? quint32(0xffffffffu) : quint32(2 * units), bytes.data());
    qToBigEndian<quint16>(reinterpret_cast<const quint16*>(value.utf16()), units, bytes.data() + 4);
    return base64Text(bytes.constData(), bytes.size());
}

QString fromBase64Value(const QString& text, const QString& defaultValue)
{
    return fromBase64Value(QStringView(text), defaultValue);
}

QString fromBase64Value(QStringView text, const QString& defaultValue)
{
    if (text.isEmpty())
        return defaultValue;
    // Most stored texts are null or a few characters: their bytes fit on the stack.
    constexpr int kShortText = 256;
    unsigned char shortBytes[kShortText];
    std::unique_ptr<unsigned char[]> longBytes;
    const int room = text.size() * 3 / 4 + 3;
    unsigned char* bytes = shortBytes;
    if (room > kShortText) {
        longBytes.reset(new unsigned char[size_t(room)]);
        bytes = longBytes.get();
    }
    const int size = decodeInto(text, bytes, room);
    // Without a whole length the stream reads the length 0: an empty text.
    if (size < 4)
        return QLatin1String("");
    QString value;
    XDataStream stream(reinterpret_cast<const char*>(bytes), size);
    stream >> value;
    return value;
}

QString toBase64Value(const QStringList& value)
{
    return base64Text(streamBytes(value));
}

QStringList fromBase64Value(const QString& text)
{
    return valueFromBytes(decodedBytes(text), QStringList());
}
