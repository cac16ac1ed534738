#include "app/XEnum.h"

#include <QMetaEnum>

namespace {
QMetaEnum modelDataTypeEnum()
{
    const QMetaObject& meta = XEnum::staticMetaObject;
    return meta.enumerator(meta.indexOfEnumerator("ModelDataType"));
}
}  // namespace

int XEnum::modelDataTypeFromKey(const QString& key)
{
    // The meta data would also take a key qualified with the class name.
    if (key.isEmpty() || key.contains(QLatin1Char(':')))
        return -1;
    bool found = false;
    const int value = modelDataTypeEnum().keyToValue(key.toUtf8().constData(), &found);
    return found ? value : -1;
}

QString modelDataTypeName(int type)
{
    return QString::fromLatin1(modelDataTypeEnum().valueToKey(type));
}
