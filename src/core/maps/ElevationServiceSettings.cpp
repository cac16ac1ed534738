#include "core/maps/ElevationServiceSettings.h"

#include "core/app/SettingsFile.h"
#include "platform/ProtectedData.h"

#include <QFileInfo>

namespace {

// The key is protected as the proxy password is, with the key of the settings file's folder.
// An earlier settings file kept it in clear; that entry is read once and goes with the next
// write.
ProtectedData protection(const QString& settingsFile)
{
    return ProtectedData(QFileInfo(settingsFile).absolutePath(), true);
}

}  // namespace

ElevationServiceSettings ElevationServiceSettings::read(const QString& settingsFile)
{
    ElevationServiceSettings s;
    SettingsFile settings(settingsFile);
    s.nationalMapAddress = settings.value(CoreSettings::nationalMapAddress);
    s.mapQuestAddress = settings.value(CoreSettings::mapQuestAddress);
    if (settings.contains(CoreSettings::mapQuestKeyProtected))
        s.mapQuestKey = protection(settingsFile).unprotect(settings.value(CoreSettings::mapQuestKeyProtected));
    else
        s.mapQuestKey = settings.value(CoreSettings::mapQuestKeyInClear);
    s.timeoutMilliseconds = settings.value(CoreSettings::elevationTimeoutMilliseconds);
    return s;
}

void ElevationServiceSettings::write(const QString& settingsFile) const
{
    SettingsFile settings(settingsFile);
    settings.setValue(CoreSettings::nationalMapAddress, nationalMapAddress);
    settings.setValue(CoreSettings::mapQuestAddress, mapQuestAddress);
    settings.setValue(CoreSettings::mapQuestKeyProtected, protection(settingsFile).protect(mapQuestKey));
    settings.remove(CoreSettings::mapQuestKeyInClear);
    settings.setValue(CoreSettings::elevationTimeoutMilliseconds, timeoutMilliseconds);
}
