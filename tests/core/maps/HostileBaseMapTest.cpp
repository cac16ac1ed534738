// Base maps and tile servers that came with someone else's project: a stored layer that names
// its own server, servers that inflate or trickle their tiles, a layer document nested without end.
#include "core/maps/ZOSMFixture.h"
#include "core/text/XmlNesting.h"
#include "platform/TileDownloader.h"
#include "support/BombBytes.h"
#include "support/RecordingInteraction.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

class HostileBaseMapTest : public ZOSMTest
{
protected:
    void SetUp() override
    {
        ZOSMTest::SetUp();
        // The consent object is one for the whole process, so an answer given in an earlier test
        // would still hold here and let requests out unasked.
        TileHostConsent::shared().reset();  // the person chose no server
    }

    // The layer a project stores as its own object, naming the loopback server: restored from its
    // document, as the base-map folder restores it, without any list of base maps behind it.
    std::unique_ptr<ZOSM> storedLayer()
    {
        // The writer exists only to produce the document. The returned layer takes its id and
        // server from reading that document, which is the way a server named by someone else gets
        // in.
        ZOSM writer;
        writer.m_id = QStringLiteral("stored");
        writer.serverURL = server.url("256/{z}/{x}/{y}.png");
        auto layer = std::make_unique<ZOSM>();
        // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and this
        // method has to return a layer.
        EXPECT_TRUE(layer->readDocument(writer.composeXML(), nullptr));
        return layer;
    }
};

TEST_F(HostileBaseMapTest, AStoredLayerReachesItsOwnServerOnlyWhenThePersonSaysYes)
{
    // The last column counts requests per tile fetched after the answer; the checks double it
    // because two tiles are fetched by then.
    const struct {
        const char* what;
        std::optional<bool> yes;  // none: no interface answers
        int requests;
    } cases[] = {
        {"the person says No", false, 0},
        {"no one answers", std::nullopt, 0},
        {"the person says Yes", true, 1},
    };
    for (const auto& c : cases) {
        // The three cases use the same host, so the answer of one would decide the next if it were
        // kept.
        TileHostConsent::shared().reset();
        server.paths.clear();
        testsupport::RecordingInteraction interaction;  // the model asks nothing itself
        // Two Yes answers lie ready. Had the layer asked through this interface it would have been
        // let through, and the question would show up in the list checked at the end of the case.
        interaction.answers = {UserInteraction::Yes, UserInteraction::Yes};
        const auto layer = storedLayer();
        QSignalSpy opened(layer.get(), &ZOSM::hostQuestionOpened);
        ASSERT_EQ(TileHostConsent::hostOf(layer->serverURL), "127.0.0.1") << c.what;
        // The first fetch only opens the question. It ends without a request, since nobody has
        // answered yet.
        fetch(*layer, 0, 1, 1);
        EXPECT_EQ(server.paths.size(), 0) << c.what << ": nothing goes out before the answer";
        // Asserted, because the next line reads the first recorded signal and there must be one.
        ASSERT_EQ(opened.size(), 1) << c.what;
        EXPECT_EQ(opened.first().first().toString(), "127.0.0.1") << c.what;
        // The middle case skips this and leaves the question open, which has to count like a No.
        if (c.yes)
            TileHostConsent::shared().answer(QStringLiteral("127.0.0.1"), *c.yes);
        // The tile held back before is asked for again, then a second one. After a Yes both go
        // out, 1 * 2 = 2 requests, so the earlier attempt must not block the tile; after a No or
        // no answer the count stays 0.
        fetch(*layer, 0, 1, 1);
        fetch(*layer, 1, 1, 1);
        EXPECT_EQ(server.paths.size(), c.requests * 2) << c.what;
        EXPECT_EQ(layer->requestsSent(), c.requests * 2) << c.what;
        EXPECT_EQ(opened.size(), 1) << c.what << ": the server's question opens once";
        EXPECT_TRUE(interaction.questions.isEmpty()) << c.what;
        layer->clearCachedTiles();
    }
}

