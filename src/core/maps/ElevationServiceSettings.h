#pragma once

#include <QString>

// Where the ground-elevation look-up sends its requests. Kept in the settings file (group
// "<version>/ElevationServices") so addresses and the access key can change without a new build.
struct ElevationServiceSettings
{
    QString nationalMapAddress = QStringLiteral("https://nationalmap.gov");
    QString mapQuestAddress = QStringLiteral("https://open.mapquestapi.com");
    QString mapQuestKey;  // URL-encoded access key of the profile service; none is built in; kept protected
    int timeoutMilliseconds = 5000;
    int reenableMilliseconds = 300000;

    static ElevationServiceSettings read(const QString& settingsFile);
    void write(const QString& settingsFile) const;
};
