#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The entries of folders, each folder listed once while the object lives: the files of a name
// file found without regard to letter case from one listing of their folder, where each file's
// search listed it again. Kept for one reading of a name file, over which its folders do not
// change.
class FolderEntries
{
public:
    // The folder's entries as the case-insensitive search lists them: files, folders, links and
    // hidden entries, without "." and "..", in QDir's name order; empty when it cannot be read.
    const QStringList& of(const QString& folder);

private:
    QHash<QString, QStringList> m_listed;  // by the folder's path as given
};