TEST_F(HostileBaseMapTest, ServersThePersonChoseAreContactedWithoutAsking)
{
    const struct {
        const char* what;
        // Plain function pointers suffice because the lambdas capture nothing; each gets the
        // address as its argument.
        void (*choose)(const QString& url);
    } cases[] = {
        {"in their own list",
         [](const QString& url) {
             OSMData own;
             own.id = QStringLiteral("mine");
             own.serverURL = url;
             TileHostConsent::shared().allowChosenMaps({{own.id, own}});
         }},
        {"entered in the base-map dialog", [](const QString& url) { TileHostConsent::shared().allowChosenServer(url); }},
    };
    for (const auto& c : cases) {
        TileHostConsent::shared().reset();
        server.paths.clear();
        testsupport::RecordingInteraction interaction;
        // The chosen pattern begins with 512 and the stored layer's with 256. The request still
        // goes out, so consent belongs to the host and not to the exact address.
        c.choose(server.url("512/{z}/{x}/{y}.png"));
        const auto layer = storedLayer();
        fetch(*layer, 0, 1, 1);
        EXPECT_EQ(server.paths.size(), 1) << c.what;
        EXPECT_TRUE(interaction.questions.isEmpty()) << c.what;
        // Both cases fetch the same tile. A copy left in the cache could answer the second fetch
        // and spoil its count of one request.
        layer->clearCachedTiles();
    }
}

TEST_F(HostileBaseMapTest, ATileSentCompressedIsNeitherInflatedNorKept)
{
    // Consent is given first, so a tile missing below was rejected on arrival and not held back by
    // an open question.
    TileHostConsent::shared().allowChosenServer(server.url(QString()));
    server.gzipsBody = true;
    const struct {
        const char* what;
        // Zero bytes of padding shows that compression alone is enough for rejection, whatever the
        // size. The other case is 16 times the limit, which at 64 MiB makes the limit 4 MiB.
        qint64 paddedBytes;
    } cases[] = {
        {"a tile", 0},
        // 64 MiB of zeros behind the picture, sent as some 64 KiB.
        {"a tile that inflates past any tile", 16 * TileDownloader::maxTileBytes},
    };
    for (const auto& c : cases) {
        server.paddedBodyBytes = c.paddedBytes;
        // Emptied for each case, so that the joined text equals "identity" only if a single
        // request was made and it asked for an uncompressed body.
        server.acceptedEncodings.clear();
        const auto layer = layerFor(server.url("256/{z}/{x}/{y}.png"));
        QSignalSpy announced(layer.get(), &ZOSM::tileDownloaded);
        fetch(*layer, 0, 1, 1);
        EXPECT_EQ(server.acceptedEncodings.join(", "), "identity") << c.what;
        EXPECT_TRUE(announced.isEmpty()) << c.what;
        // No signal and no row: the tile is neither shown to listeners nor written to the cache.
        EXPECT_EQ(storedRows(), 0) << c.what;
    }
    // The same tile sent as it is, as asked, is kept.
    server.gzipsBody = false;
    server.paddedBodyBytes = 0;
    // This fetch differs from the first case only in the missing compression, so the empty cache
    // above cannot come from the setup.
    const auto layer = layerFor(server.url("256/{z}/{x}/{y}.png"));
    fetch(*layer, 0, 1, 1);
    EXPECT_EQ(storedRows(), 1);
}

