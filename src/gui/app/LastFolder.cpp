/*
 * Keeps the dialogs' start folder as one setting. remember() stores an absolute folder, and path()
 * tests it again on each reading, because it may have been deleted or its drive removed since.
 */
#include "gui/app/LastFolder.h"

#include "gui/app/InterfaceSettings.h"
#include "core/app/SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

LastFolder::LastFolder(QString settingsFile) : m_settingsFile(std::move(settingsFile)) {}

QString LastFolder::defaultPath()
{
    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents.first() + "/My Gravale Models").isDir())
        return documents.first() + "/My Gravale Models";
    return QDir::homePath();
}

QString LastFolder::path() const
{
    if (m_settingsFile.isEmpty())
        return defaultPath();
    const QString kept = SettingsFile(m_settingsFile).value(InterfaceSettings::lastFolder);
    return !kept.isEmpty() && QFileInfo(kept).isDir() ? kept : defaultPath();
}

void LastFolder::remember(const QString& fileOrFolder) const
{
    if (m_settingsFile.isEmpty() || fileOrFolder.trimmed().isEmpty())
        return;
    const QFileInfo chosen(fileOrFolder);
    // Anything that is not an existing folder counts as a file, even one not yet written:
    // "/data/a/new.txt" keeps "/data/a".
    const QString folder = chosen.isDir() ? chosen.absoluteFilePath() : chosen.absolutePath();
    SettingsFile(m_settingsFile).setValue(InterfaceSettings::lastFolder, folder);
}
