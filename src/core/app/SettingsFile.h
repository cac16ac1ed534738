#pragma once

#include "core/app/ApplicationInfo.h"
#include "core/app/SettingsEntry.h"

#include <memory>

class QSettings;

// The settings file (INI), open for one operation: the preferences read at start-up, a dialog's
// state stored as it closes. The one place the program opens the file; every read and write
// names a key of a table (SettingsEntry), never a text.
//
// A key of SettingsScope::Version lies under "<version>/"; a lasting key lies where its place
// says, and a lasting key the builds before kept under "<version>/"
// (SettingsScope::LastingFormerlyVersioned) is taken over once: the first use moves the value to
// the lasting key, or drops it when the lasting key already has one. The file is written when the
// object goes.
class SettingsFile
{
public:
    // versionText: the version whose keys the Version scope reads and whose earlier states are
    // taken over (the program's own, but for tests of another version's reading).
    explicit SettingsFile(const QString& path, QString versionText = ApplicationInfo::versionText());
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // The value the file holds at the key (its parts filled in), or the key's default where the
    // file holds none or one that is not of the key's type.
    template <typename T, typename... Parts>
    T value(const SettingsEntry<T>& entry, const Parts&... parts)
    {
        return valueOr(entry, entry.defaultValue(), parts...);
    }
    // The same with a starting value the program decides as it runs (the processors' count, a
    // chart's own layout) in place of the key's default.
    template <typename T, typename... Parts>
    T valueOr(const SettingsEntry<T>& entry, const typename SettingsEntry<T>::Value& fallback, const Parts&... parts)
    {
        const QVariant stored = read(entry, {QString(parts)...});
        return stored.isValid() ? stored.template value<T>() : fallback;
    }
    template <typename T, typename... Parts>
    void setValue(const SettingsEntry<T>& entry, const typename SettingsEntry<T>::Value& value, const Parts&... parts)
    {
        write(entry, {QString(parts)...}, QVariant::fromValue(value));
    }
    // Whether the file holds the key at all (whatever its value).
    template <typename... Parts>
    bool contains(const SettingsKey& key, const Parts&... parts)
    {
        return holds(key, {QString(parts)...});
    }
    template <typename... Parts>
    void remove(const SettingsKey& key, const Parts&... parts)
    {
        erase(key, {QString(parts)...});
    }

    // The key as the file holds it for this version: the place with its parts filled in, under
    // "<version>/" for the Version scope.
    QString keyInFile(const SettingsKey& key, const QStringList& parts) const;

private:
    // The key in the file after an earlier state of it was taken over.
    QString usedKey(const SettingsKey& key, const QStringList& parts);
    QVariant read(const SettingsKey& key, const QStringList& parts);
    void write(const SettingsKey& key, const QStringList& parts, const QVariant& value);
    bool holds(const SettingsKey& key, const QStringList& parts);
    void erase(const SettingsKey& key, const QStringList& parts);

    std::unique_ptr<QSettings> m_settings;
    QString m_version;
};
