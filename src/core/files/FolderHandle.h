#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// A folder held open while files are made, opened, renamed and removed in it by their names, so
// that they land in the folder that was opened and checked, whatever is renamed on its path in
// the meantime. A file's own name is never followed when it is a link, and nothing is opened
// that is not a regular file: a pipe or device at a name is looked at without being waited on
// (opened non-blocking, its kind read from the open file, then made blocking).
//
// The folder's path may pass through links (the person's project folder may be reached so). Its
// real place is checked against a folder it must lie inside, when one is given or an Inside scope
// lives: read from the opened folder itself on Linux, from its path elsewhere (where a swap
// between the opening and that look is not caught).
class FolderHandle
{
public:
    enum class Kind { Missing, File, Link, Folder, Other };
    // What stands at a name of the folder, links not followed; `names` is a file's number of
    // names (hard links), 1 for a file of this name only.
    struct Entry {
        Kind kind = Kind::Missing;
        qint64 names = 0;
    };

    // While one lives, every handle opened without a folder of its own to lie inside must lie
    // inside this one (a build's files inside the project folder, and inside its model folder).
    // Scopes nest, and every scope that lives holds.
    class Inside
    {
    public:
        explicit Inside(const QString& folder);
        ~Inside();
        Inside(const Inside&) = delete;
        Inside& operator=(const Inside&) = delete;
    };

    // Opens the folder; isOpen is false when it is missing, not a folder, or does not really lie
    // inside `within` (or, when within is empty, inside every Inside scope's folder).
    explicit FolderHandle(const QString& folder, const QString& within = QString());
    ~FolderHandle();
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    // Opens a regular file for reading, links on its path followed (reading takes nothing away);
    // -1 for a pipe, device or folder there, without waiting on it. The caller closes it.
    static int openForReading(const QString& path);
    // Opens the QFile by its own name (so that it keeps its name and can be opened again) and
    // keeps it open only when that is the very file the descriptor holds, which it closes: a name
    // changed since the descriptor was opened is not written through. The opening by name never
    // creates or truncates; a mode with WriteOnly opens for reading and writing.
    static bool openAsChecked(QFile& file, int descriptor, QIODevice::OpenMode mode);

    bool isOpen() const { return m_descriptor >= 0; }
    const QString& path() const { return m_path; }

    Entry entry(const QString& name) const;
    // Opens the regular file of that name with the access flags (O_RDONLY, O_RDWR, O_WRONLY,
    // O_APPEND); -1 for anything else, a link included, and with onlyName for a file that has
    // other names besides (a hard link). The caller closes the descriptor.
    int openFile(const QString& name, int access, bool onlyName = false) const;
    // Creates a new file of that name (O_WRONLY or O_RDWR); -1 when the name is taken, by a
    // link as by anything else.
    int createFile(const QString& name, int access) const;
    // Removes whatever stands at the name but a folder; true when nothing is left there.
    bool remove(const QString& name) const;
    bool rename(const QString& from, const QString& to) const;
    // The names of the folder's entries that match one of the wildcard patterns ("*" and "?"),
    // letter case ignored.
    QStringList names(const QStringList& patterns) const;

private:
    QString m_path;
    int m_descriptor = -1;
};
