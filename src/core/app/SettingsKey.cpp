#include "core/app/SettingsKey.h"

#include "core/app/SettingsTable.h"

#include <algorithm>
#include <utility>

namespace {

// The number after a "%" at position i of a place (1 to 9), else 0.
int partNumberAt(const QString& place, int i)
{
    if (place.at(i) != QLatin1Char('%') || i + 1 >= place.size())
        return 0;
    const int digit = place.at(i + 1).digitValue();
    return digit >= 1 ? digit : 0;
}

int highestPartNumber(const QString& place)
{
    int highest = 0;
    for (int i = 0; i < place.size(); ++i)
        highest = std::max(highest, partNumberAt(place, i));
    return highest;
}

}  // namespace

SettingsKey::SettingsKey(SettingsTable& table, const char* place, SettingsScope scope, QVariant defaultValue,
                         const char* description)
    : m_place(QString::fromLatin1(place)),
      m_scope(scope),
      m_default(std::move(defaultValue)),
      m_description(description),
      m_partCount(highestPartNumber(m_place))
{
    table.add(this);
}

QString SettingsKey::filled(const QStringList& parts) const
{
    QString key;
    for (int i = 0; i < m_place.size(); ++i) {
        const int number = partNumberAt(m_place, i);
        if (number == 0) {
            key += m_place.at(i);
            continue;
        }
        key += parts.value(number - 1);
        ++i;
    }
    return key;
}
