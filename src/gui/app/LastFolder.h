#pragma once

#include <QString>

// The folder the file dialogs start in: the folder of the file or project the person chose
// last, kept in the settings file it is given so that the next session starts there too. The
// process's current folder plays no part. Without a settings file nothing is kept and the
// dialogs start in the default.
class LastFolder
{
public:
    explicit LastFolder(QString settingsFile);

    // The kept folder while it still is one, else the default.
    QString path() const;
    // Keeps a chosen file's folder, or a chosen folder; an empty choice (a cancelled dialog)
    // keeps the one before.
    void remember(const QString& fileOrFolder) const;

    // "My Gravale Models" among the documents when there is one, else the home folder.
    static QString defaultPath();

private:
    QString m_settingsFile;
};
