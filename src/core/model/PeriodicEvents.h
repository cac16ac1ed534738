#pragma once

#include <QEventLoop>

#include <functional>

// The window's events processed from inside a long step (an import's packages, its stress
// periods) at most once a span of time by a monotonic clock, where a call per step spent more in
// the event loop than a small model's step itself takes. The first call processes them; so does
// each call once the span has passed since the last processing.
// The model library never processes events itself: what a processing does is the step the
// interface installs at start-up (installEventStep); without one (the tools, the model library's
// tests) a long step runs to its end with no event handled inside it.
class PeriodicEvents
{
public:
    using Clock = std::function<qint64()>;  // milliseconds, never going back
    using EventStep = std::function<void(QEventLoop::ProcessEventsFlags)>;
    static constexpr qint64 kSpanMs = 25;

    explicit PeriodicEvents(Clock clock = monotonicClock(), qint64 spanMs = kSpanMs);

    // True when the events were processed by this call.
    bool process(QEventLoop::ProcessEventsFlags flags = QEventLoop::ExcludeUserInputEvents);

    // The one every step of this thread shares.
    static PeriodicEvents& shared();
    // shared().process(flags).
    static bool processPending(QEventLoop::ProcessEventsFlags flags = QEventLoop::ExcludeUserInputEvents);

    static Clock monotonicClock();

    // What a processing does from now on; an empty step processes nothing.
    static void installEventStep(EventStep step);

private:
    Clock m_clock;
    qint64 m_spanMs;
    bool m_processedOnce = false;
    qint64 m_lastMs = 0;
};
