/*
 * Exercises web map layers from address building to the tile cache. The ZOSMTiles tests check
 * keys, edges, patterns and zoom levels without requesting a tile. The fixture tests send requests
 * to a loopback server: a tile goes from requestTile through pendingTiles and the event loop into
 * memory and the database, and is then announced by tileDownloaded. The cache path, environment,
 * server consent and user-agent domain are process-wide, so the fixture's TearDown puts them back
 * after each test. HostileProjectTest starts with no server allowed, so its tests must give
 * consent before a request can go out.
 */
#include "core/maps/ZTileCache.h"
#include "core/values/OSMData.h"
#include "core/maps/TileHostConsent.h"
#include "core/maps/ZOSM.h"
#include "platform/TileDownloader.h"
#include "core/maps/ZOSMFixture.h"
#include "support/LoopbackTileServer.h"
#include "support/RecordingInteraction.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

TEST(ZOSMTiles, QuadKeysEncodeAndDecode)
{
    // A key has one digit per zoom level, highest bit first, each digit being the x bit plus twice
    // the y bit. For x = 3 (011) and y = 5 (101) at zoom 3 that gives 0+2, 1+0, 1+2, hence "213".
    // The zoom is the key's length, so leading zeros count: (0, 1) at zoom 2 is "02".
    const struct {
        int x, y, zoom;
        const char* key;
    } cases[] = {{3, 5, 3, "213"}, {0, 0, 0, ""}, {1, 0, 1, "1"}, {1, 1, 1, "3"}, {0, 1, 2, "02"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ZOSM::tileKey(c.x, c.y, c.zoom), c.key);
        int x = -1, y = -1, zoom = -1;
        ZOSM::decodeTileKey(c.key, x, y, zoom);
        EXPECT_EQ(x, c.x) << c.key;
        EXPECT_EQ(y, c.y) << c.key;
        EXPECT_EQ(zoom, c.zoom) << c.key;
    }
    // Characters that are no quad-key digits add no bits but still count towards the length, so
    // "9z" decodes to tile (0, 0) at zoom 2. Starting from -1 shows that all three outputs are
    // written.
    int x = -1, y = -1, zoom = -1;
    ZOSM::decodeTileKey("9z", x, y, zoom);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(zoom, 2);
}

