#pragma once

#include <QString>

// The folder the file dialogs start in: the folder of the file or project the person chose
// last, kept in the settings file so that the next session starts there too. The process's
// current folder plays no part.
class LastFolder
{
public:
    // The kept folder while it still is one, else the default: "My Gravale Models" among the
    // documents when there is one, else the home folder.
    static QString path();
    // Keeps a chosen file's folder, or a chosen folder; an empty choice (a cancelled dialog)
    // keeps the one before.
    static void remember(const QString& fileOrFolder);
    static QString defaultPath();
};
