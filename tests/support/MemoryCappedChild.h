#pragma once

#include <QByteArray>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <new>

namespace testsupport {

struct CappedRun
{
    bool ended = false;  // the work returned (no allocation failed, no signal, within the time)
    QByteArray output;   // what it returned
    qint64 peakGrowthBytes = 0;  // the most memory the child held beyond what it began with
    int status = 0;              // waitpid's status of the child, for a failure's message
};

// The process's address space (field 0 of /proc/self/statm) or resident memory (field 1) now,
// in bytes.
inline quint64 statmBytes(int field)
{
    unsigned long pages[2] = {0, 0};
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lu %lu", &pages[0], &pages[1]) != 2)
            pages[0] = pages[1] = 0;
        std::fclose(statm);
    }
    return quint64(pages[field]) * quint64(sysconf(_SC_PAGESIZE));
}
inline quint64 addressSpaceBytes() { return statmBytes(0); }

// Runs `work` in a forked child whose address space may grow by no more than `budgetBytes` and
// which is killed after `seconds`: an allocation past the budget fails there (std::bad_alloc, or
// a null image or array where the reader checks), never in the test program. The child only
// computes; the test judges what it returns and the child's peak resident memory.
inline CappedRun runWithMemoryCap(quint64 budgetBytes, unsigned seconds, const std::function<QByteArray()>& work)
{
    int channel[2];
    if (pipe(channel) != 0)
        return {};
    const quint64 residentBefore = statmBytes(1);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        alarm(seconds);
        const rlimit limit{addressSpaceBytes() + budgetBytes, addressSpaceBytes() + budgetBytes};
        setrlimit(RLIMIT_AS, &limit);
        QByteArray output;
        try {
            output = work();
        } catch (const std::bad_alloc&) {
            _exit(3);
        }
        for (qint64 sent = 0; sent < output.size();) {
            const ssize_t n = write(channel[1], output.constData() + sent, size_t(output.size() - sent));
            if (n <= 0)
                _exit(4);
            sent += n;
        }
        _exit(0);
    }
    close(channel[1]);
    CappedRun run;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, int(n));
    close(channel[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.ended = child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.status = status;
    run.peakGrowthBytes = qint64(usage.ru_maxrss) * 1024 - qint64(residentBefore);
    return run;
}

}  // namespace testsupport
