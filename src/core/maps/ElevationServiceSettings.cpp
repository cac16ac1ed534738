#include "maps/ElevationServiceSettings.h"

#include "app/ApplicationInfo.h"
#include "platform/ProtectedData.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace {

QString group()
{
    return ApplicationInfo::versionText() + "/ElevationServices";
}

// The key is protected as the proxy password is, with the key of the settings file's folder.
// An earlier settings file kept it in clear under "MapQuestKey"; that entry is read once and
// goes with the next write.
const char* const kProtectedKey = "MapQuestKeyProtected";
const char* const kClearKey = "MapQuestKey";

ProtectedData protection(const QString& settingsFile)
{
    return ProtectedData(QFileInfo(settingsFile).absolutePath(), true);
}

}  // namespace

ElevationServiceSettings ElevationServiceSettings::read(const QString& settingsFile)
{
    ElevationServiceSettings s;
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.beginGroup(group());
    s.nationalMapAddress = settings.value("NationalMapAddress", s.nationalMapAddress).toString();
    s.mapQuestAddress = settings.value("MapQuestAddress", s.mapQuestAddress).toString();
    if (settings.contains(kProtectedKey))
        s.mapQuestKey = protection(settingsFile).unprotect(settings.value(kProtectedKey).toString());
    else
        s.mapQuestKey = settings.value(kClearKey, s.mapQuestKey).toString();
    s.timeoutMilliseconds = settings.value("TimeoutMilliseconds", s.timeoutMilliseconds).toInt();
    return s;
}

void ElevationServiceSettings::write(const QString& settingsFile) const
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.beginGroup(group());
    settings.setValue("NationalMapAddress", nationalMapAddress);
    settings.setValue("MapQuestAddress", mapQuestAddress);
    settings.setValue(kProtectedKey, protection(settingsFile).protect(mapQuestKey));
    settings.remove(kClearKey);
    settings.setValue("TimeoutMilliseconds", timeoutMilliseconds);
}