TEST(ZOSMTiles, TileEdgesAndTouchingRectangles)
{
    // Columns count eastwards from longitude -180 and rows southwards from the Mercator limit of
    // about 85.05 degrees. At zoom 1 the tiles meet at longitude 0 and latitude 0, so 0.001 to
    // either side of the equator changes the row.
    ZOSM layer;
    EXPECT_EQ(layer.lonToTileX(-180, 3), 0);
    EXPECT_EQ(layer.lonToTileX(0.001, 1), 1);
    EXPECT_EQ(layer.latToTileY(0.001, 1), 0);
    EXPECT_EQ(layer.latToTileY(-0.001, 1), 1);
    EXPECT_DOUBLE_EQ(layer.tileXToLon(2, 2), 0.0);
    EXPECT_NEAR(layer.tileYToLat(0, 0), 85.0511287798, 1e-9);
    // Going from row 5 to its north edge and back needs the small step south: exactly on the edge,
    // rounding could give row 4.
    EXPECT_EQ(layer.latToTileY(layer.tileYToLat(5, 4) - 1e-9, 4), 5);

    // Tile (1, 0) at zoom 1 spans longitudes 0 to 180 and latitudes 0 to 85.05.
    const struct {
        // The rectangle's top is its northern latitude and its height runs south: QRectF(10, 0, 5,
        // 5) covers latitudes 0 down to -5. It touches the tile's south edge, and touching counts
        // as overlapping; with the top at -0.001 it no longer does.
        QRectF rect;
        bool overlaps;
        const char* what;
    } cases[] = {
        {QRectF(-10, 10, 10, 5), true, "east edge of the rectangle on the west edge of the tile"},
        {QRectF(-10, 10, 9.999, 5), false, "west of the tile"},
        {QRectF(10, 0, 5, 5), true, "north edge of the rectangle on the south edge of the tile"},
        {QRectF(10, -0.001, 5, 5), false, "south of the tile"},
        {QRectF(180, 10, 5, 5), true, "west edge of the rectangle on the east edge of the tile"},
        {QRectF(20, 30, 5, 5), true, "inside"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layer.tileIntersects(1, 0, 1, c.rect), c.overlaps) << c.what;
}

TEST(ZOSMTiles, PlaceholderSpellingsBecomeTheCanonicalOnes)
{
    // Square brackets and a leading percent sign are accepted besides braces, in either letter
    // case. All become lower-case braces, and a pattern already in that form stays as it is.
    const struct {
        const char* pattern;
        const char* normal;
    } cases[] = {
        {"http://h/[z]/[x]/[y].png", "http://h/{z}/{x}/{y}.png"},
        {"http://h/%Z/{Z}/[Z]", "http://h/{z}/{z}/{z}"},
        {"http://[S].h/%k?q=[K]&%x%y", "http://{s}.h/{k}?q={k}&{x}{y}"},
        {"http://h/{z}/{x}/{y}", "http://h/{z}/{x}/{y}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZOSM::normalizedUrlPattern(c.pattern), c.normal) << c.pattern;

    // The constructor normalizes as well, and trims the blanks around the address. The layer
    // therefore writes the canonical pattern into its document, and reading it back gives the same
    // one.
    OSMData entry;
    entry.serverURL = "  http://h/[z]/[x]/[y].png ";
    ZOSM layer(&entry);
    EXPECT_EQ(layer.serverURL, "http://h/{z}/{x}/{y}.png");
    ZOSM back;
    ASSERT_TRUE(back.readDocument(layer.composeXML(), nullptr));
    EXPECT_EQ(back.serverURL, "http://h/{z}/{x}/{y}.png");
}

TEST(ZOSMTiles, SubDomainIsOneLetterPerUrl)
{
    OSMData entry;
    entry.serverURL = "http://{s}.h/{s}/{k}/{z}-{x}-{y}";
    ZOSM layer(&entry);
    QSet<QString> letters;
    // The address is for x = 3, y = 5, zoom 3, so {k} becomes 213 and {z}-{x}-{y} becomes 3-3-5.
    // The two captured letters must agree, because {s} stands for one choice per address however
    // often it occurs.
    const QRegularExpression form("^http://([a-d])\\.h/([a-d])/213/3-3-5$");
    for (int i = 0; i < 200; ++i) {
        const QRegularExpressionMatch m = form.match(layer.buildTileUrl(3, 5, 3));
        ASSERT_TRUE(m.hasMatch()) << layer.buildTileUrl(3, 5, 3).toStdString();
        EXPECT_EQ(m.captured(1), m.captured(2));
        letters << m.captured(1);
    }
    // The letter must also vary between addresses; a fixed one would leave a single entry in the
    // set after 200 rounds.
    EXPECT_GT(letters.size(), 1);
}

TEST(ZOSMTiles, ZoomLevelFollowsTheViewAndAnEmptyRangeTakesTheMinimum)
{
    ZOSM layer;
    layer.minZoom = 0;
    layer.maxZoom = 18;
    // 1000 pixels showing 1000 km: 150000 / 2^z × 1000 > 1e6 holds up to z = 7.
    EXPECT_TRUE(layer.updateZoomLevel(1000, 1e6));
    // At z = 7 the product is 1,171,875, still above 1e6; at z = 8 it is 585,937.5. The second
    // call reports false because the level stays the same.
    EXPECT_EQ(layer.currentZoom, 7);
    EXPECT_FALSE(layer.updateZoomLevel(1000, 1e6));
    // One metre across 1000 pixels would allow levels beyond 18, so maxZoom caps the result.
    layer.updateZoomLevel(1000, 1.0);
    EXPECT_EQ(layer.currentZoom, 18);
    layer.minZoom = 12;
    layer.maxZoom = 10;
    layer.updateZoomLevel(1000, 1e6);
    EXPECT_EQ(layer.currentZoom, 12);
    // A new layer starts at minimum zoom 0, but a document without the attribute reads as 1. The
    // two defaults differ, so changing one must not change the other.
    ZOSM stored;
    QString document = QString::fromUtf8(stored.composeXML());
    document.replace(QRegularExpression(" minZoomLevel=\"[^\"]*\""), QString());
    ASSERT_TRUE(stored.readDocument(document.toUtf8(), nullptr));
    EXPECT_EQ(stored.minZoom, 1);
    EXPECT_EQ(ZOSM().minZoom, 0);
}

TEST_F(ZOSMTest, ServedTileIsAnnouncedStoredAndRequestedOnce)
{
    auto layer = layerFor(server.url("256/{z}/{x}/{y}.png"));
    QSignalSpy announced(layer.get(), &ZOSM::tileDownloaded);
    layer->requestTile(layer->buildTileUrl(3, 5, 3), 3, 5, 3);
    // No event loop has run between the two calls, so the first request is still pending and the
    // second must join it instead of sending another.
    layer->requestTile(layer->buildTileUrl(3, 5, 3), 3, 5, 3);
    EXPECT_EQ(layer->pendingTiles(), QStringList{"213"});
    ASSERT_TRUE(announced.wait(10000));
    // Taking the signal out empties the spy, so the count of 1 further down belongs to the cached
    // announcement alone.
    EXPECT_EQ(announced.takeFirst().at(0).toString(), "213");
    EXPECT_EQ(server.paths, QStringList{"/256/3/3/5.png"});
    EXPECT_EQ(layer->requestsSent(), 1);
    EXPECT_TRUE(layer->pendingTiles().isEmpty());
    ASSERT_NE(layer->memoryTile("213"), nullptr);
    EXPECT_EQ(layer->memoryTile("213")->size(), QSize(256, 256));

    QByteArray stored;
    ASSERT_TRUE(ZTileCache::shared()->database().readObjectData(stored, layer->cacheKey("213"), ZTileCache::MapsTable));
    EXPECT_EQ(QImage::fromData(stored).size(), QSize(256, 256));
    QString type;
    ZTileCache::shared()->database().selectValue(ZTileCache::MapsTable, layer->cacheKey("213"), "DataType", type);
    EXPECT_EQ(type, "MapTile");

    // Cached now: announced at once, without a request.
    layer->requestTile(layer->buildTileUrl(3, 5, 3), 3, 5, 3);
    // Checked without running the event loop: a cached tile is announced from within requestTile
    // itself.
    EXPECT_EQ(announced.size(), 1);
    EXPECT_EQ(layer->requestsSent(), 1);
}

TEST_F(ZOSMTest, LargeTileIsKeptAndTheWorldTileIsNeverStored)
{
    auto layer = layerFor(server.url("512/{z}/{x}/{y}.png"));
    QSignalSpy announced(layer.get(), &ZOSM::tileDownloaded);
    // The single tile of zoom 0 has a key without digits. It is kept in memory under that key, but
    // no database row is written for it.
    layer->requestTile(layer->buildTileUrl(0, 0, 0), 0, 0, 0);
    layer->requestTile(layer->buildTileUrl(1, 1, 1), 1, 1, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return announced.size() == 2; }, 10000));
    ASSERT_NE(layer->memoryTile(""), nullptr);
    EXPECT_EQ(layer->memoryTile("3")->size(), QSize(512, 512));
    EXPECT_EQ(storedRows(), 1) << "only the zoom-1 tile goes into the tile cache";
}

TEST_F(ZOSMTest, FailedDownloadCanBeRequestedAgain)
{
    auto layer = layerFor(server.url("missing/{z}/{x}/{y}.png"));
    QSignalSpy announced(layer.get(), &ZOSM::tileDownloaded);
    layer->requestTile(layer->buildTileUrl(1, 0, 1), 1, 0, 1);
    // A failed download emits no tileDownloaded, so the test waits for the pending list to empty.
    // The tile must leave that list on failure too, or the second request would be taken for a
    // duplicate.
    ASSERT_TRUE(QTest::qWaitFor([&] { return layer->pendingTiles().isEmpty(); }, 10000));
    EXPECT_EQ(announced.size(), 0);
    layer->requestTile(layer->buildTileUrl(1, 0, 1), 1, 0, 1);
    EXPECT_EQ(layer->requestsSent(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return layer->pendingTiles().isEmpty(); }, 10000));
    EXPECT_EQ(storedRows(), 0);
}

