#include "core/storage/ZProjectFormat.h"

namespace ZProjectFormat {

const char* const kGlobalDataKey = "GlobalDataXML";

QString magicText()
{
    return QString::number(kMagicNumber);
}

bool magicMatches(const QString& storedText)
{
    bool ok = false;
    const int value = storedText.trimmed().toInt(&ok, 10);
    return ok && value == kMagicNumber;
}

bool isLegacyVersion(const QString& fileVersion, const QString& programVersion)
{
    const QStringList file = fileVersion.split('.');
    const QStringList program = programVersion.split('.');
    if (file.size() != 3 || program.size() != 3)
        return false;
    const int major = file[0].toInt();
    const int minor = file[1].toInt();
    const int patch = file[2].toInt();
    return major < 10 || (major == 10 && minor < 0) || (major == 10 && minor == 0 && patch < 17);
}

QString storageKey(int sequence, const QString& id)
{
    return QString("%1_%2_XML").arg(sequence).arg(id);
}

QMap<int, QString> objectKeysInLoadOrder(const QStringList& keys)
{
    QStringList objectKeys = keys;
    objectKeys.removeOne(kGlobalDataKey);
    QMap<int, QString> ordered;
    for (const QString& key : objectKeys) {
        if (key.simplified().isEmpty())
            continue;
        const QStringList parts = key.split('_', Qt::SkipEmptyParts);
        ordered.insert(parts.isEmpty() ? 0 : parts.first().toInt(), key);
    }
    return ordered;
}

}  // namespace ZProjectFormat
