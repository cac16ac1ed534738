#pragma once

#include <QString>

// What keeps the settings file the windows it opens keep their states in, as a widget it owns
// asks for it: a property table its tree item (XItem), for the note dialog.
class SettingsFileHolder
{
public:
    virtual ~SettingsFileHolder() = default;

    virtual QString settingsFilePath() const = 0;
};
