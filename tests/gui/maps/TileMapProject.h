#pragma once

// A main window over an empty project in geographic coordinates whose base-map tiles go to a
// cache of the test's own, for the tests that draw web base maps; the loopback servers they draw
// from are ones the person entered.
#include "gui/model/MainWindowProject.h"

#include "gui/app/GAppData.h"
#include "core/maps/ZTileCache.h"
#include "core/values/OSMData.h"
#include "core/maps/TileHostConsent.h"

#include <QColor>
#include <QTemporaryDir>

#include <cstdlib>

class TileMapProject : public MainWindowProject
{
protected:
    void SetUp() override
    {
        // Before the window starts, which reads the person's own list of base maps.
        TileHostConsent::shared().reset();
        MainWindowProject::SetUp();
        ASSERT_TRUE(cacheDir.isValid());
        ZTileCache::setSharedPath(cacheDir.filePath("tiles"));
        ASSERT_EQ(appData.session().coordinateSystemId, 0);
        TileHostConsent::shared().allowChosenServer(QStringLiteral("http://127.0.0.1/"));
    }

    void TearDown() override
    {
        TileHostConsent::shared().reset();
        appData.online = false;
        MainWindowProject::TearDown();
    }

    // Two colours alike within the blending and shading of the drawing.
    static bool colourNear(const QColor& a, const QColor& b)
    {
        return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
               std::abs(a.blue() - b.blue()) < 40;
    }

    // A base map of the person's own, drawn from zoom level 0 to 2.
    static OSMData baseMapEntry(const QString& id, const QString& url, int state = 2)
    {
        OSMData e;
        e.id = id;
        e.name = "Streets " + id;
        e.serverURL = url;
        e.minZoomLevel = 0;
        e.maxZoomLevel = 2;
        e.layer = 100;
        e.checkState = state;
        return e;
    }

    QTemporaryDir cacheDir;
};