TEST_F(ZOSMTest, OfflineOnlyCachedTilesAreAnnounced)
{
    auto layer = layerFor(server.url("256/{z}/{x}/{y}.png"));
    QImage tile(8, 8, QImage::Format_ARGB32);
    tile.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    tile.save(&buffer, "PNG");
    layer->storeTile(ZOSM::tileKey(1, 2, 2), bytes);
    // The fixture's environment callback reads this member at each call, so the layer is offline
    // from here on. Tile (1, 2) at zoom 2 has the key "21" and comes from the cache; its neighbour
    // (2, 2) is not stored and must not stay pending.
    online = false;
    QSignalSpy announced(layer.get(), &ZOSM::tileDownloaded);
    layer->requestTile(layer->buildTileUrl(1, 2, 2), 1, 2, 2);
    layer->requestTile(layer->buildTileUrl(2, 2, 2), 2, 2, 2);
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.at(0).at(0).toString(), "21");
    EXPECT_EQ(layer->requestsSent(), 0);
    EXPECT_TRUE(layer->pendingTiles().isEmpty());
}

// Without an application that ran the online check (a tool, a model test) a missing tile is
// neither requested nor announced as unavailable.
TEST_F(ZOSMTest, WithoutAnOnlineCheckNoTileIsRequested)
{
    auto layer = layerFor(server.url("256/{z}/{x}/{y}.png"));
    ZObjectData::Environment environment = ZObjectData::environment();
    // An empty callback is a different case from one that returns false. TearDown restores the
    // earlier environment, so it does not reach the next test.
    environment.online = nullptr;
    ZObjectData::setEnvironment(environment);
    QSignalSpy announced(layer.get(), &ZOSM::tileDownloaded);
    layer->requestTile(layer->buildTileUrl(1, 2, 2), 1, 2, 2);
    EXPECT_EQ(layer->requestsSent(), 0);
    EXPECT_TRUE(layer->pendingTiles().isEmpty());
    EXPECT_TRUE(announced.isEmpty());
    EXPECT_TRUE(server.paths.isEmpty());
}

