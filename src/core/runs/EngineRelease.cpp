/*
 * Starts an engine once with no input, reads a title and a version out of what it prints, and
 * keeps the answer in a table shared by the whole program. A lookup turns the program into a real
 * file, asks the table, and only on a miss runs the engine and parses its text. The table is
 * guarded by a mutex that is not held while the engine runs, so two threads asking at once may
 * both start it, and the later answer stays. An unknown release is kept like a known one, until
 * the program file changes.
 */
#include "core/runs/EngineRelease.h"

#include "core/runs/SpawnedProcess.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// An engine prints its banner at once; a program that does not stop at its prompt is ended.
constexpr int kBannerWaitMs = 10000;

// What the banner run printed, standard output before standard error.
QString bannerOf(const QString& path)
{
    // Declared before the process, so it is destroyed after it: the folder is removed only once
    // the process object is gone.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return {};
    SpawnedProcess process;
    if (!process.start(path, {}, scratch.path(), QProcessEnvironment::systemEnvironment().toStringList()))
        return {};
    // With its input closed, an engine that asks for a name reads an end of file instead of
    // waiting.
    process.closeWriteChannel();
    // What was printed before a kill is still read below. The two waits can hold the caller for
    // about twice kBannerWaitMs.
    if (!process.waitForFinished(kBannerWaitMs)) {
        process.kill();
        process.waitForFinished(kBannerWaitMs);
    }
    QByteArray text;
    for (bool standardError : {false, true})
        for (const QByteArray& line : process.takeLines(standardError, true))
            text += line;
    return QString::fromLocal8Bit(text);
}

struct KnownRelease {
    qint64 size = -1;
    QDateTime changed;
    EngineRelease release;
};

}  // namespace

bool EngineRelease::isModflowNwt() const
{
    return title.startsWith(QLatin1String("MODFLOW-NWT"), Qt::CaseInsensitive);
}

QString EngineRelease::name() const
{
    // The banner's title carries the processes built in ("MODFLOW-NWT-SWR1"): the release is
    // named by the engine.
    QString engine = isModflowNwt() ? QStringLiteral("MODFLOW-NWT") : title;
    // GSFLOW's title is a sentence ending in its name: "Coupled Groundwater and Surface-water FLOW
    // model (GSFLOW)".
    if (title.contains(QLatin1String("(GSFLOW)")))
        engine = QStringLiteral("GSFLOW");
    return version.isEmpty() ? engine : engine + QLatin1Char(' ') + version;
}

EngineRelease EngineRelease::fromBanner(const QString& banner)
{
    // The number needs at least one dot: "Version 1.2.0 03/01/2020" gives "1.2.0", while "Version
    // 7" gives nothing. Letters joined to the number are kept.
    static const QRegularExpression versionWord(QStringLiteral("\\bVersion:?\\s+(\\d+(?:\\.\\d+)+[A-Za-z]*)"),
                                                QRegularExpression::CaseInsensitiveOption);
    EngineRelease release;
    for (const QString& line : banner.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("U.S."), Qt::CaseInsensitive))
            continue;
        release.title = trimmed;
        break;
    }
    const QRegularExpressionMatch match = versionWord.match(banner);
    if (match.hasMatch())
        release.version = match.captured(1);
    return release;
}

EngineRelease EngineRelease::of(const QString& program)
{
    const QString path = program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile() || !file.isExecutable())
        return {};
    static QMutex guard;
    static QHash<QString, KnownRelease> known;
    // A link and its target share one entry, and the target is what gets started.
    const QString key = file.canonicalFilePath();
    {
        const QMutexLocker lock(&guard);
        const auto found = known.constFind(key);
        if (found != known.constEnd() && found->size == file.size() && found->changed == file.lastModified())
            return found->release;
    }
    // Size and time are taken before the banner is read, so a program replaced meanwhile no longer
    // matches its entry and is read again.
    KnownRelease read{file.size(), file.lastModified(), fromBanner(bannerOf(key))};
    const QMutexLocker lock(&guard);
    known.insert(key, read);
    return read.release;
}

bool EngineRelease::leavesUzfFlagUnset() const
{
    // The whole version must match: "1.2.0a" would not count.
    return isModflowNwt() && version == QLatin1String("1.2.0");
}

QString EngineRelease::releaseMendingUzfFlag()
{
    return QStringLiteral("MODFLOW-NWT 1.3.0");
}
