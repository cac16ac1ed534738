#pragma once

class QWidget;

// The window the program's dialogs and message boxes open over: the main window once it has
// registered itself; null before, and in tests without one, where a dialog stands on its own.
QWidget* dialogParent();
// The main window registers itself at its set-up and withdraws (null) as it goes.
void setDialogParent(QWidget* window);
