#pragma once

struct EnginePaths;
class GAppData;
struct PestRunSettings;
class QMenu;

// Process-wide state of the interface, set up by start-up and the main window.

// The one application-data object of the run (null before start-up has built it).
extern GAppData* gAppData;

// The engine programs and the PEST run settings of that object's preferences, which the
// interface hands to each run and to the PEST file writers. While there is none no program is
// set, and the PEST settings are the defaults.
const EnginePaths& shellEnginePaths();
PestRunSettings shellPestRunSettings();

// The main window's Tools and Discretization menus, for code without a path to the window.
extern QMenu* toolMenuPointer;
extern QMenu* discretizationMenuPointer;
