#pragma once

// A web base-map layer's surroundings: a tile cache of the test's own, an application that is
// online, and a loopback tile server that the person entered.
#include "core/maps/ZTileCache.h"
#include "core/values/OSMData.h"
#include "core/maps/TileHostConsent.h"
#include "core/maps/ZOSM.h"
#include "core/tree/ZObjectData.h"
#include "support/LoopbackTileServer.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class ZOSMTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ZTileCache::setSharedPath(dir.filePath("tiles.db"));
        environmentBefore = ZObjectData::environment();
        ZObjectData::Environment environment = environmentBefore;
        environment.online = [this] { return online; };
        ZObjectData::setEnvironment(environment);
        entry.id = QStringLiteral("svc");
        // The loopback server is one the person entered.
        TileHostConsent::shared().reset();
        TileHostConsent::shared().allowChosenServer(server.url(QString()));
    }
    void TearDown() override
    {
        TileHostConsent::shared().reset();
        ZOSM::userAgentDomain() = QStringLiteral("tile.openstreetmap.org");
        ZTileCache::setSharedPath(QString());
        ZObjectData::setEnvironment(environmentBefore);
    }

    std::unique_ptr<ZOSM> layerFor(const QString& pattern)
    {
        entry.serverURL = pattern;
        return std::make_unique<ZOSM>(&entry);
    }

    // Requests one tile and waits until the layer no longer waits for it.
    static void fetch(ZOSM& layer, int x, int y, int zoom)
    {
        layer.requestTile(layer.buildTileUrl(x, y, zoom), x, y, zoom);
        EXPECT_TRUE(QTest::qWaitFor([&] { return layer.pendingTiles().isEmpty(); }, 20000));
    }

    int storedRows() { return ZTileCache::shared()->database().countRows(QString(), ZTileCache::MapsTable); }

    QTemporaryDir dir;
    // Whether the network answers, as the application's online check found.
    bool online = true;
    ZObjectData::Environment environmentBefore;
    OSMData entry;
    testsupport::LoopbackTileServer server;
};
