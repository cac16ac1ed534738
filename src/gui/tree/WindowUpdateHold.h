#pragma once

#include <QPointer>
#include <QWidget>

// Holds the main window's painting while the tree and its tables are built in many small steps
// (each new item and each change of the shown table processes events, and each repaint composes
// the whole window with the map): while a hold lives the window paints nothing; when the hold
// that stopped the painting ends, the window is painted once, at the next processed events.
// Dialogs of their own window paint as ever. Holds nest.
class WindowUpdateHold
{
public:
    // Holds `window`'s painting (none: nothing is held).
    explicit WindowUpdateHold(QWidget* window);
    ~WindowUpdateHold();
    WindowUpdateHold(const WindowUpdateHold&) = delete;
    WindowUpdateHold& operator=(const WindowUpdateHold&) = delete;

private:
    QPointer<QWidget> m_window;  // set only when this hold stopped the painting
};
