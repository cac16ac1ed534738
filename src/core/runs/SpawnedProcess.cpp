/*
 * Spawns a child with its three standard channels on pipes and turns what happens to it into
 * signals on the owner's thread. start opens the pipes, spawns and sets up notifiers; from then on
 * the event loop, or the poll loop of waitForFinished, drives the same readChannel, writePending
 * and childEnded. The state goes from NotRunning to Starting to Running and back, and
 * deliverStarted is the one place that leaves Starting by a signal, so started comes before
 * finished. A child has ended for this object only once reap has collected it with waitpid; until
 * then its process number stays valid. closeAll drops descriptors and watchers but keeps the text
 * read, which can still be taken after finished.
 */
#include "core/runs/SpawnedProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#ifdef Q_OS_LINUX
#include <sys/personality.h>
#endif
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Without a process descriptor, the child's end is noticed at most about this many milliseconds
// late, by the timer as well as in waitForFinished.
constexpr int kExitPollMs = 20;

// A write into the pipe of a child that has ended must fail with EPIPE, not end this program.
void ignoreBrokenPipes()
{
    // A static's initialiser runs once, even with several threads, so the handler is set at the
    // first start and left alone afterwards.
    static const bool ignored = [] {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        return ::sigaction(SIGPIPE, &ignore, nullptr) == 0;
    }();
    Q_UNUSED(ignored)
}

// The descriptor becomes readable when the process ends, which lets a notifier or poll wait for
// it. With -1 (no such system call, or the kernel refuses it) the callers fall back on asking
// every kExitPollMs.
int openProcessDescriptor(pid_t pid)
{
#ifdef SYS_pidfd_open
    const long fd = ::syscall(SYS_pidfd_open, pid, 0);
    if (fd >= 0) {
        ::fcntl(int(fd), F_SETFD, FD_CLOEXEC);
        return int(fd);
    }
#else
    Q_UNUSED(pid)
#endif
    return -1;
}

// A bare name found on this process's PATH; any other name is taken as it is (a relative one
// from the working folder, where the child starts).
QByteArray executablePath(const QString& program)
{
    // posix_spawn, unlike posix_spawnp, does not search PATH, so it is done here. A name not found
    // is passed on unchanged and the spawn then reports the error.
    if (!program.contains(QLatin1Char('/'))) {
        const QString found = QStandardPaths::findExecutable(program);
        if (!found.isEmpty())
            return QFile::encodeName(found);
    }
    return QFile::encodeName(program);
}

// The two ends of a pipe, -1 for an end that is not open. There is no destructor: whoever opens
// one closes its ends or hands them on.
struct Pipe {
    int read = -1;
    int write = -1;
    // O_CLOEXEC keeps these descriptors out of every program started; the copies dup2 makes in the
    // child lose the flag. Otherwise a child would hold the write end of its own input and never
    // read an end of file there.
    bool open() { int ends[2]; if (::pipe2(ends, O_CLOEXEC) != 0) return false; read = ends[0]; write = ends[1]; return true; }
    void close() { if (read >= 0) ::close(read); if (write >= 0) ::close(write); read = write = -1; }
};

// The flags already set are read first and kept; F_SETFL alone would replace them.
void setNonBlocking(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// posix_spawn has no attribute for the personality: the child takes that of the thread that
// makes it, so this thread carries ADDR_NO_RANDOMIZE while it spawns and then gets its own back.
// The flag takes effect when a program is loaded; this process's address space stays as it is.
class FixedAddressSpaceWhileSpawning
{
public:
    explicit FixedAddressSpaceWhileSpawning(bool fixed)
    {
#ifdef Q_OS_LINUX
        if (!fixed)
            return;
        // The argument 0xffffffff only asks for the current personality. If that fails, or fixed
        // is false, m_kept stays -1 and the destructor restores nothing.
        m_kept = ::personality(0xffffffff);
        if (m_kept != -1)
            ::personality(static_cast<unsigned long>(m_kept) | ADDR_NO_RANDOMIZE);
#else
        Q_UNUSED(fixed)
#endif
    }
    ~FixedAddressSpaceWhileSpawning()
    {
#ifdef Q_OS_LINUX
        if (m_kept != -1)
            ::personality(static_cast<unsigned long>(m_kept));
#endif
    }
    // A copy would put the old personality back a second time, possibly in the middle of another
    // spawn.
    FixedAddressSpaceWhileSpawning(const FixedAddressSpaceWhileSpawning&) = delete;
    FixedAddressSpaceWhileSpawning& operator=(const FixedAddressSpaceWhileSpawning&) = delete;

private:
    int m_kept = -1;
};

// The null-ended array that argv and envp must be. It points into the given byte arrays, so these
// must outlive it and stay unchanged.
std::vector<char*> pointers(std::vector<QByteArray>& texts)
{
    std::vector<char*> list;
    for (QByteArray& text : texts)
        list.push_back(text.data());
    list.push_back(nullptr);
    return list;
}

}  // namespace

