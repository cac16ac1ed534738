#pragma once

#include <QString>
#include <QStringList>

// The running copies of the program for the current user, each with the display it shows on
// and the title of its main window. A copy registers itself with a file in a per-user folder and
// holds an exclusive lock on it while it runs; the lock ends with the process, however it ends,
// so a copy that crashed is recognised as gone and its file is cleaned away by the next count.
// Only the copies on the registry's own display count: the user's copies on other displays (a
// second session, a remote one) are not in the person's way.
class InstanceRegistry
{
public:
    explicit InstanceRegistry(const QString& folder, const QString& display = currentDisplay());
    ~InstanceRegistry();
    InstanceRegistry(const InstanceRegistry&) = delete;
    InstanceRegistry& operator=(const InstanceRegistry&) = delete;

    // Registers this copy; false when the folder or the file cannot be made.
    bool registerSelf(const QString& title = QString());
    void setTitle(const QString& title);
    void unregister();
    bool isRegistered() const { return m_fd >= 0; }

    // Titles of the other live copies on this display; stale entries are removed on the way.
    QStringList otherTitles() const;

    // The folder of the current user's registry.
    static QString defaultFolder();
    // The display this process shows on, as the environment names it: the Wayland or X display
    // (":1" for "localhost:1.0" as well: the screen is left out), "none" without one.
    static QString currentDisplay();
    static QString displayOf(const QString& waylandDisplay, const QString& xDisplay);

private:
    QString m_folder;
    QString m_display;
    QString m_path;
    int m_fd = -1;
};