TEST_F(ZOSMTest, UserAgentNamesTheProgramOnlyToThePolicyDomain)
{
    const struct {
        QString domain;
        bool named;
    } cases[] = {{"tile.openstreetmap.org", false}, {"127.0.0.1", true}};
    for (const auto& c : cases) {
        ZOSM::userAgentDomain() = c.domain;
        auto layer = layerFor(server.url("256/{z}/{x}/{y}.png"));
        QSignalSpy announced(layer.get(), &ZOSM::tileDownloaded);
        layer->requestTile(layer->buildTileUrl(0, 1, 1), 0, 1, 1);
        ASSERT_TRUE(announced.wait(10000));
        // The next round asks for the same tile of the same map and server. A cached copy would be
        // announced without a request, and the server would record no new user agent.
        layer->clearCachedTiles();
        const bool named = server.userAgents.last().startsWith("Gravale ");
        EXPECT_EQ(named, c.named) << c.domain.toStdString() << ": " << server.userAgents.last().toStdString();
    }
}

TEST_F(ZOSMTest, ClearingTilesRemovesOnlyThisLayersRows)
{
    // The ids hold a quote, which ends an SQL string, and the LIKE wildcards % and _. Two others
    // begin with "a'%", so a prefix or pattern match would delete their rows too. Of four rows
    // exactly one may go.
    const QStringList ids{"a'%", "a'%_b", "a'%x", "b"};
    for (const QString& id : ids) {
        entry.id = id;
        layerFor("http://h/{z}")->storeTile("213", "bytes");
    }
    entry.id = "a'%";
    const auto cleared = layerFor("http://h/{z}");
    cleared->clearCachedTiles();
    EXPECT_EQ(storedRows(), 3);
    QByteArray bytes;
    EXPECT_FALSE(ZTileCache::shared()->database().readObjectData(bytes, cleared->cacheKey("213"), ZTileCache::MapsTable));
    entry.id = "a'%_b";
    EXPECT_TRUE(ZTileCache::shared()->database().readObjectData(bytes, layerFor("http://h/{z}")->cacheKey("213"),
                                                                ZTileCache::MapsTable));
}

