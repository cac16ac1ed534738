#pragma once

class GAppData;
class QMenu;

// Process-wide state of the interface, set up by start-up and the main window.

// The one application-data object of the run (null before start-up has built it).
extern GAppData* gAppData;

// The main window's Tools and Discretization menus, for code without a path to the window.
extern QMenu* toolMenuPointer;
extern QMenu* discretizationMenuPointer;
