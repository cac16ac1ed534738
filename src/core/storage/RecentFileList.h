#pragma once

#include <QString>
#include <QStringList>

// The list of recently used projects kept in the settings file: full paths with "/" as
// separator, most recent first, at most ten.
namespace RecentFileList {

constexpr int kMaximum = 10;

// The list with path at the front, once, in its "/" form; the oldest entries beyond ten dropped.
QStringList withFileAdded(const QStringList& list, const QString& path);

// The entries whose file still exists, in order.
QStringList existingFiles(const QStringList& list);

// Text of the menu entry number `position` (counted from 1): "&<n> <file name>".
QString actionText(int position, const QString& path);

}  // namespace RecentFileList