TEST_F(ZOSMTest, TilesAreKeptPerServerAsWellAsPerMap)
{
    // Two projects' maps of one id on two servers: neither shows nor replaces the other's tiles.
    entry.id = "shared";
    // Both layers come from the one fixture entry, whose serverURL layerFor overwrites. The test
    // relies on each layer keeping the pattern it was built with.
    const auto mine = layerFor("http://mine.example/{z}/{x}/{y}.png");
    const auto planted = layerFor("http://other.example/{z}/{x}/{y}.png");
    QImage tile(4, 4, QImage::Format_RGB32);
    tile.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(tile.save(&buffer, "PNG"));
    planted->storeTile("213", png);
    ASSERT_NE(planted->loadCachedTile("213"), nullptr);
    EXPECT_EQ(mine->loadCachedTile("213"), nullptr);
    EXPECT_TRUE(mine->isTileMissing("213"));
    // Same map id and same tile key, so only the server in cacheKey keeps this write off the other
    // layer's row, which must still hold the PNG.
    mine->storeTile("213", "mine");
    QByteArray bytes;
    ASSERT_TRUE(ZTileCache::shared()->database().readObjectData(bytes, planted->cacheKey("213"), ZTileCache::MapsTable));
    EXPECT_EQ(bytes, png);
}

// A base map that came with someone else's project, served from the loopback server.
class HostileProjectTest : public ZOSMTest
{
protected:
    void SetUp() override
    {
        // The base SetUp allows the loopback server, so it has to run before the reset that takes
        // this permission away.
        ZOSMTest::SetUp();
        TileHostConsent::shared().reset();  // the person chose no server
        entry.id = QStringLiteral("theirs");
        entry.serverURL = server.url("256/{z}/{x}/{y}.png");
    }

    // The answer the interface gives to the question a layer opened about the loopback server.
    void personAnswers(bool yes)
    {
        // An answer counts only while its question is open, so the question is opened first.
        // openQuestion names the host just when it newly opens one; a second call without a reset
        // between would fail here.
        ASSERT_EQ(TileHostConsent::shared().openQuestion(entry.serverURL), "127.0.0.1");
        TileHostConsent::shared().answer(QStringLiteral("127.0.0.1"), yes);
    }

    testsupport::RecordingInteraction interaction;  // the model asks nothing itself
};

TEST_F(HostileProjectTest, ATileLargerThanAnyTileIsDroppedWithOrWithoutItsLengthAnnounced)
{
    personAnswers(true);
    for (const bool announced : {true, false}) {
        // Twice the limit is sent, once with the length announced, so that it can be refused
        // early, and once without, so that the limit has to hold while the bytes arrive. Either
        // way one request goes out, nothing is stored and the tile counts as missing.
        server.paddedBodyBytes = 2 * TileDownloader::maxTileBytes;
        server.announcesLength = announced;
        ZOSM layer(&entry);
        fetch(layer, 0, 1, 1);
        EXPECT_EQ(layer.requestsSent(), 1) << announced;
        EXPECT_EQ(storedRows(), 0) << "announced: " << announced;
        EXPECT_TRUE(layer.isTileMissing(ZOSM::tileKey(0, 1, 1))) << announced;
    }
    // The same tile of an ordinary size is kept.
    server.paddedBodyBytes = 0;
    ZOSM layer(&entry);
    fetch(layer, 0, 1, 1);
    EXPECT_EQ(storedRows(), 1);
}

