#pragma once

#include "core/runs/EngineMessage.h"
#include "core/runs/EngineRelease.h"
#include "core/runs/EngineWarnings.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "core/runs/SpawnedProcess.h"

// One engine run as a child process (spawned, so that a program holding a large model in memory
// starts it as fast as a small one): started in the model folder with its answers written to
// standard input, both output channels passed on line by line, and an honest outcome at the
// end (the exit code, a crash, a time-out, a termination and, where the engine prints one, its
// own line of success are all looked at). Runs on the thread that owns it; nothing waits.
class EngineProcess : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        None,         // no run ended yet, or a run is on
        Normal,       // exit code 0 and the success line seen (when one is asked for)
        Failed,       // another exit code, or no success line
        StartFailed,  // the program could not be started
        Crashed,
        Terminated,   // stopped by terminate()
        TimedOut,     // stopped when the time-out passed
        Refused,      // not started: the engine's files in the working folder lead through links
    };
    Q_ENUM(Outcome)

    struct Request {
        QString program;          // full path, or a bare name looked up on PATH
        QStringList arguments;
        QString workingFolder;
        QByteArray standardInput;  // written once the process has started; empty writes nothing
        // The lines the engine prints when it ended well ("Normal termination of simulation"),
        // one of which it must print; none: the exit code alone decides.
        QStringList successTexts;
        int timeoutSeconds = 0;  // 0: no limit
        // The engine's own files in the working folder where it may tell a cause it does not
        // print (its listing, its log; EngineReportFiles): a failed run whose console names no
        // cause is looked for in them, in this order.
        QStringList reportFiles = {};
        // The working folder's files the engine reads or writes, besides its report files (names
        // relative to the folder; wildcard patterns such as "pest.*" allowed). The engine follows
        // a link among them out of the folder, so one refuses the run; one that has other names
        // besides (a hard link) is made a file of the folder's own first, a pipe there removed.
        QStringList files = {};
        // The files the engine opens by the names its input files give, its outputs among them
        // (writtenFileNames): the program's own start, control and listing files are never one
        // (ProjectPaths::isProgramOnlyFileName), so one of them among these refuses the run, as
        // one that leads out of the folder does. They are held as `files` are too.
        QStringList writtenFiles = {};
        // The folder the working folder must really lie inside (links followed), the project's;
        // empty: not asked.
        QString insideFolder = {};
        // The folder the engine's files lie in, where they lie above the working folder (a
        // ZONEBUDGET batch's folder reads "../modflow.flow" of its model folder); empty: the
        // working folder. A name of the files that leads out of it refuses the run.
        QString filesFolder = {};
        // Started without the system's address-space randomisation, for a release known to read
        // memory it never set (EngineRelease), so that every run of the same input gives the same
        // answer. Every other run keeps randomisation: it guards an engine against input made to
        // attack it.
        bool fixedAddressSpace = false;
        // What the person should know of the engine's release for this run (its fault and the
        // release that mends it): the run's first output line, and said again with its outcome.
        QString releaseNote = {};
    };

    explicit EngineProcess(QObject* parent = nullptr);
    ~EngineProcess() override;

    // False (nothing started) while a run is on. A run refused for links among its files ends
    // (finished with Refused) before this returns.
    bool start(const Request& request);
    // Starting or running.
    bool isRunning() const;
    // Kills a run that is on; its outcome becomes Terminated. Nothing happens otherwise.
    void terminate();

    Outcome outcome() const { return m_outcome; }
    int exitCode() const { return m_exitCode; }
    // One line that says how the last run ended (empty while none ended); a failed run adds the
    // engine's own message on a second line: its error line (with the file it was read from,
    // when it came from one), else its last words. A normal end adds the warnings of the
    // engine's report files (EngineWarnings: a lake gone dry, a stage outside its limits ...).
    // A run whose engine printed its release names it (releaseLine), and a run of a release with
    // a known fault ends with the request's note of it.
    QString outcomeText() const;
    // The release of the last run's engine as its banner said it (EngineRelease::fromBanner);
    // unknown when it printed none.
    EngineRelease release() const;
    // "The engine's release: GSFLOW 2.2.1.", as the outcome ends with it; empty for an unknown
    // release.
    QString releaseLine() const;
    // The line of the engine's output that names the cause (EngineMessage); empty when it
    // printed nothing.
    QString engineMessage() const { return m_message.text(); }
    // The engine's own file that message was read from; empty when the console told it.
    QString engineMessageFile() const { return m_message.causeFile(); }
    const Request& request() const { return m_request; }
    // Delivers started now when it is still to come; true while the engine runs.
    bool waitForStarted() { return m_process.waitForStarted(); }

    // Whether an engine process of the program runs; every one that runs stopped as terminate()
    // stops it (the program's end: the session ends it while engines run).
    static bool anyRunning();
    static void terminateAll();

    // The console line of a process error (" The process crashed." ...).
    static QString errorText(QProcess::ProcessError error);
    // Lines containing ">NUL" are echoed batch commands whose output is thrown away.
    static bool isShownOutputLine(const QString& line);
    // True when a run of that outcome started the engine (it may have written its outputs).
    static bool engineStarted(Outcome outcome) { return outcome != Outcome::StartFailed && outcome != Outcome::Refused; }
    // The names a Fortran engine (the GNU Fortran runtime's, as the Intel one's) opens for a
    // unit its name file does not list, "fort.<unit>": whatever unit a package file of the
    // folder names, its file is among these.
    static constexpr const char* kUnlistedUnitFiles = "fort.*";
    // The name file and the files its entries name, as written there, with the files an MNW1
    // file has the engine open (Mnw1Lines::openedBy), the link file an LMT6 file names, as the
    // engine reads them, and the files of the units no entry lists (kUnlistedUnitFiles); empty
    // without the file.
    static QStringList nameFileNames(const QString& folder, const QString& nameFile);
    // The same without the name file itself and the files an MNW1 file's lines only switch the
    // reading to: the files the engine opens to read or write by the names its inputs give.
    static QStringList writtenFileNames(const QString& folder, const QString& nameFile);
    // What one reading of a name file gives a run's request: nameFileNames, writtenFileNames, the
    // file of its first LIST entry as written and the entries' types (lower case); all empty
    // without the file.
    struct NameFileFiles {
        QStringList files;
        QStringList writtenFiles;
        QString listFile;
        QStringList types;
    };
    static NameFileFiles readNameFile(const QString& folder, const QString& nameFile);
    // The run check start makes: why the engine may not start on the request's files (the
    // working folder lies outside its inside folder, names that lead out of the files' folder,
    // links among the files, files that could not be made the folder's own); empty: it may.
    static QStringList refusedFiles(const Request& request);

