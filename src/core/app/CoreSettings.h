#pragma once

#include "core/app/SettingsEntry.h"

#include <QString>

class SettingsTable;

// The keys of the settings file the model library reads, each declared once with its type and
// default (the interface's own are InterfaceSettings). Read and written through SettingsFile.
struct CoreSettings {
    static SettingsTable& table();

    // Where the ground-elevation look-up sends its requests (ElevationServiceSettings).
    static const SettingsEntry<QString> nationalMapAddress;
    static const SettingsEntry<QString> mapQuestAddress;
    static const SettingsEntry<QString> mapQuestKeyProtected;
    static const SettingsEntry<QString> mapQuestKeyInClear;
    static const SettingsEntry<int> elevationTimeoutMilliseconds;
};