TEST_F(HostileProjectTest, AServerThePersonDidNotChooseWaitsForTheAnswerToItsOneQuestion)
{
    const struct {
        bool yes;
        int requests;
    } cases[] = {{false, 0}, {true, 2}};
    for (const auto& c : cases) {
        // Answers last for the rest of the run, so without this reset the refusal of the first
        // round would carry over into the second.
        TileHostConsent::shared().reset();
        interaction.answers = {UserInteraction::Yes, UserInteraction::Yes};
        ZOSM layer(&entry);
        ZOSM sameServer(&entry);
        QSignalSpy opened(&layer, &ZOSM::hostQuestionOpened);
        QSignalSpy openedToo(&sameServer, &ZOSM::hostQuestionOpened);
        // Without consent nothing becomes pending, so fetch returns without a download. Both
        // layers use one host, and only the first to need it opens the question.
        fetch(layer, 0, 1, 1);
        fetch(sameServer, 0, 1, 1);
        EXPECT_EQ(layer.requestsSent() + sameServer.requestsSent(), 0) << c.yes << ": nothing before the answer";
        ASSERT_EQ(opened.size(), 1) << c.yes;
        EXPECT_EQ(opened.first().first().toString(), "127.0.0.1");
        EXPECT_EQ(openedToo.size(), 0) << c.yes << ": the open question is not opened again";

        TileHostConsent::shared().answer(QStringLiteral("127.0.0.1"), c.yes);
        // Two different tiles are fetched, as a repeated one would come from the cache; consent
        // therefore gives two requests and a refusal none.
        fetch(layer, 0, 1, 1);
        fetch(layer, 1, 1, 1);
        EXPECT_EQ(layer.requestsSent(), c.requests) << c.yes;
        EXPECT_EQ(opened.size(), 1) << c.yes << ": an answered server is not asked about again";
        EXPECT_TRUE(interaction.questions.isEmpty()) << c.yes;
        layer.clearCachedTiles();
    }
}

TEST(TileHostConsent, AnAnswerCountsOnlyForAnOpenQuestion)
{
    const QString url = QStringLiteral("https://{s}.tiles.example.org/{z}/{x}/{y}.png");
    const QString host = QStringLiteral("s.tiles.example.org");
    // An instance of its own keeps these answers out of the shared one.
    TileHostConsent consent;
    EXPECT_TRUE(TileHostConsent::questionFor(host).contains("\"s.tiles.example.org\""));

    consent.answer(host, true);  // no question was open: nothing is let through
    EXPECT_FALSE(consent.mayContact(url));
    EXPECT_EQ(consent.openQuestion(url), host);
    // An empty result means there is nothing new to ask: the question is open already, or, as
    // below, the host is allowed or refused.
    EXPECT_EQ(consent.openQuestion(url), QString()) << "open already";

    consent.allowChosenServer(url);  // the person entered the server while the question was open
    consent.answer(host, false);
    EXPECT_TRUE(consent.mayContact(url)) << "the person's choice stands";
    EXPECT_EQ(consent.openQuestion(url), QString());

    consent.reset();
    EXPECT_FALSE(consent.mayContact(url));
    EXPECT_EQ(consent.openQuestion(url), host) << "a reset forgets the asked servers";
    // The answer is given in upper case and still closes the question, since host names do not
    // depend on letter case.
    consent.answer(host.toUpper(), false);
    EXPECT_FALSE(consent.mayContact(url));
    EXPECT_EQ(consent.openQuestion(url), QString()) << "refused for the rest of the run";
}

TEST_F(HostileProjectTest, ServersOfThePersonsOwnListAreNotAskedAbout)
{
    // The person's own map shares the server but not the id, so the permission goes by host and
    // not by map.
    OSMData own = entry;
    own.id = QStringLiteral("mine");
    TileHostConsent::shared().allowChosenMaps({{own.id, own}});
    ZOSM layer(&entry);
    fetch(layer, 0, 1, 1);
    EXPECT_EQ(layer.requestsSent(), 1);
    EXPECT_TRUE(interaction.questions.isEmpty());
}

TEST(TileHostConsent, TheHostOfAPatternReadsItsPlaceholders)
{
    // The host is lower-cased, {s} is read as the letter s, and scheme, port and path are dropped.
    // Every subdomain letter thus falls under one question.
    EXPECT_EQ(TileHostConsent::hostOf("https://{s}.Tile.Example.org/{z}/{x}/{y}.png"), "s.tile.example.org");
    EXPECT_EQ(TileHostConsent::hostOf("http://127.0.0.1:8080/[z]/[x]/[y]"), "127.0.0.1");
}
