#include "core/formats/FolderEntries.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace {

// Whether QDir's listing of files, folders and hidden entries (no System entries) holds the entry:
// a file or a folder, or a link to something that exists (a broken link, a pipe, a socket and a
// device are left out). The entry's type is the folder's own word where it gives one.
bool listedByQDir(const QByteArray& folder, const dirent& entry)
{
    const auto linkTargetExists = [&] {
        struct stat target;
        return ::stat((folder + entry.d_name).constData(), &target) == 0;
    };
    switch (entry.d_type) {
    case DT_REG:
    case DT_DIR:
        return true;
    case DT_LNK:
        return linkTargetExists();
    case DT_UNKNOWN: {
        struct stat status;
        if (::lstat((folder + entry.d_name).constData(), &status) != 0)
            return false;
        if (S_ISLNK(status.st_mode))
            return linkTargetExists();
        return S_ISREG(status.st_mode) || S_ISDIR(status.st_mode);
    }
    default:
        return false;
    }
}

// QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) from one reading
// of the folder: its entries in the folder's own order, then sorted as QDir sorts by default (Name
// | IgnoreCase: by the lower-case names, compared as UTF-16; names equal in lower case keep the
// places the same sort of the same order gives them). Folders QDir reads otherwise (the current
// folder for an empty path, Qt's resources, a name with a null character) are left to it.
QStringList listedEntries(const QString& folder)
{
    if (folder.isEmpty() || folder.startsWith(QLatin1Char(':')) || folder.contains(QChar(0)))
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QByteArray path = QFile::encodeName(folder);
    if (!path.endsWith('/'))
        path.append('/');
    DIR* dir = ::opendir(path.constData());
    if (!dir)
        return {};
    struct Entry
    {
        QString name;
        QString lower;
    };
    std::vector<Entry> entries;
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        if (!listedByQDir(path, *entry))
            continue;
        QString decoded = QFile::decodeName(name);
        QString lower = decoded.toLower();
        entries.push_back({std::move(decoded), std::move(lower)});
    }
    ::closedir(dir);
    if (entries.size() > 1)
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& a, const Entry& b) { return a.lower.compare(b.lower) < 0; });
    QStringList names;
    names.reserve(int(entries.size()));
    for (Entry& entry : entries)
        names.append(std::move(entry.name));
    return names;
}

}  // namespace

const QStringList& FolderEntries::of(const QString& folder)
{
    auto listed = m_listed.find(folder);
    if (listed == m_listed.end())
        listed = m_listed.insert(folder, listedEntries(folder));
    return *listed;
}

QString FolderEntries::located(const QString& folder, const QString& fileName, const std::function<QString()>& locate)
{
    const QString key = folder + QChar(0) + fileName;
    auto found = m_located.find(key);
    if (found == m_located.end())
        found = m_located.insert(key, locate());
    return *found;
}
