#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class SettingsTable;

// Where a key of the settings file lies across the program's versions.
enum class SettingsScope {
    // Under "<version>/": each version of the program reads only its own (the preferences, as
    // the settings file has always kept them).
    Version,
    // The same key for every version.
    Lasting,
    // The same key for every version; a value kept under "<version>/" by the builds before is
    // taken over the first time the key is used (the windows' and tables' remembered states).
    LastingFormerlyVersioned,
};

// One key of the settings file as its table declares it: its place, its scope, the type of its
// value and the value read where the file has none or holds one that is not of that type. A
// place may have parts that differ from one use to the next (the dialog a state belongs to, the
// name of a table): "%1", "%2", ... in the place, filled in where the key is used.
//
// Declared once, at namespace scope, by the table of the library that reads it (CoreSettings,
// InterfaceSettings); read and written only through SettingsFile. The typed face is
// SettingsEntry.
class SettingsKey
{
public:
    SettingsKey(SettingsTable& table, const char* place, SettingsScope scope, QVariant defaultValue,
                const char* description);

    const QString& place() const { return m_place; }
    SettingsScope scope() const { return m_scope; }
    // The meta type of the value (QMetaType's id).
    int type() const { return m_default.userType(); }
    const QVariant& defaultVariant() const { return m_default; }
    const char* description() const { return m_description; }
    // How many parts the place has ("%1" ... "%n").
    int partCount() const { return m_partCount; }

    // The place with its parts filled in; a part is taken as it is, even one that holds a "%".
    QString filled(const QStringList& parts) const;

private:
    QString m_place;
    SettingsScope m_scope;
    QVariant m_default;
    const char* m_description;
    int m_partCount;
};
