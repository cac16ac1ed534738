// The signals a session or a terminal ends a program with arrive on the event loop, each once
// and in order, and the handlers that were there before come back when the object goes.
#include "platform/TerminationSignals.h"

#include <QDeadlineTimer>
#include <QList>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace {

bool waitForCount(const QSignalSpy& spy, int count)
{
    QDeadlineTimer deadline(10000);
    while (spy.count() < count && !deadline.hasExpired())
        QTest::qWait(10);
    return spy.count() >= count;
}

void (*handlerOf(int signalNumber))(int)
{
    struct sigaction current = {};
    ::sigaction(signalNumber, nullptr, &current);
    return current.sa_handler;
}

TEST(TerminationSignals, EachSignalArrivesOnTheEventLoopAndTheOldHandlersComeBack)
{
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        ASSERT_EQ(handlerOf(signalNumber), SIG_DFL);
    {
        TerminationSignals handlers;
        ASSERT_TRUE(handlers.isInstalled());
        TerminationSignals second;
        EXPECT_FALSE(second.isInstalled()) << "one object holds the handlers at a time";
        QSignalSpy received(&handlers, &TerminationSignals::received);
        // The process survives each of them: without the handlers any one would end it.
        for (const int signalNumber : {SIGTERM, SIGINT})
            ASSERT_EQ(::kill(::getpid(), signalNumber), 0);
        QTest::qWait(100);
        EXPECT_EQ(received.count(), 0) << "nothing is delivered before the delivery starts";
        handlers.startDelivery();
        for (const int signalNumber : {SIGHUP, SIGTERM})
            ASSERT_EQ(::kill(::getpid(), signalNumber), 0);
        ASSERT_TRUE(waitForCount(received, 4));
        QList<int> numbers;
        for (const QList<QVariant>& arguments : received)
            numbers << arguments.at(0).toInt();
        EXPECT_EQ(numbers, QList<int>({SIGTERM, SIGINT, SIGHUP, SIGTERM}));
        QTest::qWait(50);
        EXPECT_EQ(received.count(), 4) << "each signal arrives once";
    }
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        EXPECT_EQ(handlerOf(signalNumber), SIG_DFL) << signalNumber;
    TerminationSignals again;
    EXPECT_TRUE(again.isInstalled()) << "the handlers are free again";
}

}  // namespace