TEST_F(HostileBaseMapTest, ATileThatDeclaresMorePixelsThanATileIsDroppedUndecoded)
{
    TileHostConsent::shared().allowChosenServer(server.url(QString()));
    // The second picture is complete, the third merely claims its size. Both must go, so the
    // declared size decides and not whether the data could be decoded.
    const struct {
        const char* what;
        QByteArray body;
        bool kept;
    } cases[] = {
        {"a tile of 512 × 512 pixels", testsupport::pngDeclaring(512, 512, true), true},
        {"a whole picture of 2048 × 2048 pixels", testsupport::pngDeclaring(2048, 2048, true), false},
        {"a small PNG declaring 40000 × 40000 pixels", testsupport::pngDeclaring(40000, 40000), false},
    };
    for (const auto& c : cases) {
        server.tileBody = c.body;
        const auto layer = layerFor(server.url("256/{z}/{x}/{y}.png"));
        QSignalSpy announced(layer.get(), &ZOSM::tileDownloaded);
        fetch(*layer, 0, 1, 1);
        EXPECT_EQ(announced.size(), c.kept ? 1 : 0) << c.what;
        EXPECT_EQ(storedRows(), c.kept ? 1 : 0) << c.what;
        // Nor is such a picture taken from the tile cache.
        const QString key = ZOSM::tileKey(1, 1, 1);
        // Written straight into the cache under another key than the fetched tile, past the check
        // made on download. Loading therefore has to check the size again itself.
        layer->storeTile(key, c.body);
        EXPECT_EQ(layer->loadCachedTile(key) != nullptr, c.kept) << c.what;
        // The first case leaves rows behind, while the next ones expect a count of exactly 0.
        layer->clearCachedTiles();
    }
}

TEST_F(HostileBaseMapTest, ATileTrickledByteByByteEndsAtTheDeadline)
{
    // Never silent for long, never finished: only the deadline of the whole transfer ends it.
    server.trickleMilliseconds = 20;
    // The limits are the size, 30000 and 400. The wait below gives up after 20000 ms, so the
    // middle limit could not end the transfer in time; the last one must.
    const BoundedDownload::Limits limits{TileDownloader::maxTileBytes, 30000, 400};
    TileDownloader downloader(nullptr, limits);
    QSignalSpy finished(&downloader, &TileDownloader::finished);
    // The downloader is driven directly, without a layer, so no consent is involved.
    downloader.get(QUrl(server.url("256/1/0/1.png")), QStringLiteral("1"), QByteArray());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 20000)) << "the transfer never ended";
    // An aborted transfer still reports its end, with the id passed to get, an empty body and
    // false. A caller can thus stop waiting for that tile.
    EXPECT_EQ(finished.first().at(0).toString(), "1");
    EXPECT_TRUE(finished.first().at(1).toByteArray().isEmpty());
    EXPECT_FALSE(finished.first().at(2).toBool());
}

TEST_F(HostileBaseMapTest, ALayerDocumentNestedWithoutEndIsRefusedAndNamed)
{
    // One depth just inside the limit and one far beyond it, so that ordinary nesting is shown to
    // stay readable.
    const struct {
        int depth;
        bool read;
    } cases[] = {{XmlNesting::deepest - 1, true}, {200000, false}};
    for (const auto& c : cases) {
        ZOSM writer;
        writer.serverURL = QStringLiteral("http://tiles.example/{z}/{x}/{y}.png");
        QByteArray document = writer.composeXML();
        // Further "ObjectData" inside the root, each holding the next.
        const int root = document.indexOf("<ObjectData");
        // The position right after the root's opening tag, where children can be inserted without
        // breaking the document.
        const int inside = document.indexOf('>', root) + 1;
        // The root is the first level, hence depth - 1 further elements. A depth of 4 would add
        // three opening tags and then three closing ones, which keeps the document well formed, so
        // only its depth can be refused.
        document.insert(inside, QByteArray("<ObjectData>").repeated(c.depth - 1) +
                                    QByteArray("</ObjectData>").repeated(c.depth - 1));
        ZOSM layer;
        QString error;
        EXPECT_EQ(layer.readDocument(document, &error), c.read) << c.depth;
        // The refusal text must appear exactly when reading fails, so that a parse error of
        // another kind does not pass for it.
        EXPECT_EQ(error.contains(XmlNesting::refusal()), !c.read) << error.toStdString();
        EXPECT_TRUE(error.isEmpty() || error.startsWith("ZOSM::readXML")) << error.toStdString();
    }
}

}  // namespace