SpawnedProcess::SpawnedProcess(QObject* parent) : QObject(parent) {}

SpawnedProcess::~SpawnedProcess()
{
    // A child still there is killed and waited for, so that no zombie is left; finished is not
    // emitted. After a failed start that is still undelivered, m_pid is -1 and there is nothing to
    // kill.
    if (m_state != State::NotRunning && m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        reap(true);
    }
    closeAll();
}

bool SpawnedProcess::start(const QString& program, const QStringList& arguments, const QString& workingFolder,
                           const QStringList& environment)
{
    // Starting refuses too: a second start has to wait until the first one's failure or end has
    // been delivered.
    if (m_state != State::NotRunning)
        return false;
    ignoreBrokenPipes();
    m_errorString.clear();
    m_pendingInput.clear();
    m_closeInputWhenWritten = false;
    m_output.buffer.clear();
    m_error.buffer.clear();

    std::vector<QByteArray> argumentTexts{executablePath(program)};
    for (const QString& argument : arguments)
        argumentTexts.push_back(argument.toLocal8Bit());
    std::vector<QByteArray> environmentTexts;
    for (const QString& entry : environment)
        environmentTexts.push_back(entry.toLocal8Bit());
    // Taken only now that both lists are complete, since a later push_back could move the byte
    // arrays.
    std::vector<char*> argv = pointers(argumentTexts), envp = pointers(environmentTexts);
    const QByteArray folder = QFile::encodeName(QDir::toNativeSeparators(workingFolder));

    Pipe input, output, error;
    // Opening stops at the first failure, and close skips the ends still at -1, so closing all
    // three is right however many were opened.
    if (!input.open() || !output.open() || !error.open()) {
        m_errorString = tr("No pipes for the process: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        input.close(), output.close(), error.close();
        return failStart();
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the child in the order they are added. An empty folder adds no change of
    // folder, and the child starts in this process's own.
    posix_spawn_file_actions_adddup2(&actions, input.read, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.write, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, error.write, STDERR_FILENO);
    if (!folder.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    // An ignored signal stays ignored across exec. The child gets SIGPIPE's default back, so that
    // a program writing into a closed pipe ends as it would from a shell.
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    // glibc makes the child with CLONE_VM | CLONE_VFORK and reports a failed exec here.
    int failure = 0;
    {
        // The block ends the changed personality right after the spawn; a later spawn from this
        // thread would otherwise inherit it.
        const FixedAddressSpaceWhileSpawning personality(m_fixedAddressSpace);
        failure = ::posix_spawn(&m_pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    }
    // The parent gives up the child's ends of the pipes as well: while it held a write end itself,
    // reading the output would never meet the end of file.
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(input.read);
    ::close(output.write);
    ::close(error.write);
    if (failure != 0) {
        // After a failed spawn the number is unspecified, and kill or the destructor must not
        // signal some other process.
        m_pid = -1;
        ::close(input.write);
        ::close(output.read);
        ::close(error.read);
        m_errorString = tr("%1: %2").arg(program, QString::fromLocal8Bit(std::strerror(failure)));
        return failStart();
    }

    m_state = State::Starting;
    // The inner lambda refers to a member (m_output or m_error), not to a local, so it stays valid
    // as long as this object does.
    const auto watch = [this](Channel& channel, int fd, bool standardError) {
        channel.fd = fd;
        // readChannel reads until nothing is left; on a blocking descriptor its last read would
        // hang the thread.
        setNonBlocking(fd);
        channel.notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(channel.notifier, &QSocketNotifier::activated, this,
                [this, &channel, standardError] { readChannel(channel, standardError); });
    };
    watch(m_output, output.read, false);
    watch(m_error, error.read, true);
    m_input.fd = input.write;
    setNonBlocking(m_input.fd);
    m_input.notifier = new QSocketNotifier(m_input.fd, QSocketNotifier::Write, this);
    // A pipe with room is always writable, so this notifier would fire without pause. writePending
    // turns it on only while the pipe is full.
    m_input.notifier->setEnabled(false);
    connect(m_input.notifier, &QSocketNotifier::activated, this, &SpawnedProcess::writePending);

    m_pidFd = openProcessDescriptor(m_pid);
    if (m_pidFd >= 0) {
        m_exitNotifier = new QSocketNotifier(m_pidFd, QSocketNotifier::Read, this);
        connect(m_exitNotifier, &QSocketNotifier::activated, this, &SpawnedProcess::childEnded);
    } else {
        m_exitPoll = new QTimer(this);
        connect(m_exitPoll, &QTimer::timeout, this, &SpawnedProcess::childEnded);
        m_exitPoll->start(kExitPollMs);
    }
    // Queued, so that the caller has start's return value before any signal and can still connect
    // to started.
    QMetaObject::invokeMethod(this, &SpawnedProcess::deliverStarted, Qt::QueuedConnection);
    return true;
}

// As a start that worked, one that failed is answered from the event loop; till then the process
// is Starting, so that a caller waiting for its end sees it.
bool SpawnedProcess::failStart()
{
    m_startFailed = true;
    m_state = State::Starting;
    QMetaObject::invokeMethod(this, &SpawnedProcess::deliverStarted, Qt::QueuedConnection);
    return false;
}

void SpawnedProcess::deliverStarted()
{
    // The queued call, waitForStarted, waitForFinished and childEnded all come here; the first
    // delivers and the others find the state changed.
    if (m_state != State::Starting)
        return;
    if (m_startFailed) {
        // Flag and state are reset before the signal, so that a slot may call start again.
        m_startFailed = false;
        m_state = State::NotRunning;
        emit startFailed();
        return;
    }
    m_state = State::Running;
    emit started();
}

bool SpawnedProcess::waitForStarted()
{
    deliverStarted();
    return m_state == State::Running;
}

// False when nothing runs, the start failed, the time is up or poll fails. Signals are emitted
// from inside this call, as they would be from the event loop.
bool SpawnedProcess::waitForFinished(int milliseconds)
{
    deliverStarted();
    if (m_state == State::NotRunning)
        return false;
    QElapsedTimer clock;
    clock.start();
    while (m_state != State::NotRunning) {
        // Never below 0 when there is a limit, as poll takes a negative number to mean no limit.
        const int left = milliseconds < 0 ? -1 : int(qMax<qint64>(0, milliseconds - clock.elapsed()));
        std::vector<pollfd> watched;
        for (Channel* channel : {&m_output, &m_error})
            if (channel->fd >= 0)
                watched.push_back({channel->fd, POLLIN, 0});
        // Watched only with bytes waiting; an idle writable pipe would make poll return at once,
        // again and again.
        if (m_input.fd >= 0 && !m_pendingInput.isEmpty())
            watched.push_back({m_input.fd, POLLOUT, 0});
        if (m_pidFd >= 0)
            watched.push_back({m_pidFd, POLLIN, 0});
        // Without a process descriptor the wait is cut into slices: of 50 ms the first poll gets
        // 20, and with 15 left the last gets 15.
        const int pollMs = m_pidFd >= 0 ? left : (left < 0 ? kExitPollMs : qMin(left, kExitPollMs));
        if (::poll(watched.data(), nfds_t(watched.size()), pollMs) < 0 && errno != EINTR)
            return false;
        // Channels are read and written whatever poll reported, which is harmless as they do not
        // block. Draining them here keeps a child from stalling on a full pipe while its end is
        // awaited.
        readChannel(m_output, false);
        readChannel(m_error, true);
        writePending();
        if (m_pidFd < 0 || std::any_of(watched.begin(), watched.end(),
                                       [this](const pollfd& p) { return p.fd == m_pidFd && p.revents != 0; }))
            childEnded();
        // Checked after the round, so that a limit of 0 still collects a child that has already
        // ended.
        if (m_state != State::NotRunning && milliseconds >= 0 && clock.elapsed() >= milliseconds)
            return false;
    }
    return true;
}

void SpawnedProcess::kill()
{
    // The state is left alone: childEnded changes it once the child is reaped.
    if (m_state != State::NotRunning && m_pid > 0)
        ::kill(m_pid, SIGKILL);
}

void SpawnedProcess::write(const QByteArray& bytes)
{
    // Without an open input the bytes are dropped, not kept for a later start.
    if (m_input.fd < 0)
        return;
    m_pendingInput += bytes;
    writePending();
}

void SpawnedProcess::closeWriteChannel()
{
    // With nothing pending, writePending closes the input at once; otherwise it does so after the
    // last byte.
    m_closeInputWhenWritten = true;
    writePending();
}

void SpawnedProcess::writePending()
{
    if (m_input.fd < 0)
        return;
    while (!m_pendingInput.isEmpty()) {
        const ssize_t written = ::write(m_input.fd, m_pendingInput.constData(), size_t(m_pendingInput.size()));
        if (written > 0) {
            // A pipe may take only part of the bytes; the rest is tried again until it is full.
            m_pendingInput.remove(0, int(written));
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else if (written < 0 && errno == EAGAIN) {
            // The pipe is full: the notifier calls this method again when the child has read some
            // of it.
            m_input.notifier->setEnabled(true);
            return;
        } else {
            m_pendingInput.clear();  // the child closed its input
        }
    }
    m_input.notifier->setEnabled(false);
    if (m_closeInputWhenWritten)
        closeChannel(m_input);
}

void SpawnedProcess::readChannel(Channel& channel, bool standardError)
{
    if (channel.fd < 0)
        return;
    // The signal comes once for a whole drain, not for each block, and not at all when only the
    // end of file was met.
    const int before = channel.buffer.size();
    char block[65536];
    for (;;) {
        const ssize_t count = ::read(channel.fd, block, sizeof block);
        if (count > 0) {
            channel.buffer.append(block, int(count));
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        // At the end of file a descriptor stays readable, so a notifier left on would fire
        // forever. Any other failure, such as EAGAIN, just ends this round.
        if (count == 0)  // every writer has closed it
            closeChannel(channel);
        break;
    }
    if (channel.buffer.size() > before)
        emit outputRead(standardError);
}

// With "ab\ncd" in the buffer this gives "ab\n" and keeps "cd" for the next read to complete; with
// all it gives "cd" too and empties the buffer.
QList<QByteArray> SpawnedProcess::takeLines(bool standardError, bool all)
{
    QByteArray& buffer = standardError ? m_error.buffer : m_output.buffer;
    QList<QByteArray> lines;
    int from = 0;
    for (int end = buffer.indexOf('\n'); end >= 0; end = buffer.indexOf('\n', from)) {
        lines << buffer.mid(from, end + 1 - from);
        from = end + 1;
    }
    if (all && from < buffer.size()) {
        lines << buffer.mid(from);
        from = buffer.size();
    }
    buffer.remove(0, from);
    return lines;
}

// False only while the child still runs. A waitpid that fails counts as an end too, since there is
// no child left to wait for.
bool SpawnedProcess::reap(bool block)
{
    int status = 0;
    pid_t ended;
    do
        ended = ::waitpid(m_pid, &status, block ? 0 : WNOHANG);
    while (ended < 0 && errno == EINTR);
    if (ended == 0)
        return false;
    m_state = State::NotRunning;
    m_pid = -1;
    if (ended > 0)
        m_lastStatus = status;
    return true;
}

// The timer calls this while the child still runs; reap then returns false and nothing more
// happens.
void SpawnedProcess::childEnded()
{
    if (m_state == State::NotRunning || m_pid <= 0)
        return;
    // A child that ended before its start was delivered: started still comes first.
    deliverStarted();
    if (!reap(false))
        return;
    // Whatever the child wrote is in the pipes now; a grandchild keeping them open is not waited for.
    readChannel(m_output, false);
    readChannel(m_error, true);
    // All is closed before finished is emitted, so that a slot can start the next process on this
    // object.
    closeAll();
    const bool crashed = !WIFEXITED(m_lastStatus);
    emit finished(crashed ? -1 : WEXITSTATUS(m_lastStatus), crashed);
}

// Notifiers go from the event loop: this may run inside one's own activation.
void SpawnedProcess::closeChannel(Channel& channel)
{
    if (channel.notifier) {
        channel.notifier->setEnabled(false);
        channel.notifier->deleteLater();
    }
    channel.notifier = nullptr;
    if (channel.fd >= 0)
        ::close(channel.fd);
    channel.fd = -1;
}

void SpawnedProcess::closeAll()
{
    closeChannel(m_output);
    closeChannel(m_error);
    closeChannel(m_input);
    for (QObject* watcher : {static_cast<QObject*>(m_exitNotifier), static_cast<QObject*>(m_exitPoll)})
        if (watcher)
            watcher->deleteLater();
    if (m_exitNotifier)
        m_exitNotifier->setEnabled(false);
    if (m_exitPoll)
        m_exitPoll->stop();
    m_exitNotifier = nullptr;
    m_exitPoll = nullptr;
    if (m_pidFd >= 0)
        ::close(m_pidFd);
    m_pidFd = -1;
}
