#include "core/app/XEnum.h"

#include <QHash>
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

// The names are looked up once: the meta data finds a value's key by a search over all of them,
// and array keys are compared with these names cell by cell.
QString modelDataTypeName(int type)
{
    static const QHash<int, QString> names = [] {
        QHash<int, QString> byValue;
        const QMetaEnum meta = modelDataTypeEnum();
        for (int i = 0; i < meta.keyCount(); ++i)
            if (!byValue.contains(meta.value(i)))
                byValue.insert(meta.value(i), QString::fromLatin1(meta.key(i)));
        return byValue;
    }();
    return names.value(type);
}
