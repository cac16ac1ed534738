#pragma once

#include <QString>

class QWidget;

// A window's place kept in the settings file, in a group of its own: the top left corner of its
// frame, the title bar and borders the window manager adds ("position"), the size of its contents
// ("size") and whether it was maximised ("maximized"), keys of InterfaceSettings.
//
// The frame's corner is what the person sees and what stays put, but window managers read the
// place asked of a new window in different ways: some put the frame there, some the contents,
// some the contents under the title bar. A window restored here is therefore checked once the
// manager has framed it, and moved once more when its frame is not where it was stored; its place
// then survives any number of openings unchanged on any of them.
//
// With no settings file (an empty path) nothing is stored and nothing restored.
class StoredWindowGeometry
{
public:
    StoredWindowGeometry(QString settingsFile, QString group);
    // The group "<name>Geometry" of the dialogs that keep only their place (kept under the
    // version's group by the builds before, and taken over from there).
    static StoredWindowGeometry ofDialog(const QString& settingsFile, const QString& dialogName);

    // Places and sizes the window as stored, brings it onto a screen (WindowOnScreen) and
    // maximises it again where it was. A place stored in the earlier form (Qt's geometry under
    // "geometry") is restored as that form says. False, and the window untouched, when nothing
    // is stored.
    bool restore(QWidget* window) const;
    // Stores the place of a window shown normally; a maximised or minimised window keeps the normal
    // place stored before and stores only its state.
    void store(const QWidget* window) const;

private:
    QString m_settingsFile;
    QString m_group;
};
