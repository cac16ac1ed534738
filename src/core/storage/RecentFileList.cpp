/*
 * Derives new lists and menu texts from a recent-file list, leaving the list passed in unchanged.
 */
#include "core/storage/RecentFileList.h"

#include <QFileInfo>

namespace RecentFileList {

QStringList withFileAdded(const QStringList& list, const QString& path)
{
    QString backslashForm = path;
    backslashForm.replace('/', '\\');
    QString slashForm = path;
    slashForm.replace('\\', '/');
    QStringList result = list;
    // Both forms are removed, so an entry kept with backslashes does not stay behind as a
    // duplicate.
    result.removeAll(backslashForm);
    result.removeAll(slashForm);
    result.prepend(slashForm);
    while (result.size() > kMaximum)
        result.removeLast();
    return result;
}

QStringList existingFiles(const QStringList& list)
{
    QStringList result;
    for (const QString& path : list) {
        if (QFileInfo(path).isFile())
            result.append(path);
    }
    return result;
}

QString actionText(int position, const QString& path)
{
    // The ampersand marks the digit after it as the entry's shortcut key: 3 and "/p/a.gvproj" give
    // "&3 a.gvproj".
    return QString("&%1 %2").arg(position).arg(QFileInfo(path).fileName());
}

}  // namespace RecentFileList
