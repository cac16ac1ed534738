#pragma once

#include "core/app/SettingsKey.h"

// A key of the settings file whose value is a T (int, bool, double, QString, QStringList,
// QByteArray, QPoint, QSize, QDate, QTime, QColor): what SettingsFile reads and writes.
template <typename T>
class SettingsEntry : public SettingsKey
{
public:
    using Value = T;

    SettingsEntry(SettingsTable& table, const char* place, SettingsScope scope, const T& defaultValue,
                  const char* description)
        : SettingsKey(table, place, scope, QVariant::fromValue(defaultValue), description)
    {
    }

    T defaultValue() const { return defaultVariant().template value<T>(); }
};
