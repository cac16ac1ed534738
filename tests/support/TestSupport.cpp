/*
 * Finds the engine fixtures, copies fixture folders out for tests to change, and reads and writes
 * whole files as raw bytes. Copying looks up its source through the same function that tests call
 * to read fixtures directly. A copy that fails midway leaves what it has already written.
 */
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

QString fixturesDir()
{
    // An empty variable counts as unset and leaves the compiled-in folder in use.
    const QByteArray fromEnvironment = qgetenv("GV_FIXTURES");
    if (!fromEnvironment.isEmpty())
        return QString::fromLocal8Bit(fromEnvironment);
    return QStringLiteral(GV_FIXTURES_DIR);
}

bool copyFixtureFolder(const QString& relativeFolder, const QString& destination)
{
    const QDir source(fixturesDir() + "/" + relativeFolder);
    if (!source.exists() || !QDir().mkpath(destination))
        return false;
    QDirIterator it(source.absolutePath(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = destination + "/" + source.relativeFilePath(path);
        if (QFileInfo(path).isDir()) {
            if (!QDir().mkpath(target))
                return false;
        } else {
            // QFile::copy does not overwrite, so a file already at the target would fail the copy.
            QFile::remove(target);
            if (!QFile::copy(path, target))
                return false;
            // The copy takes over the fixture's permissions; without this a read-only fixture
            // would give the test a file it cannot edit.
            QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
        }
    }
    return true;
}

QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool writeWholeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

}  // namespace testsupport
