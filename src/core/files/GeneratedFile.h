#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>

class FolderHandle;

// A file the program makes again from the project whenever it is needed (an engine's input file),
// written beside its target and renamed over it when whole, as QSaveFile does: a failed or killed
// write leaves the old file as it was. Unlike QSaveFile it is not synced to disk before the
// rename: a build writes a dozen such files, each sync waits for the disk (tens of milliseconds
// on a busy one), and a file lost to a power cut is made again by the next build. The project
// database keeps its own syncs.
//
// Like QSaveFile, a target that exists but is not writable does not open. Unlike it, the new file
// never takes the permissions of the file it replaces: it has the user's default mode, and only
// a file the program runs is made executable, by its writer's asking (setExecutable), so that no
// file whose text came from a project keeps an executable bit of what stood at its name. A link
// at the target's name is not followed either: the new
// file replaces the link itself (noted, see ReplacedLinks) and what the link leads to is left
// alone, since a project folder from someone else may hold links where the program writes. The
// file is made and renamed through a handle of the target's folder opened at open() (see
// FolderHandle, whose Inside scope a build sets): a folder renamed on the way meanwhile does not
// take the file elsewhere.
//
// The file written beside the target is named "<target>.<8 hex digits>.part"; a write that was
// killed leaves it behind, and the next build removes it (removeUnfinishedWrites).
class GeneratedFile : public QFile
{
public:
    explicit GeneratedFile(const QString& target);
    ~GeneratedFile() override;  // an uncommitted write is removed
    GeneratedFile(const GeneratedFile&) = delete;
    GeneratedFile& operator=(const GeneratedFile&) = delete;

    // Write modes only: the written file is always a new one (Truncate is implied). It is
    // written through the descriptor that made it, so fileName() is empty while it is open:
    // targetName() names it.
    bool open(OpenMode mode) override;
    // Closes the written file and renames it over the target; false (the target untouched) when
    // a write failed or the rename did.
    bool commit();
    void cancelWriting();

    QString targetName() const { return m_target; }
    // The file is a program the program runs (a shell file, the model command): committed, it may
    // be run by everyone who may read it.
    void setExecutable() { m_executable = true; }
    // When the committed file was last written (UTC, to the millisecond), read from the file as
    // it was closed; null before a commit. The target's own time, without a look at its name.
    QDateTime lastModified() const { return m_modified; }

    // Removes the files that writes of this kind left in the folder when they were killed (plain
    // files of the name pattern above, never links); the number removed.
    static int removeUnfinishedWrites(const QString& folder);

    // While one lives, the files written into its folder share the one handle it opened, so that
    // a build's dozen files open and check their folder once, not once each. The handle is
    // opened (and checked against an Inside scope) when the scope starts; scopes nest, the
    // innermost holds.
    class FolderScope
    {
    public:
        explicit FolderScope(const QString& folder);
        ~FolderScope();
        FolderScope(const FolderScope&) = delete;
        FolderScope& operator=(const FolderScope&) = delete;

    private:
        std::shared_ptr<FolderHandle> m_previous;
    };

    // While one lives, the targets of the files committed are noted in it, in order (a build's
    // files, for what is copied of them); an inner one hands its notes on to the outer as it ends.
    class Record
    {
    public:
        Record();
        ~Record();
        Record(const Record&) = delete;
        Record& operator=(const Record&) = delete;

        const QStringList& targets() const { return m_targets; }

    private:
        friend class GeneratedFile;
        Record* m_outer = nullptr;
        QStringList m_targets;
    };

private:
    QString m_target;
    QString m_partName;
    std::shared_ptr<FolderHandle> m_folder;
    QDateTime m_modified;
    bool m_writing = false;
    bool m_executable = false;
};
