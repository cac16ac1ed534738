#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QString>

#include <functional>

class GeneratedFile;
class QFile;
class QFileInfo;
class QTextStream;

// File-system helpers.
//
// A project folder may come from someone else and hold links anywhere. What the program writes or
// removes there is never followed through a link: a link at a name it writes is replaced by the
// new file or folder (and noted, see ReplacedLinks), one it removes goes itself, and what a link
// leads to is left alone. Whole files are written through GeneratedFile (writeFileWhole).

// True when a link stands at the path, dangling or not; a separator at the path's end ("model/")
// still names the link, not the folder it leads to. The functions below take paths so.
bool isLinkAt(const QString& path);
// Deletes a folder and everything in it. Links are removed, never followed, the folder itself
// included. True when nothing is left at the path.
bool removeFolder(const QString& path);
// Removes a link at the path (noted, see ReplacedLinks), so that what is written there next is
// new; true when no link is left there.
bool removeLinkAt(const QString& path);
// Opens the file for writing at its own name (a log written as a step goes): a link there is
// removed first, so that the file written is a new one in its folder.
bool openAtOwnName(QFile& file, QIODevice::OpenMode mode);
// A folder the program fills itself (a model's "binary" folder, a PEST agent's folder), made with
// its parents; a link at its name is removed first and a real folder made in its place.
bool makeOwnFolder(const QString& path);
// Removes the folder's files whose names match one of the wildcard patterns (links among them as
// links) and that `accepts`, when given, takes; a folder that is itself a link is not entered.
// The number removed.
int removeMatchingFiles(const QString& folder, const QStringList& patterns,
                        const std::function<bool(const QFileInfo&)>& accepts = {});
// True when the folder exists or could be created, parents first.
bool makePath(const QString& path);
// A folder of `parent` that only this user can enter, named after `name` and the user: made
// with owner-only rights, or taken over when it already is this user's own real folder with
// those rights. Where a folder of that name belongs to another user, is a link or is open to
// others, a fresh folder of a unique name is made instead. Empty when none can be made.
QString privateUserFolder(const QString& parent, const QString& name);
bool isFileWritable(const QString& path);
// The folder's file of that name, in whatever letter case it exists there (the exact name
// first); empty when there is none.
QString findFileIgnoringCase(const QString& folder, const QString& fileName);
// Hash of the file's bytes; empty when the file cannot be read.
QByteArray fileChecksum(const QString& path, QCryptographicHash::Algorithm algorithm);
// Flushes the stream into the file and, when every byte reached it, renames the file over the old
// one of its name. False leaves the old file as it was.
bool commitTextFile(QTextStream& out, GeneratedFile& file);
// Writes the bytes beside the file and renames them over it, so that the file is either the old
// one or the whole new one (a generated file: see GeneratedFile).
bool writeFileWhole(const QString& path, const QByteArray& bytes);

// Makes a folder the current one for the scope's life (relative names of a file being read
// resolve against its folder), then puts the previous one back.
class CurrentFolderScope
{
public:
    explicit CurrentFolderScope(const QString& folder) : m_previous(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~CurrentFolderScope() { QDir::setCurrent(m_previous); }
    CurrentFolderScope(const CurrentFolderScope&) = delete;
    CurrentFolderScope& operator=(const CurrentFolderScope&) = delete;

private:
    QString m_previous;
};
