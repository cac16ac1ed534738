/*
 * Fetches tiles from a loopback server through layers built from a project's base-map entry, and
 * checks what is kept and when the person is asked. The fixture points the process-wide cache
 * path, application context and consent at its own members, and its teardown undoes this before
 * they are destroyed. A test sets up the server or the consent, builds a layer and calls fetch,
 * which returns once no tile is pending. Only then are the request count, the cache rows and the
 * recorded questions read.
 */
#include "app/ZAppContext.h"
#include "app/ZTileCache.h"
#include "common/OSMData.h"
#include "maps/TileHostConsent.h"
#include "maps/ZOSM.h"
#include "platform/TileDownloader.h"
#include "support/LoopbackTileServer.h"
#include "support/RecordingInteraction.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A base map that came with someone else's project, served from a loopback server.
class HostileProjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Checked first, because the cache file is placed in this directory.
        ASSERT_TRUE(dir.isValid());
        ZTileCache::setSharedPath(dir.filePath("tiles.db"));
        setAppContext(&context);
        context.online = true;
        TileHostConsent::shared().reset();
        entry.id = QStringLiteral("theirs");
        entry.serverURL = server.url("256/{z}/{x}/{y}.png");
    }
    void TearDown() override
    {
        TileHostConsent::shared().reset();
        ZTileCache::setSharedPath(QString());
        // The context is a member of the fixture, so the global pointer to it has to go before the
        // fixture does.
        setAppContext(nullptr);
    }

    // Without a key the whole table is counted, whichever layer stored the rows.
    int storedRows() { return ZTileCache::shared()->database().countRows(QString(), ZTileCache::MapsTable); }
    // Requests one tile and waits until the layer no longer waits for it.
    void fetch(ZOSM& layer, int x, int y, int zoom)
    {
        layer.requestTile(layer.buildTileUrl(x, y, zoom), x, y, zoom);
        EXPECT_TRUE(QTest::qWaitFor([&] { return layer.pendingTiles().isEmpty(); }, 20000));
    }

    QTemporaryDir dir;
    ZAppContext context;
    OSMData entry;
    testsupport::LoopbackTileServer server;
    testsupport::RecordingInteraction interaction;
};

TEST_F(HostileProjectTest, ATileLargerThanAnyTileIsDroppedWithOrWithoutItsLengthAnnounced)
{
    // With the length announced the excess is known from the header; without it only the arriving
    // bytes can reveal it.
    for (const bool announced : {true, false}) {
        server.paddedBodyBytes = 2 * TileDownloader::maxTileBytes;
        server.announcesLength = announced;
        ZOSM layer(&entry);
        fetch(layer, 0, 1, 1);
        // The request did go out, so the empty cache comes from dropping the tile.
        EXPECT_EQ(layer.requestsSent(), 1) << announced;
        EXPECT_EQ(storedRows(), 0) << "announced: " << announced;
        EXPECT_TRUE(layer.isTileMissing(ZOSM::tileKey(0, 1, 1))) << announced;
    }
    // The same tile of an ordinary size is kept.
    server.paddedBodyBytes = 0;
    // A new layer, since those above have marked this very tile as missing.
    ZOSM layer(&entry);
    fetch(layer, 0, 1, 1);
    EXPECT_EQ(storedRows(), 1);
}

TEST_F(HostileProjectTest, AServerOnlyTheProjectNamesIsAskedAboutOnce)
{
    const struct {
        UserInteraction::Answer answer;
        int requests;
    } cases[] = {{UserInteraction::No, 0}, {UserInteraction::Yes, 2}};
    for (const auto& c : cases) {
        TileHostConsent::shared().reset();
        // The first list holds the project's maps, the second the person's own. Here the second is
        // empty, so the host is known from the project alone.
        TileHostConsent::shared().noteProjectMaps({{entry.id, entry}}, {});
        interaction.questions.clear();
        // A single answer is supplied for two fetches. The second fetch has to rely on the
        // remembered answer, for a No as well as for a Yes.
        interaction.answers = {c.answer};
        ZOSM layer(&entry);
        fetch(layer, 0, 1, 1);
        fetch(layer, 1, 1, 1);
        EXPECT_EQ(layer.requestsSent(), c.requests) << c.answer;
        ASSERT_EQ(interaction.questions.size(), 1) << c.answer;
        EXPECT_TRUE(interaction.questions.first().contains("\"127.0.0.1\"")) << interaction.questions.first().toStdString();
    }
}

TEST_F(HostileProjectTest, ServersOfThePersonsOwnListAreNotAskedAbout)
{
    OSMData own = entry;
    // Only the id differs from the project's entry. No question follows, so the lists are compared
    // by server and not by id.
    own.id = QStringLiteral("mine");
    TileHostConsent::shared().noteProjectMaps({{entry.id, entry}}, {{own.id, own}});
    ZOSM layer(&entry);
    fetch(layer, 0, 1, 1);
    EXPECT_EQ(layer.requestsSent(), 1);
    EXPECT_TRUE(interaction.questions.isEmpty());
}

TEST(TileHostConsent, TheHostOfAPatternReadsItsPlaceholders)
{
    // The braces go and the letter stays, giving a readable host in lower case. The second pattern
    // shows that the port is not part of it.
    EXPECT_EQ(TileHostConsent::hostOf("https://{s}.Tile.Example.org/{z}/{x}/{y}.png"), "s.tile.example.org");
    EXPECT_EQ(TileHostConsent::hostOf("http://127.0.0.1:8080/[z]/[x]/[y]"), "127.0.0.1");
}

}  // namespace
