#include "core/runs/EngineProcess.h"

#include "core/files/FileFunctions.h"
#include "core/files/ProjectPaths.h"
#include "core/formats/Mnw1Lines.h"
#include "core/formats/NameFileEntries.h"
#include "core/formats/TransportLinkOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSet>

#include <algorithm>

namespace {

// The program's own folder joins the search path, so that the engines and tools that lie beside
// the program are found by the runs and the batch files they start.
QProcessEnvironment engineEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString programFolder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    const QString path = environment.value(QStringLiteral("PATH"));
    environment.insert(QStringLiteral("PATH"),
                       path.isEmpty() ? programFolder : path + QDir::listSeparator() + programFolder);
    return environment;
}

// Every engine process that lives, for the end of the program (EngineProcess::terminateAll).
QSet<EngineProcess*>& liveProcesses()
{
    static QSet<EngineProcess*> processes;
    return processes;
}

}  // namespace

bool EngineProcess::anyRunning()
{
    const QSet<EngineProcess*>& processes = liveProcesses();
    return std::any_of(processes.begin(), processes.end(), [](const EngineProcess* p) { return p->isRunning(); });
}

void EngineProcess::terminateAll()
{
    // A copy: an end taken in at once may destroy other processes.
    const QSet<EngineProcess*> processes = liveProcesses();
    for (EngineProcess* process : processes)
        if (liveProcesses().contains(process))
            process->terminate();
}

EngineProcess::EngineProcess(QObject* parent) : QObject(parent)
{
    liveProcesses().insert(this);
    qRegisterMetaType<EngineProcess::Outcome>("EngineProcess::Outcome");
    m_timeout.setSingleShot(true);
    connect(&m_process, &SpawnedProcess::started, this, &EngineProcess::processStarted);
    connect(&m_process, &SpawnedProcess::outputRead, this,
            [this](bool standardError) { readChannel(standardError, false); });
    connect(&m_process, &SpawnedProcess::finished, this, &EngineProcess::processFinished);
    connect(&m_process, &SpawnedProcess::startFailed, this, [this] {
        if (m_active)
            end(Outcome::StartFailed);
    });
    connect(&m_timeout, &QTimer::timeout, this, &EngineProcess::timeoutPassed);
}

