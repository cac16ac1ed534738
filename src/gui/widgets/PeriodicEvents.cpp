/*
 * Limits how often a long operation runs the event loop: each tick asks the clock and runs the
 * event step only when the span since the end of the last run is over. Clock and step are passed
 * in as functions.
 */
#include "gui/widgets/PeriodicEvents.h"

#include <QCoreApplication>
#include <QElapsedTimer>

PeriodicEvents::PeriodicEvents(Clock clock, qint64 spanMs, EventStep step)
    : m_clock(std::move(clock)), m_spanMs(spanMs), m_step(std::move(step))
{
}

bool PeriodicEvents::process(QEventLoop::ProcessEventsFlags flags)
{
    const qint64 now = m_clock();
    // With a span of 25 and a run that ended at 100, a call at 124 is refused and one at 125 runs.
    if (m_processedOnce && now - m_lastMs < m_spanMs)
        return false;
    if (m_step)
        m_step(flags);
    // The span starts after the events: a slow handler does not make the next call process again.
    m_lastMs = m_clock();
    m_processedOnce = true;
    return true;
}

void PeriodicEvents::tick(Input input)
{
    process(input == Input::Taken ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

PeriodicEvents::Clock PeriodicEvents::monotonicClock()
{
    return [] {
        // One timer per thread, started at its first reading; only differences between readings
        // matter.
        thread_local QElapsedTimer timer;
        if (!timer.isValid())
            timer.start();
        return timer.elapsed();
    };
}

PeriodicEvents::EventStep PeriodicEvents::applicationEvents()
{
    return [](QEventLoop::ProcessEventsFlags flags) { QCoreApplication::processEvents(flags); };
}
