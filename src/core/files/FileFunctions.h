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
// A project folder may come from someone else and hold links anywhere, hard links and pipes
// among them. What the program writes or removes there is never followed through a link: a link
// at a name it writes is replaced by the new file or folder (and noted, see ReplacedLinks), one it
// removes goes itself, and what a link leads to is left alone. A file it writes as it goes is made
// anew, so that a file with other names (a hard link) is never written into, and nothing that is
// not a regular file is opened. Whole files are written through GeneratedFile (writeFileWhole).
// The files are made, opened and removed through a handle of their folder (FolderHandle): where a
// folder they must lie inside is given (`within`), the folder's real place is checked.

// True when a link stands at the path, dangling or not; a separator at the path's end ("model/")
// still names the link, not the folder it leads to. The functions below take paths so.
bool isLinkAt(const QString& path);
// Deletes a folder and everything in it. Links are removed, never followed, the folder itself
// included. True when nothing is left at the path.
bool removeFolder(const QString& path);
// Removes a link at the path (noted, see ReplacedLinks), so that what is written there next is
// new; true when no link is left there.
bool removeLinkAt(const QString& path);
// Opens the file for writing at its own name (a log written as a step goes, a working file):
// whatever stands there but a folder (a link, a file with other names, a pipe) is removed first
// and the file is created anew, exclusively, never through a link. Append keeps a regular file
// that has this one name. False when the folder is not there or does not lie inside `within`.
bool openAtOwnName(QFile& file, QIODevice::OpenMode mode, const QString& within = QString());
// Opens a file the program made before (a working file) for reading or updating: only a regular
// file of this one name, never a link, a file with other names or a pipe; false otherwise (the
// caller makes it anew).
bool openOwnFile(QFile& file, QIODevice::OpenMode mode, const QString& within = QString());
// Opens an existing file for reading, links followed: false for a pipe, a device or a folder at
// the path, without waiting on it.
bool openRegularFile(QFile& file, QIODevice::OpenMode mode = QIODevice::ReadOnly);
// Reads an existing regular file at once, as openRegularFile opens it: false (bytes empty or
// partial) for a pipe, a device or a folder, a file missing or not read to its end.
bool readRegularFile(const QString& path, QByteArray& bytes);
// Removes the file or link at the path, never a folder; true when nothing is left there. False
// when the path's folder does not lie inside `within`.
bool removeOwnFile(const QString& path, const QString& within = QString());
// Makes each file of the folder that the names match (as ProjectPaths::linksAmong matches them)
// the folder's own before something writes it: one with other names besides (a hard link) is
// replaced by a copy of its bytes, a pipe, socket or device is removed; a name that leads out of
// the folder (ProjectPaths::leadsOutOfFolder) is never followed. The names that could not be, each
// as "name (a file with other names)", "name (not a file)" or "name (a name that leads out of the
// folder)".
QStringList makeOwnFiles(const QString& folder, const QStringList& names);
// What the file at the path shares with other places: "a symbolic link to <target>", "one of 2
// names of one file (hard links)"; empty for a regular file of this one name or none at all.
QString sharedFileAt(const QString& path);
// Makes the path a file of its own: a copy of the bytes it reads as (links followed; never a
// pipe) put in place of the link or of this one of the file's names. What the link led to and the
// file's other names stay as they were. False (nothing changed) when it cannot be read or
// written.
bool makeOwnCopy(const QString& path);
// A folder the program fills itself (a model's "binary" folder, a PEST agent's folder), made with
// its parents; a link at its name is removed first and a real folder made in its place.
bool makeOwnFolder(const QString& path);
// Removes the folder's files whose names match one of the wildcard patterns (links among them as
// links) and that `accepts`, when given, takes; a folder that is itself a link, or that does not
// lie inside `within`, is not entered. The number removed.
int removeMatchingFiles(const QString& folder, const QStringList& patterns,
                        const std::function<bool(const QFileInfo&)>& accepts = {}, const QString& within = QString());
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

