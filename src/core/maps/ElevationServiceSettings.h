#pragma once

#include "core/app/CoreSettings.h"

#include <QString>

// Where the ground-elevation look-up sends its requests. Kept in the settings file (the keys
// "<version>/ElevationServices/..." of CoreSettings, which give the defaults) so addresses and
// the access key can change without a new build.
struct ElevationServiceSettings
{
    QString nationalMapAddress = CoreSettings::nationalMapAddress.defaultValue();
    QString mapQuestAddress = CoreSettings::mapQuestAddress.defaultValue();
    QString mapQuestKey;  // URL-encoded access key of the profile service; none is built in; kept protected
    int timeoutMilliseconds = CoreSettings::elevationTimeoutMilliseconds.defaultValue();
    int reenableMilliseconds = 300000;

    static ElevationServiceSettings read(const QString& settingsFile);
    void write(const QString& settingsFile) const;
};