EngineProcess::~EngineProcess()
{
    liveProcesses().remove(this);
    // A run still on when its owner goes is stopped without reporting to anyone.
    m_process.disconnect(this);
    if (m_process.state() != SpawnedProcess::State::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool EngineProcess::start(const Request& request)
{
    if (isRunning() || m_active)
        return false;
    m_request = request;
    m_outcome = Outcome::None;
    m_exitCode = -1;
    m_terminating = false;
    m_timedOut = false;
    m_successSeen = false;
    m_message.clear();
    m_warnings.clear();
    m_banner.clear();
    m_bannerLines = 0;
    m_active = true;
    emit runningChanged(true);
    m_refusedLinks = refusedFiles(request);
    if (!m_refusedLinks.isEmpty()) {
        end(Outcome::Refused);
        return true;
    }
    if (!request.releaseNote.isEmpty())
        emit outputLine(request.releaseNote, false);
    // A start that fails is answered from the event loop (startFailed), as a run's end is.
    m_process.setFixedAddressSpace(request.fixedAddressSpace);
    m_process.start(request.program, request.arguments, request.workingFolder, engineEnvironment().toStringList());
    return true;
}

QStringList EngineProcess::refusedFiles(const Request& request)
{
    if (!request.insideFolder.isEmpty() && !ProjectPaths::liesInside(request.insideFolder, request.workingFolder))
        return {ProjectPaths::linkDescription(request.workingFolder, request.workingFolder)};
    // Each name as a name of the files' folder: one that leads out of it is refused, whatever the
    // folder holds.
    const QString folder = QDir::cleanPath(request.filesFolder.isEmpty() ? request.workingFolder : request.filesFolder);
    QStringList outside, engineFiles;
    for (const QString& name : request.writtenFiles)
        if (!ProjectPaths::leadsOutOfFolder(name) && ProjectPaths::isProgramOnlyFileName(QFileInfo(name).fileName()))
            outside << QStringLiteral("%1 (a file of the program's own, which the engine would write)").arg(name);
    // The name file's entries are among the files and the written files alike: each is looked at once.
    QStringList names = request.files + request.reportFiles + request.writtenFiles;
    names.removeDuplicates();
    for (const QString& name : qAsConst(names)) {
        const QString written = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString path = QDir::cleanPath(request.workingFolder + QLatin1Char('/') + written);
        if (QDir::isAbsolutePath(written) || !path.startsWith(folder + QLatin1Char('/')))
            outside << QStringLiteral("%1 (a name that leads out of the model folder)").arg(name);
        else
            engineFiles << path.mid(folder.size() + 1);
    }
    if (!outside.isEmpty()) {
        outside.removeDuplicates();
        return outside;
    }
    // Names written differently may name one file ("a/../b", "b"): each is checked once.
    engineFiles.removeDuplicates();
    const QStringList links = ProjectPaths::linksAmong(folder, engineFiles);
    if (!links.isEmpty())
        return links;
    // What the engine writes it writes at the name: a hard link there would take it elsewhere.
    return makeOwnFiles(folder, engineFiles);
}

namespace {

// The bytes of a file of the folder that its name names inside it, as a regular file; none
// otherwise (the run check names a name that leads out).
QByteArray ownFileBytes(const QString& folder, const QString& name)
{
    if (ProjectPaths::leadsOutOfFolder(name))
        return {};
    QByteArray bytes;
    return readRegularFile(QDir(folder).filePath(name), bytes) ? bytes : QByteArray();
}

// What a name file's entries have the engine open, as it reads their files: the entries, the
// files an MNW1 file's lines name (its outputs, its per-well files, the files its reading
// switches to) and the link file of an LMT6 file; with the first LIST entry and the entries'
// types. Only a regular file is read (a pipe at the name is never waited on).
struct NamedFiles {
    QStringList written;
    QStringList read;  // only read: the files an MNW1 file's reading switches to
    QString listFile;
    QStringList types;
};

NamedFiles namedFiles(const QString& folder, const QString& nameFile)
{
    // Read at once: a name file is a few lines.
    QByteArray text;
    if (!readRegularFile(QDir(folder).filePath(nameFile), text))
        return {};
    NamedFiles named;
    NameFileEntries::Fields fields;
    const auto bytesOf = [&folder](const QString& name) { return ownFileBytes(folder, name); };
    for (int start = 0; start < text.size();) {
        int end = text.indexOf('\n', start);
        end = end < 0 ? text.size() : end + 1;
        const QString line = QString::fromLatin1(text.constData() + start, end - start);
        start = end;
        if (!NameFileEntries::parseLine(line, fields) || !fields.complete)
            continue;
        const QString entry = fields.writtenFileName;
        named.written << entry;
        named.types << fields.type;
        if (fields.type == QLatin1String("list") && named.listFile.isEmpty()) {
            named.listFile = entry;
        } else if (fields.type == QLatin1String("mnw1")) {
            const Mnw1Lines::Opened opened = Mnw1Lines::openedBy(QFileInfo(entry).fileName(), bytesOf(entry), bytesOf);
            named.written << opened.written;
            named.read << opened.redirected;
        } else if (fields.type == QLatin1String("lmt6") || fields.type == QLatin1String("lmt7") ||
                   fields.type == QLatin1String("lmt8")) {
            named.written << TransportLinkOptions::outputFileNameRead(QString::fromLatin1(bytesOf(entry)), entry);
        }
    }
    return named;
}

QStringList engineFilesWithNameFile(const QString& nameFile, const NamedFiles& named)
{
    return QStringList{nameFile} + named.written + named.read + QStringList{QLatin1String(EngineProcess::kUnlistedUnitFiles)};
}

}  // namespace

QStringList EngineProcess::nameFileNames(const QString& folder, const QString& nameFile)
{
    if (!QFileInfo(QDir(folder).filePath(nameFile)).exists())
        return {};
    return engineFilesWithNameFile(nameFile, namedFiles(folder, nameFile));
}

QStringList EngineProcess::writtenFileNames(const QString& folder, const QString& nameFile)
{
    return namedFiles(folder, nameFile).written;
}

EngineProcess::NameFileFiles EngineProcess::readNameFile(const QString& folder, const QString& nameFile)
{
    if (!QFileInfo(QDir(folder).filePath(nameFile)).exists())
        return {};
    const NamedFiles named = namedFiles(folder, nameFile);
    return {engineFilesWithNameFile(nameFile, named), named.written, named.listFile, named.types};
}

bool EngineProcess::isRunning() const
{
    return m_process.state() != SpawnedProcess::State::NotRunning;
}

void EngineProcess::terminate()
{
    if (!isRunning())
        return;
    m_terminating = true;
    m_process.kill();
}

bool EngineProcess::isShownOutputLine(const QString& line)
{
    return !line.contains(QLatin1String(">NUL")) && !line.simplified().isEmpty();
}

void EngineProcess::processStarted()
{
    if (m_request.timeoutSeconds > 0)
        m_timeout.start(m_request.timeoutSeconds * 1000);
    // The answers are all the engine gets: an engine that asks for more reads the end of its
    // input and stops instead of waiting for ever.
    if (!m_request.standardInput.isEmpty())
        m_process.write(m_request.standardInput);
    m_process.closeWriteChannel();
    emit started();
}

// Complete lines as they come; at the end (flush) also the text after the last terminator, so
// that an engine's closing words are never lost.
void EngineProcess::readChannel(bool standardError, bool flush)
{
    const QList<QByteArray> lines = m_process.takeLines(standardError, flush);
    for (const QByteArray& raw : qAsConst(lines)) {
        QString line = QString::fromUtf8(raw);
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        for (const QString& success : qAsConst(m_request.successTexts))
            if (line.contains(success, Qt::CaseInsensitive))
                m_successSeen = true;
        m_message.take(line, standardError);
        m_warnings.takeConsoleLine(line);
        constexpr int kBannerLines = 20;
        if (!standardError && m_bannerLines < kBannerLines && !line.trimmed().isEmpty()) {
            m_banner += line + QLatin1Char('\n');
            ++m_bannerLines;
        }
        if (standardError || isShownOutputLine(line))
            emit outputLine(line, standardError);
    }
}

void EngineProcess::processFinished(int exitCode, bool crashed)
{
    readChannel(false, true);
    readChannel(true, true);
    m_exitCode = exitCode;
    const bool failed = exitCode != 0 || (!m_request.successTexts.isEmpty() && !m_successSeen);
    const bool stopped = m_timedOut || m_terminating;
    if (!stopped && (crashed || failed))
        lookForTheCauseInTheReportFiles();
    if (m_timedOut)
        end(Outcome::TimedOut);
    else if (m_terminating)
        end(Outcome::Terminated);
    else if (crashed)
        end(Outcome::Crashed);
    else if (failed)
        end(Outcome::Failed);
    else {
        lookForWarningsInTheReportFiles();
        end(Outcome::Normal);
    }
}

void EngineProcess::lookForWarningsInTheReportFiles()
{
    const QDir folder(m_request.workingFolder);
    for (const QString& name : qAsConst(m_request.reportFiles)) {
        QFile file(folder.filePath(name));
        if (openRegularFile(file))
            m_warnings.takeReport(file, name);
    }
}

void EngineProcess::lookForTheCauseInTheReportFiles()
{
    const QDir folder(m_request.workingFolder);
    for (const QString& name : qAsConst(m_request.reportFiles)) {
        if (m_message.hasError())
            return;
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            m_message.takeListing(file, name);
    }
}

void EngineProcess::timeoutPassed()
{
    if (!isRunning())
        return;
    m_timedOut = true;
    m_process.kill();
}

void EngineProcess::end(Outcome outcome)
{
    if (!m_active)
        return;
    m_timeout.stop();
    m_active = false;
    m_outcome = outcome;
    if (outcome == Outcome::StartFailed)
        emit errorOccurred(QProcess::FailedToStart);
    else if (outcome == Outcome::Crashed)
        emit errorOccurred(QProcess::Crashed);
    emit finished(outcome);
    emit runningChanged(false);
}

EngineRelease EngineProcess::release() const
{
    return EngineRelease::fromBanner(m_banner);
}

QString EngineProcess::releaseLine() const
{
    const EngineRelease engine = release();
    return engine.known() ? tr("The engine's release: %1.").arg(engine.name()) : QString();
}

QString EngineProcess::outcomeText() const
{
    QString text = outcomeVerdict();
    if (text.isEmpty() || !engineStarted(m_outcome))
        return text;
    const QString releaseText = releaseLine();
    if (!releaseText.isEmpty())
        text += QLatin1Char('\n') + releaseText;
    if (!m_request.releaseNote.isEmpty())
        text += QLatin1Char('\n') + m_request.releaseNote;
    return text;
}

QString EngineProcess::outcomeVerdict() const
{
    switch (m_outcome) {
    case Outcome::None:
        return QString();
    case Outcome::Normal:
        return tr("The run ended normally.") + m_warnings.text();
    case Outcome::Failed:
        if (m_exitCode != 0)
            return withEngineMessage(tr("The run failed: the engine ended with exit code %1.").arg(m_exitCode));
        return withEngineMessage(tr("The run failed: the engine ended without \"%1\".")
                                     .arg(m_request.successTexts.join(QStringLiteral("\" or \""))));
    case Outcome::StartFailed:
        return tr("The engine could not be started: %1").arg(m_process.errorString());
    case Outcome::Crashed:
        return withEngineMessage(tr("The run failed: the engine crashed."));
    case Outcome::Terminated:
        return tr("The run was terminated.");
    case Outcome::TimedOut:
        return tr("The run was stopped after the time-out of %1 seconds.").arg(m_request.timeoutSeconds);
    case Outcome::Refused:
        return tr("The run was not started: the engine would follow these links or names out of the model folder, or "
                  "write files of the program's own:\n%1\n"
                  "Remove them and run again.")
            .arg(m_refusedLinks.join(QLatin1Char('\n')));
    }
    return QString();
}

QString EngineProcess::withEngineMessage(const QString& verdict) const
{
    const QString message = engineMessage();
    if (message.isEmpty())
        return verdict;
    if (!m_message.hasError())
        return verdict + tr("\nThe engine's last message: %1").arg(message);
    if (!m_message.causeFile().isEmpty())
        return verdict + tr("\nThe engine reported in \"%1\": %2").arg(m_message.causeFile(), message);
    return verdict + tr("\nThe engine reported: %1").arg(message);
}

QString EngineProcess::errorText(QProcess::ProcessError error)
{
    switch (error) {
    case QProcess::FailedToStart: return QStringLiteral(" The process failed to start.");
    case QProcess::Crashed: return QStringLiteral(" The process crashed.");
    case QProcess::Timedout: return QStringLiteral(" The process timed out.");
    case QProcess::ReadError: return QStringLiteral(" The process encountered read errors.");
    case QProcess::WriteError: return QStringLiteral(" The process encountered write errors.");
    default: return QStringLiteral(" The process encountered unknown errors.");
    }
}