signals:
    void started();
    // One line of output, without its terminator; the standard-output lines that carry nothing
    // are left out.
    void outputLine(const QString& line, bool standardError);
    // A program that could not be started (FailedToStart) or crashed (Crashed), just before
    // finished; a kill asked for by terminate or the time-out is no error here.
    void errorOccurred(QProcess::ProcessError error);
    // Once per start, whatever the end (a program that did not start included).
    void finished(EngineProcess::Outcome outcome);
    void runningChanged(bool running);

private:
    void processStarted();
    void readChannel(bool standardError, bool flush);
    void processFinished(int exitCode, bool crashed);
    void timeoutPassed();
    void end(Outcome outcome);
    QString outcomeVerdict() const;
    QString withEngineMessage(const QString& verdict) const;
    void lookForTheCauseInTheReportFiles();
    void lookForWarningsInTheReportFiles();

    SpawnedProcess m_process;
    QTimer m_timeout;
    Request m_request;
    Outcome m_outcome = Outcome::None;
    int m_exitCode = -1;
    bool m_active = false;  // a start not yet answered by finished
    bool m_terminating = false;
    bool m_timedOut = false;
    bool m_successSeen = false;
    EngineMessage m_message;
    EngineWarnings m_warnings;
    QStringList m_refusedLinks;
    // The first lines of the engine's output, where it prints its banner.
    QString m_banner;
    int m_bannerLines = 0;
};
