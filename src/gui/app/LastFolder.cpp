#include "app/LastFolder.h"

#include "app/ApplicationInfo.h"
#include "app/GAppData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const char* const kKey = "mostRecentPath";

QString groupKey()
{
    return ApplicationInfo::versionText() + QStringLiteral("/MainWindow/") + QLatin1String(kKey);
}

}  // namespace

QString LastFolder::defaultPath()
{
    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents.first() + "/My Gravale Models").isDir())
        return documents.first() + "/My Gravale Models";
    return QDir::homePath();
}

QString LastFolder::path()
{
    const QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    const QString kept = settings.value(groupKey()).toString();
    return !kept.isEmpty() && QFileInfo(kept).isDir() ? kept : defaultPath();
}

void LastFolder::remember(const QString& fileOrFolder)
{
    if (fileOrFolder.trimmed().isEmpty())
        return;
    const QFileInfo chosen(fileOrFolder);
    const QString folder = chosen.isDir() ? chosen.absoluteFilePath() : chosen.absolutePath();
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    settings.setValue(groupKey(), folder);
}
