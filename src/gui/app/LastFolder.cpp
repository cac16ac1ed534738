#include "app/LastFolder.h"

#include "app/GAppData.h"
#include "app/InterfaceSettings.h"
#include "app/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString LastFolder::defaultPath()
{
    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents.first() + "/My Gravale Models").isDir())
        return documents.first() + "/My Gravale Models";
    return QDir::homePath();
}

QString LastFolder::path()
{
    const QString kept = SettingsFile(GAppData::settingsFile()).value(InterfaceSettings::lastFolder);
    return !kept.isEmpty() && QFileInfo(kept).isDir() ? kept : defaultPath();
}

void LastFolder::remember(const QString& fileOrFolder)
{
    if (fileOrFolder.trimmed().isEmpty())
        return;
    const QFileInfo chosen(fileOrFolder);
    const QString folder = chosen.isDir() ? chosen.absoluteFilePath() : chosen.absolutePath();
    SettingsFile(GAppData::settingsFile()).setValue(InterfaceSettings::lastFolder, folder);
}
