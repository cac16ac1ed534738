#include "core/app/SettingsFile.h"

#include <QSettings>

#include <utility>

SettingsFile::SettingsFile(const QString& path, QString versionText)
    : m_settings(std::make_unique<QSettings>(path, QSettings::IniFormat)), m_version(std::move(versionText))
{
}

SettingsFile::~SettingsFile() = default;

QString SettingsFile::keyInFile(const SettingsKey& key, const QStringList& parts) const
{
    Q_ASSERT(parts.size() == key.partCount());
    const QString filled = key.filled(parts);
    return key.scope() == SettingsScope::Version ? m_version + QLatin1Char('/') + filled : filled;
}

QString SettingsFile::usedKey(const SettingsKey& key, const QStringList& parts)
{
    const QString lasting = keyInFile(key, parts);
    if (key.scope() != SettingsScope::LastingFormerlyVersioned)
        return lasting;
    const QString earlier = m_version + QLatin1Char('/') + lasting;
    if (m_settings->contains(earlier)) {
        if (!m_settings->contains(lasting))
            m_settings->setValue(lasting, m_settings->value(earlier));
        m_settings->remove(earlier);
    }
    return lasting;
}

QVariant SettingsFile::read(const SettingsKey& key, const QStringList& parts)
{
    QVariant value = m_settings->value(usedKey(key, parts));
    if (!value.isValid() || !value.convert(key.type()))
        return QVariant();
    return value;
}

void SettingsFile::write(const SettingsKey& key, const QStringList& parts, const QVariant& value)
{
    m_settings->setValue(usedKey(key, parts), value);
}

bool SettingsFile::holds(const SettingsKey& key, const QStringList& parts)
{
    return m_settings->contains(usedKey(key, parts));
}

void SettingsFile::erase(const SettingsKey& key, const QStringList& parts)
{
    m_settings->remove(usedKey(key, parts));
}
