#pragma once

#include <QFile>
#include <QString>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace testsupport {

// Makes a call that might wait on the named pipe at `pipe` (opening it, reading or writing it) on
// a thread of its own and waits for it at most `seconds`; true when it returned by then. A call
// still waiting is released, so that the test fails rather than hangs: both ends of the pipe are
// opened, the writing end closed at once (a reader sees the end), the reading end drained until
// the call returns. The call must not use gtest's assertions.
inline bool returnsWithin(int seconds, const QString& pipe, const std::function<void()>& call)
{
    std::packaged_task<void()> task(call);
    std::future<void> done = task.get_future();
    std::thread thread(std::move(task));
    const bool returned = done.wait_for(std::chrono::seconds(seconds)) == std::future_status::ready;
    if (!returned) {
        const QByteArray name = QFile::encodeName(pipe);
        const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
        const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        char drained[4096];
        while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
            if (reader >= 0 && ::read(reader, drained, sizeof drained) < 0) {
                // Nothing written yet: wait for the call again.
            }
        if (reader >= 0)
            ::close(reader);
    }
    thread.join();
    return returned;
}

}  // namespace testsupport
