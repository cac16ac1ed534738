/*
 * Runs the online check against loopback servers with chosen delays, so that timeouts, late
 * replies and replaced checks happen on cue. A signal spy collects the results in order, and the
 * extra waits after a result give an outdated answer time to show up if it were let through.
 */
#include "gui/app/GAppData.h"
#include "core/app/OnlineCheck.h"

#include <QSignalSpy>
#include <QTest>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A loopback HTTP server that answers every request after a delay.
class SlowServer : public QTcpServer
{
public:
    explicit SlowServer(int delayMs) : m_delay(delayMs)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                // The socket is the timer's context object: if it is destroyed before the delay
                // ends, the lambda is not run.
                QTimer::singleShot(m_delay, socket, [socket] {
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    socket->disconnectFromHost();
                });
            }
        });
        // Port 0 lets the system pick a free port, which url() reads back, so two servers can run
        // side by side.
        listen(QHostAddress::LocalHost, 0);
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(serverPort())); }

private:
    int m_delay;
};

QList<bool> results(const QSignalSpy& spy)
{
    QList<bool> values;
    for (const auto& arguments : spy)
        values << arguments.at(0).toBool();
    return values;
}

}  // namespace

TEST(OnlineCheck, LateReplyIsDroppedAndNeverOverwritesANewerCheck)
{
    SlowServer slow(600);
    SlowServer fast(0);
    ASSERT_TRUE(slow.isListening() && fast.isListening());
    OnlineCheck check;
    QSignalSpy spy(&check, &OnlineCheck::finished);

    // The limit of 100 ms ends well before the answer at 600 ms, so the first result is false.
    check.start(slow.url(), 100);
    ASSERT_TRUE(spy.wait(3000));
    EXPECT_EQ(results(spy), QList<bool>({false}));
    EXPECT_FALSE(check.isRunning());

    check.start(fast.url(), 3000);
    ASSERT_TRUE(spy.wait(3000));
    QTest::qWait(800);  // past the time the slow server answers the first request
    EXPECT_EQ(results(spy), QList<bool>({false, true}));
    EXPECT_GE(check.droppedReplies(), 1);
}

TEST(OnlineCheck, ReplacedCheckGivesNoResult)
{
    SlowServer slow(300);
    SlowServer fast(0);
    OnlineCheck check;
    QSignalSpy spy(&check, &OnlineCheck::finished);
    // No event loop runs between the two starts, so the first check is replaced before its answer
    // can be handled.
    check.start(slow.url(), 5000);
    check.start(fast.url(), 5000);
    ASSERT_TRUE(spy.wait(3000));
    QTest::qWait(500);
    EXPECT_EQ(results(spy), QList<bool>({true}));

    // Nothing waits after this call, so the refusal has to be reported before start returns.
    check.start(QUrl("file:///etc/passwd"), 1000);
    EXPECT_EQ(results(spy), QList<bool>({true, false})) << "only web addresses are asked";
}

TEST(OnlineCheck, ApplicationDataIgnoresAnswersWhileClosing)
{
    SlowServer server(200);
    GAppData data;
    data.onlineCheckUrl = server.url().toString();
    QSignalSpy spy(data.onlineCheck(), &OnlineCheck::finished);
    data.determineOnline(3000);
    ASSERT_TRUE(spy.wait(3000));
    EXPECT_TRUE(data.online);

    data.determineOnline(3000);
    // Set after the request has begun: the answer comes after 200 ms, well within the limit, and
    // must still not turn online to true.
    data.session().closing = true;
    ASSERT_TRUE(spy.wait(3000));
    EXPECT_FALSE(data.online);
}
