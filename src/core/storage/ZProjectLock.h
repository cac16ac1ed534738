#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The lock file beside an open project: who holds the project, on which computer, since when.
// It is advisory between copies of the program; a lock of this user on this computer is stale
// when no running copy shows the project in its window title (for example after a crash).
class ZProjectLock
{
public:
    // What identifies this copy's holder in a lock file.
    struct Identity {
        QString machineId;
        QString hostName;
        QString userName;
        // How earlier versions named this computer in a lock (the system's id itself): read to
        // recognise this user's stale lock of such a version, never written. Defaulted: an
        // identity of the three written fields is whole.
        QString earlierMachineId = QString();
    };
    // This computer and its user, read once per run (SystemInfo).
    static const Identity& ownIdentity();

    // What a lock file says about its holder; fields the file does not give stay as they were.
    struct Holder {
        QString computer;
        QString machineId;
        QString user;
        QString since;
    };

    // Titles of the main windows of every running copy of the program, this one included.
    using WindowTitles = std::function<QStringList()>;

    static QString lockPath(const QString& projectPath);

    // Writes the lock file for the project, replacing an existing one; failures are silent.
    static void writeLockFile(const QString& projectPath, const Identity& self);
    static bool removeLockFile(const QString& projectPath);

    // True when another copy of the program holds the project at projectPath. The project this
    // copy has open (openProjectPath) is never locked against itself.
    static bool isLockedByOther(const QString& projectPath, const QString& openProjectPath,
                                const Identity& self, const WindowTitles& windowTitles,
                                Holder& holder);

    // True when one of the titles is a main-window title showing the file name.
    static bool projectOpenElsewhere(const QStringList& titles, const QString& fileName);
};
