#include "app/ElevationServiceSettings.h"

#include <QCoreApplication>
#include <QSettings>

namespace {
QString group()
{
    return QCoreApplication::applicationVersion() + "/ElevationServices";
}
}  // namespace

ElevationServiceSettings ElevationServiceSettings::read(const QString& settingsFile)
{
    ElevationServiceSettings s;
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.beginGroup(group());
    s.nationalMapAddress = settings.value("NationalMapAddress", s.nationalMapAddress).toString();
    s.mapQuestAddress = settings.value("MapQuestAddress", s.mapQuestAddress).toString();
    s.mapQuestKey = settings.value("MapQuestKey", s.mapQuestKey).toString();
    s.timeoutMilliseconds = settings.value("TimeoutMilliseconds", s.timeoutMilliseconds).toInt();
    return s;
}

void ElevationServiceSettings::write(const QString& settingsFile) const
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.beginGroup(group());
    settings.setValue("NationalMapAddress", nationalMapAddress);
    settings.setValue("MapQuestAddress", mapQuestAddress);
    settings.setValue("MapQuestKey", mapQuestKey);
    settings.setValue("TimeoutMilliseconds", timeoutMilliseconds);
}
