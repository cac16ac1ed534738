#pragma once

#include "app/Preferences.h"
#include "project/ProjectSession.h"

struct EnginePaths;
struct PestRunSettings;

// The shell's session of the open project and the person's preferences, for interface code that
// is not handed them: both null before start-up has built the shell (and in interface tests
// that build none).
ProjectSession* shellSession();
Preferences* shellPreferences();
// The digits values are shown with: the preferences', 8 without a shell.
int shellDisplayPrecision();
// Whether the network answered the shell's online check; false without a shell.
bool shellOnline();

// The engine programs the shell keeps and the PEST run settings of its preferences, which the
// interface hands to each run and to the PEST file writers. Without a shell no program is set,
// and the PEST settings are the defaults.
const EnginePaths& shellEnginePaths();
PestRunSettings shellPestRunSettings();

// The change mark of the shell's session: raised, read and put back; nothing without a shell.
void markProjectChanged();
// A change of the project that a redraw keeping the change mark does not put back down.
void markProjectChangedForGood();
bool isProjectChanged();
void setProjectChanged(bool changed);
