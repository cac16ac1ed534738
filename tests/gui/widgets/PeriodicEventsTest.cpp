#include "gui/widgets/PeriodicEvents.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <vector>

namespace {

// Counts the posted events it is handed.
class PostedEventCounter : public QObject
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) {
            ++delivered;
            return true;
        }
        return QObject::event(e);
    }
    int delivered = 0;
};

void postUserEvent(PostedEventCounter& counter)
{
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
}

}  // namespace

// An empty step handles no event: a processing counts as done, and what was posted waits for
// the caller's own event loop.
TEST(PeriodicEvents, AnEmptyStepHandlesNoEvent)
{
    PeriodicEvents events([] { return qint64(0); }, 25, PeriodicEvents::EventStep());
    PostedEventCounter counter;
    postUserEvent(counter);
    EXPECT_TRUE(events.process());
    EXPECT_EQ(counter.delivered, 0);
    QCoreApplication::sendPostedEvents(&counter);
    EXPECT_EQ(counter.delivered, 1);
}

// Calls at these clock times (ms) with a span of 25: the first and each one 25 ms or more after
// the last processing process the events, the others leave them waiting.
TEST(PeriodicEvents, ProcessesAtMostOnceASpanFromTheFirstCall)
{
    struct Case
    {
        qint64 now;
        bool processed;
    };
    const std::vector<Case> calls = {{100, true},  {101, false}, {124, false}, {125, true},
                                     {149, false}, {160, true},  {160, false}, {500, true}};
    qint64 now = 0;
    PeriodicEvents events([&] { return now; }, 25);
    PostedEventCounter counter;
    int posted = 0, deliveredBefore = 0;
    for (const Case& call : calls) {
        now = call.now;
        postUserEvent(counter);
        ++posted;
        EXPECT_EQ(events.process(), call.processed) << "at " << call.now << " ms";
        // A processing delivers every event still waiting; a call left out delivers none.
        EXPECT_EQ(counter.delivered, call.processed ? posted : deliveredBefore) << "at " << call.now << " ms";
        deliveredBefore = counter.delivered;
    }
}

// The events a call leaves waiting are not lost: the next processing delivers them all, and a
// processed call returns with none left.
TEST(PeriodicEvents, EventsLeftWaitingGoAtTheNextProcessing)
{
    qint64 now = 0;
    PeriodicEvents events([&] { return now; }, 25);
    PostedEventCounter counter;
    postUserEvent(counter);
    ASSERT_TRUE(events.process());
    EXPECT_EQ(counter.delivered, 1);
    now = 10;
    postUserEvent(counter);
    postUserEvent(counter);
    EXPECT_FALSE(events.process());
    EXPECT_EQ(counter.delivered, 1);
    now = 40;
    EXPECT_TRUE(events.process());
    EXPECT_EQ(counter.delivered, 3);
}

// The span is counted from the end of a processing: handlers that take longer than the span do
// not make every later call process again.
TEST(PeriodicEvents, TheSpanStartsWhenTheEventsAreDone)
{
    qint64 now = 0;
    // The clock is read before and after the events; a handler of 30 ms moves it on.
    int reads = 0;
    PeriodicEvents slow([&] { return ++reads == 2 ? now + 30 : now; }, 25);
    ASSERT_TRUE(slow.process());
    now = 40;  // 10 ms after the slow processing ended
    EXPECT_FALSE(slow.process());
    now = 55;
    EXPECT_TRUE(slow.process());
}

// On the program's monotonic clock two calls in a row process once; each object keeps its own
// span, so an operation's tick is not held back by another's.
TEST(PeriodicEvents, OnTheMonotonicClockTwoCallsInARowProcessOnce)
{
    PostedEventCounter counter;
    PeriodicEvents events;
    const PeriodicEvents::Clock clock = PeriodicEvents::monotonicClock();
    postUserEvent(counter);
    EXPECT_TRUE(events.process());
    EXPECT_EQ(counter.delivered, 1);
    postUserEvent(counter);
    const qint64 before = clock();
    const bool again = events.process();
    PeriodicEvents other;
    EXPECT_TRUE(other.process()) << "a fresh one processes at its first call";
    if (clock() - before < PeriodicEvents::kSpanMs) {  // not a machine that stalled between the calls
        EXPECT_FALSE(again);
    }
    EXPECT_EQ(counter.delivered, 2);
}

// An operation's tick lets the person's input through only where the operation takes it (a
// build between its files), and a tick is throttled as a processing is.
TEST(PeriodicEvents, ATickTakesInputOnlyWhereTheOperationSaysSo)
{
    struct Case
    {
        qint64 now;
        ProgressTick::Input input;
        bool processed;
        QEventLoop::ProcessEventsFlags flags;
    };
    const std::vector<Case> ticks = {
        {0, ProgressTick::Input::Held, true, QEventLoop::ExcludeUserInputEvents},
        {10, ProgressTick::Input::Taken, false, {}},
        {30, ProgressTick::Input::Taken, true, QEventLoop::AllEvents},
        {60, ProgressTick::Input::Held, true, QEventLoop::ExcludeUserInputEvents},
    };
    qint64 now = 0;
    std::vector<QEventLoop::ProcessEventsFlags> steps;
    PeriodicEvents events([&] { return now; }, 25,
                          [&](QEventLoop::ProcessEventsFlags flags) { steps.push_back(flags); });
    ProgressTick& tick = events;
    for (const Case& c : ticks) {
        now = c.now;
        const std::size_t before = steps.size();
        tick.tick(c.input);
        ASSERT_EQ(steps.size(), before + (c.processed ? 1 : 0)) << "at " << c.now << " ms";
        if (c.processed) {
            EXPECT_EQ(steps.back(), c.flags) << "at " << c.now << " ms";
        }
    }
}
