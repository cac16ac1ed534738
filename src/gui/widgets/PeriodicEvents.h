#pragma once

#include "core/interaction/ProgressTick.h"

#include <QEventLoop>

#include <functional>

// The interface's tick of a long model operation (an import's packages, a build's files): the
// window's events processed at most once a span of time by a monotonic clock, where a call per
// step spent more in the event loop than a small model's step itself takes. The first call
// processes them; so does each call once the span has passed since the last processing. The
// caller of the operation owns one and hands it in; the person's input is taken only where the
// operation's tick says so (a build's stop).
class PeriodicEvents : public ProgressTick
{
public:
    using Clock = std::function<qint64()>;  // milliseconds, never going back
    using EventStep = std::function<void(QEventLoop::ProcessEventsFlags)>;
    static constexpr qint64 kSpanMs = 25;

    explicit PeriodicEvents(Clock clock = monotonicClock(), qint64 spanMs = kSpanMs,
                            EventStep step = applicationEvents());

    // True when the events were processed by this call.
    bool process(QEventLoop::ProcessEventsFlags flags = QEventLoop::ExcludeUserInputEvents);
    // process() with the person's input excluded unless the operation takes it.
    void tick(Input input) override;

    static Clock monotonicClock();
    // The application's own event loop.
    static EventStep applicationEvents();

private:
    Clock m_clock;
    qint64 m_spanMs;
    EventStep m_step;
    bool m_processedOnce = false;
    qint64 m_lastMs = 0;
};
