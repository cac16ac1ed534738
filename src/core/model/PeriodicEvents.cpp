/*
 * Limits how often a long step handles events by comparing a clock with the time of the last
 * processing. The time state belongs to each instance, and processPending uses the calling
 * thread's own, while the installed step is a single static shared by all threads.
 */
#include "model/PeriodicEvents.h"

#include <QElapsedTimer>

namespace {

PeriodicEvents::EventStep& installedStep()
{
    static PeriodicEvents::EventStep step;
    return step;
}

}  // namespace

void PeriodicEvents::installEventStep(EventStep step) { installedStep() = std::move(step); }

PeriodicEvents::PeriodicEvents(Clock clock, qint64 spanMs) : m_clock(std::move(clock)), m_spanMs(spanMs) {}

bool PeriodicEvents::process(QEventLoop::ProcessEventsFlags flags)
{
    const qint64 now = m_clock();
    // The flag lets the first call through whatever the clock reads. With a span of 25, a call 24
    // ms after the last processing returns false and one at 25 ms goes on.
    if (m_processedOnce && now - m_lastMs < m_spanMs)
        return false;
    if (const EventStep& step = installedStep())
        step(flags);
    // The span starts after the events: a slow handler does not make the next call process again.
    m_lastMs = m_clock();
    m_processedOnce = true;
    return true;
}

PeriodicEvents& PeriodicEvents::shared()
{
    thread_local PeriodicEvents events;
    return events;
}

bool PeriodicEvents::processPending(QEventLoop::ProcessEventsFlags flags)
{
    return shared().process(flags);
}

PeriodicEvents::Clock PeriodicEvents::monotonicClock()
{
    return [] {
        // Clocks made here share one timer per thread, which starts at its first reading.
        thread_local QElapsedTimer timer;
        if (!timer.isValid())
            timer.start();
        return timer.elapsed();
    };
}
