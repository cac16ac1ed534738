#pragma once

class GAppData;

// Process-wide state of the interface, set up by start-up and the main window.

// The one application-data object of the run (null before start-up has built it).
extern GAppData* gAppData;
