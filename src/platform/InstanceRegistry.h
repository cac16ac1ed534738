#pragma once

#include <QString>
#include <QStringList>

// The running copies of the program for the current user, each with the title of its main
// window. A copy registers itself with a file in a per-user folder and holds an exclusive lock
// on it while it runs; the lock ends with the process, however it ends, so a copy that crashed
// is recognised as gone and its file is cleaned away by the next count.
class InstanceRegistry
{
public:
    explicit InstanceRegistry(const QString& folder);
    ~InstanceRegistry();
    InstanceRegistry(const InstanceRegistry&) = delete;
    InstanceRegistry& operator=(const InstanceRegistry&) = delete;

    // Registers this copy; false when the folder or the file cannot be made.
    bool registerSelf(const QString& title = QString());
    void setTitle(const QString& title);
    void unregister();
    bool isRegistered() const { return m_fd >= 0; }

    // Titles of the other live copies; stale entries are removed on the way.
    QStringList otherTitles() const;

    // The folder of the current user's registry.
    static QString defaultFolder();

private:
    QString m_folder;
    QString m_path;
    int m_fd = -1;
};
