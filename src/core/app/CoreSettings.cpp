#include "core/app/CoreSettings.h"

#include "core/app/SettingsTable.h"

SettingsTable& CoreSettings::table()
{
    static SettingsTable keys;
    return keys;
}

const SettingsEntry<QString> CoreSettings::nationalMapAddress{
    table(), "ElevationServices/NationalMapAddress", SettingsScope::Version,
    QStringLiteral("https://nationalmap.gov"), "the elevation service of the National Map"};
const SettingsEntry<QString> CoreSettings::mapQuestAddress{
    table(), "ElevationServices/MapQuestAddress", SettingsScope::Version,
    QStringLiteral("https://open.mapquestapi.com"), "the elevation profile service"};
const SettingsEntry<QString> CoreSettings::mapQuestKeyProtected{
    table(), "ElevationServices/MapQuestKeyProtected", SettingsScope::Version, QString(),
    "the profile service's access key (URL-encoded), protected as the proxy password is; none is built in"};
const SettingsEntry<QString> CoreSettings::mapQuestKeyInClear{
    table(), "ElevationServices/MapQuestKey", SettingsScope::Version, QString(),
    "the access key as earlier settings files kept it, in clear: read once, removed by the next write"};
const SettingsEntry<int> CoreSettings::elevationTimeoutMilliseconds{
    table(), "ElevationServices/TimeoutMilliseconds", SettingsScope::Version, 5000,
    "how long an elevation request may take"};
