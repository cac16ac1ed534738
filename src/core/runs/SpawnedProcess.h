#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <sys/types.h>

class QSocketNotifier;
class QTimer;

// A child process started with posix_spawn, its standard channels on pipes watched by the event
// loop. The child is made without copying the parent's address space (the start of a program
// holding a large model in memory costs what a small one's does); QProcess forks instead.
// Runs on the thread that owns it.
class SpawnedProcess : public QObject
{
    Q_OBJECT

public:
    enum class State { NotRunning, Starting, Running };

    explicit SpawnedProcess(QObject* parent = nullptr);
    ~SpawnedProcess() override;

    // Starts program (a path, relative ones taken from workingFolder; a bare name is looked up
    // on this process's PATH) with arguments and the environment's "NAME=value" entries. False
    // when it could not be started: errorString() says why and startFailed follows from the
    // event loop (or at waitForStarted). Otherwise started follows from the event loop, or at
    // waitForStarted. Until either comes the state is Starting.
    bool start(const QString& program, const QStringList& arguments, const QString& workingFolder,
               const QStringList& environment);
    // Whether the next start makes the child without the system's address-space randomisation
    // (Linux: the personality ADDR_NO_RANDOMIZE, for that child and what it starts alone). Off
    // by default: randomisation guards an engine against input made to attack it.
    void setFixedAddressSpace(bool fixed) { m_fixedAddressSpace = fixed; }
    bool fixedAddressSpace() const { return m_fixedAddressSpace; }
    State state() const { return m_state; }
    // Delivers started (or startFailed) now when it is still to come; true while the child runs.
    bool waitForStarted();
    // Blocks up to milliseconds (-1: no limit) for the child's end, then delivers finished.
    bool waitForFinished(int milliseconds);
    // Sends SIGKILL; finished follows.
    void kill();

    // Queued for the child's standard input; closeWriteChannel ends it once all is written.
    void write(const QByteArray& bytes);
    void closeWriteChannel();

    // The complete lines read from a channel (with their terminators), and with all the rest
    // (the text after the last terminator) too.
    QList<QByteArray> takeLines(bool standardError, bool all);
    QString errorString() const { return m_errorString; }

signals:
    void started();
    void startFailed();
    void outputRead(bool standardError);
    // exitCode is the child's, or -1 when a signal ended it (crashed).
    void finished(int exitCode, bool crashed);

private:
    struct Channel {
        int fd = -1;
        QSocketNotifier* notifier = nullptr;
        QByteArray buffer;
    };

    bool failStart();
    void deliverStarted();
    void readChannel(Channel& channel, bool standardError);
    void writePending();
    void childEnded();
    bool reap(bool block);
    void closeChannel(Channel& channel);
    void closeAll();

    State m_state = State::NotRunning;
    pid_t m_pid = -1;
    int m_pidFd = -1;
    QSocketNotifier* m_exitNotifier = nullptr;
    QTimer* m_exitPoll = nullptr;  // where the kernel gives no process descriptor
    Channel m_output;
    Channel m_error;
    Channel m_input;
    QByteArray m_pendingInput;
    bool m_closeInputWhenWritten = false;
    QString m_errorString;
    int m_lastStatus = 0;  // of waitpid
    bool m_startFailed = false;
    bool m_fixedAddressSpace = false;
};
