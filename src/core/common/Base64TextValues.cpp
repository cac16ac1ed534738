// The stored form of texts and text lists, apart from the codec of the other value types so that
// a reader of project files needs nothing of the model's types to read a stored name.
#include "common/Base64ValueBytes.h"
#include "common/Base64ValueCodec.h"

using namespace base64bytes;

QString toBase64Value(const QString& value)
{
    return base64Text(streamBytes(value));
}

QString fromBase64Value(const QString& text, const QString& defaultValue)
{
    return decode(text, defaultValue);
}

QString toBase64Value(const QStringList& value)
{
    return base64Text(streamBytes(value));
}

QStringList fromBase64Value(const QString& text)
{
    return valueFromBytes(decodedBytes(text), QStringList());
}
