#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// The entries of folders, each folder listed once while the object lives: the files of a name
// file found without regard to letter case from one listing of their folder, where each file's
// search listed it again, and each file the name file lists looked for once for the check and
// the reading. Kept for one reading of a name file, over which its folders do not change.
class FolderEntries
{
public:
    // The folder's entries as the case-insensitive search lists them: files, folders, links and
    // hidden entries, without "." and "..", in QDir's name order; empty when it cannot be read.
    const QStringList& of(const QString& folder);
    // Where the file of this name was found below the folder (empty: nowhere): what `locate`
    // answers when first asked, the same answer after.
    QString located(const QString& folder, const QString& fileName, const std::function<QString()>& locate);

private:
    QHash<QString, QStringList> m_listed;  // by the folder's path as given
    QHash<QString, QString> m_located;     // by the folder's path and the file's name as given
};
