#pragma once
// The set-up the import targets share: a Qt application, a temporary folder whose
// "project.gvproj" is the working project, and a person who is never asked anything.
#include "core/tree/ZObjectData.h"
#include "core/interaction/UserInteraction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

namespace fuzzsupport {

inline QTemporaryDir& projectFolder()
{
    static QTemporaryDir folder;
    return folder;
}

inline QString projectPath()
{
    return projectFolder().filePath(QStringLiteral("project.gvproj"));
}

inline void startQuietProject(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    ZObjectData::Environment environment;
    environment.projectPath = [] { return projectPath(); };
    environment.coordinateSystemId = [] { return 1; };
    ZObjectData::setEnvironment(environment);
    static struct Quiet : UserInteraction {
        void message(const QString&, Kind, const QString&) override {}
        Answer question(const QString&, int, Answer defaultAnswer, const QString&) override { return defaultAnswer; }
    } quiet;
    UserInteraction::install(&quiet);
}

struct BundledFile
{
    QString name;
    QByteArray contents;
};

// Whether a bundled file's name is one plain name, or (inFolders) a path of up to three plain
// names below up to `above` steps "../" (which stay inside the folder writeBundle writes below).
inline bool bundledNameTaken(const QString& name, bool inFolders, int above)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_.-]{1,40}$"));
    QStringList parts = name.split(QLatin1Char('/'));
    int up = 0;
    while (inFolders && !parts.isEmpty() && parts.first() == QLatin1String("..") && up < above) {
        parts.removeFirst();
        ++up;
    }
    if (parts.isEmpty() || parts.size() > (inFolders ? 3 : 1))
        return false;
    for (const QString& part : parts)
        if (!plainName.match(part).hasMatch() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return true;
}

// The files of a bundle: each starts with a line "@@ <file name>"; names are kept to plain file
// names, or with inFolders to paths bundledNameTaken takes (at most 32 files).
inline QList<BundledFile> unbundle(const QByteArray& bundle, bool inFolders = false, int above = 0)
{
    QList<BundledFile> files;
    const QByteArray separator("\n@@ ");
    int at = bundle.startsWith("@@ ") ? 3 : -1;
    while (at >= 0 && files.size() < 32) {
        const int nameEnd = bundle.indexOf('\n', at);
        if (nameEnd < 0)
            break;
        const int next = bundle.indexOf(separator, nameEnd);
        const QString name = QString::fromLatin1(bundle.mid(at, nameEnd - at)).trimmed();
        const QByteArray contents = bundle.mid(nameEnd + 1, next < 0 ? -1 : next - nameEnd - 1);
        if (bundledNameTaken(name, inFolders, above))
            files.append({name, contents});
        at = next < 0 ? -1 : next + separator.size();
    }
    return files;
}

// Writes the files into a fresh folder of the project folder (folderName may be a path: a
// bundle's names lead at most as many steps up as it has parts) and returns its path.
inline QString writeBundle(const QList<BundledFile>& files, const QString& folderName)
{
    const QString folder = projectFolder().filePath(folderName);
    QDir(projectFolder().filePath(folderName.section(QLatin1Char('/'), 0, 0))).removeRecursively();
    QDir().mkpath(folder);
    for (const BundledFile& bundled : files) {
        const QString path = QDir::cleanPath(folder + QLatin1Char('/') + bundled.name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bundled.contents);
    }
    return folder;
}

}  // namespace fuzzsupport
