#pragma once

#include <QList>
#include <QMainWindow>

class DiscretizationMenu;
class QMenu;
class XModflowItem;

// The main window as the areas below the shell see it: the notes, the edit modes and the model
// menus they switch, and the saving of the project. The shell's Mainform builds the window and
// gives itself to those below it that use it (tree items, menus).
class XMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    using QMainWindow::QMainWindow;

    virtual void showNote(const QString& text) = 0;
    virtual void setMenusEnabled(bool on) = 0;
    virtual void beginEditMode() = 0;
    virtual void beginGridEditMode() = 0;
    virtual void endEditMode() = 0;
    virtual void updateModelMenus(XModflowItem* item) = 0;
    // The Discretization, Parameters and Models menus, which an edit locks.
    virtual QList<QMenu*> modelMenus() const = 0;
    virtual DiscretizationMenu* discretizationMenu() const = 0;
    // The window's state and the application data into the settings file.
    virtual void writeSettings() = 0;
    // The File menu's "Save".
    virtual void saveProject() = 0;
    // Takes the note or progress off the status bar.
    virtual void hideNote() = 0;
};
