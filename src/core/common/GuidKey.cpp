#include "common/GuidKey.h"

#include <QUuid>

QString createGuidKey()
{
    const QByteArray encoded = QUuid::createUuid().toRfc4122().toBase64();
    QString key = QString::fromLatin1(encoded.left(22));
    key.replace(QLatin1Char('/'), QLatin1Char('_'));
    key.replace(QLatin1Char('+'), QLatin1Char('-'));
    return key;
}
