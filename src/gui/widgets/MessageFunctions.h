#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// The common modal message boxes, the wait cursor around long operations and a timed wait.

// An empty title shows the application's name; a null parent places the box over the window the
// person works in (the active window; none: the box stands on its own).
void showMessageBox(const QString& text, QWidget* parent = nullptr, const QString& title = QString(),
                    bool standardIcon = false, QMessageBox::StandardButtons buttons = QMessageBox::NoButton,
                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
void showInformation(const QString& text, QWidget* parent = nullptr, const QString& title = QString(),
                     bool standardIcon = false);

// Sets the wait cursor unless it is already shown; true only when this call set it.
bool setWaitCursor();
// Restores the cursor when setByMe is true, and clears the flag.
void restoreWaitCursor(bool& setByMe);
void restoreWaitCursorIfSet();
bool isWaitCursor();
// While a long step asks the user something: the ordinary pointer over the question, put back to
// the wait cursor afterwards. Returns whether it was changed (for the matching end call).
bool beginQuestionCursor();
void endQuestionCursor(bool changed);

// Waits on an elapsed-time clock; unless blockEvents, pending events run meanwhile (user input
// excluded).
void waitMilliseconds(double milliseconds, bool blockEvents);
