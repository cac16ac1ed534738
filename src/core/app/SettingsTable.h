#pragma once

#include <QList>

class SettingsKey;

// The keys of the settings file one library declares (CoreSettings::table(),
// InterfaceSettings::table()): each key adds itself when it is made, so a key declared is a key
// listed.
class SettingsTable
{
public:
    void add(const SettingsKey* key) { m_keys.append(key); }
    const QList<const SettingsKey*>& keys() const { return m_keys; }

private:
    QList<const SettingsKey*> m_keys;
};
