/*
 * Runs real downloads against a loopback tile server and checks when BoundedDownload accepts a
 * body and how much it holds on the way. Each test sets up a server with the fault it wants, and
 * download() drives one request to its end on the event loop, recording peaks as signals arrive.
 * The tests then compare the verdict and those peaks with the limits they passed in.
 */
#include "platform/BoundedDownload.h"
#include "support/LoopbackTileServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The body limit each test passes. The server's padding is given in multiples of it: 2 * kMaxBytes
// is 2 MiB, just past the limit, and 64 * kMaxBytes is 64 MiB.
constexpr qint64 kMaxBytes = 1024 * 1024;

// What one transfer showed. The peaks have to be gathered while it runs, since a finished reply no
// longer tells how much it once held.
struct Outcome
{
    bool within = false;
    qint64 mostReceived = 0;  // the largest body the network layer had handed over at any time
    qint64 mostHeld = 0;      // the most the reply held at once: its body and the layer's buffer
    qint64 bodyBytes = 0;
};

// Starts the request, spins the event loop until the reply finishes or 20 seconds pass, and reads
// the verdict and the body size before the reply is deleted.
Outcome download(const QString& url, const BoundedDownload::Limits& limits)
{
    QNetworkAccessManager manager;
    QNetworkReply* reply = BoundedDownload::get(manager, QNetworkRequest(QUrl(url)), limits);
    Outcome outcome;
    auto held = [&outcome, reply] { outcome.mostHeld = std::max(outcome.mostHeld, BoundedDownload::heldBytes(*reply)); };
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&outcome, held](qint64 received, qint64) {
        outcome.mostReceived = std::max(outcome.mostReceived, received);
        held();
    });
    // Data can arrive without a progress report, so the held bytes are sampled on both signals.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, held);
    EXPECT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 20000)) << "the transfer never ended";
    // A transfer that never ended counts as not within, and finishedWithin() is then not asked.
    outcome.within = reply->isFinished() && BoundedDownload::finishedWithin(*reply, limits);
    outcome.bodyBytes = BoundedDownload::body(*reply).size();
    // The reply goes before the manager it came from, and its connections, which refer to the
    // local outcome, go with it.
    delete reply;
    return outcome;
}

TEST(BoundedDownload, OnlyABodySentAsItIsWithinTheLimitsIsTaken)
{
    const struct {
        const char* what;
        std::function<void(testsupport::LoopbackTileServer&)> serve;
        const char* path;
        bool within;
    } cases[] = {
        {"a body as it is", [](testsupport::LoopbackTileServer&) {}, "64/a.png", true},
        {"a compressed body", [](testsupport::LoopbackTileServer& s) { s.gzipsBody = true; }, "64/a.png", false},
        {"a body past the limit", [](testsupport::LoopbackTileServer& s) { s.paddedBodyBytes = 2 * kMaxBytes; },
         "64/a.png", false},
        {"the same, of no announced length",
         [](testsupport::LoopbackTileServer& s) {
             s.paddedBodyBytes = 2 * kMaxBytes;
             s.announcesLength = false;
         },
         "64/a.png", false},
        {"an error status", [](testsupport::LoopbackTileServer&) {}, "missing", false},
        {"a body trickled past the deadline", [](testsupport::LoopbackTileServer& s) { s.trickleMilliseconds = 20; },
         "64/a.png", false},
    };
    for (const auto& c : cases) {
        // A fresh server for each case, so no setting carries over and the recorded encodings are
        // those of this download alone.
        testsupport::LoopbackTileServer server;
        c.serve(server);
        EXPECT_EQ(download(server.url(c.path), {kMaxBytes, 30000, 400}).within, c.within) << c.what;
        // The joined text also shows that there was one request: a second would give "identity,
        // identity".
        EXPECT_EQ(server.acceptedEncodings.join(", "), "identity") << c.what;
    }
}

TEST(BoundedDownload, ACompressedBodyIsNeverInflatedOnItsWay)
{
    // 64 MiB of zeros behind a picture, sent as some 64 KiB.
    testsupport::LoopbackTileServer server;
    server.gzipsBody = true;
    server.paddedBodyBytes = 64 * kMaxBytes;
    const Outcome outcome = download(server.url("64/a.png"), {kMaxBytes, 0, 0});
    EXPECT_FALSE(outcome.within);
    // Some 64 KiB on the wire stays far below 1 MiB, while an inflated body would go far above it.
    EXPECT_LT(outcome.mostReceived, kMaxBytes) << "the body was inflated to " << outcome.mostReceived << " bytes";
}

// However fast the server sends, the network layer buffers no more than one read buffer and the
// body stops at the limit: the reply is aborted holding at most the two.
TEST(BoundedDownload, ABodyPastTheLimitIsAbortedHoldingNoMoreThanTheLimitAndOneReadBuffer)
{
    const struct {
        const char* what;
        bool announcesLength;
    } cases[] = {
        {"64 MiB of no announced length", false},
        {"64 MiB announced", true},
    };
    for (const auto& c : cases) {
        testsupport::LoopbackTileServer server;
        server.paddedBodyBytes = 64 * kMaxBytes;
        server.announcesLength = c.announcesLength;
        const Outcome outcome = download(server.url("64/a.png"), {kMaxBytes, 30000, 20000});
        EXPECT_FALSE(outcome.within) << c.what;
        EXPECT_LE(outcome.mostHeld, kMaxBytes + BoundedDownload::kReadBufferBytes) << c.what;
        EXPECT_LE(outcome.mostReceived, kMaxBytes + BoundedDownload::kReadBufferBytes) << c.what;
    }
    // Within the limit the body is the server's, whole.
    testsupport::LoopbackTileServer server;
    // A body of exactly the limit still counts as within it.
    server.paddedBodyBytes = kMaxBytes;
    const Outcome outcome = download(server.url("64/a.png"), {kMaxBytes, 30000, 20000});
    EXPECT_TRUE(outcome.within);
    EXPECT_EQ(outcome.bodyBytes, kMaxBytes);
}

}  // namespace
