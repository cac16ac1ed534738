/*
 * Drives the base map layers through a real project window, with a loopback HTTP server in place
 * of the internet. Most tests put an entry into the map view's catalogue, let the folder turn it
 * into a layer item, and then check the tiles, the server's request log, the tile cache or the
 * drawn picture. Catalogue, folder item, layer and cache are linked by the map id, so several
 * tests change one of them and look for the effect in another. The online flag and the camera
 * belong to shared application data, and the tile tests set them before the layer is added,
 * because adding it can start the loading.
 */
#include "TileMapProject.h"
#include "gui/canvas/MapView.h"
#include "support/LoopbackTileServer.h"
#include "support/ModalWatcher.h"
#include "support/RecordingInteraction.h"

#include "core/maps/BaseMapListFile.h"
#include "gui/app/GAppData.h"
#include "core/maps/ZTileCache.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/widgets/XSliderControl.h"
#include "gui/maps/AddBaseMapDialog.h"
#include "gui/maps/BasemapDialog.h"
#include "gui/app/OwnBaseMapList.h"
#include "gui/maps/BasemapModel.h"
#include "gui/maps/VOSM.h"
#include "gui/maps/VOSMTile.h"
#include "gui/maps/XOSMFolder.h"
#include "gui/maps/XOSMItem.h"
#include "gui/maps/XOSMSettingTable.h"
#include "core/maps/ZOSM.h"

#include <QBuffer>
#include <QFile>
#include <QScopeGuard>
#include <QSet>
#include <QLineEdit>
#include <QSpinBox>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <cmath>

namespace {

using testsupport::LoopbackTileServer;
using testsupport::ModalWatcher;

}  // namespace

class BaseMapTest : public TileMapProject
{
protected:
    void SetUp() override
    {
        TileMapProject::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // folder() without checking it again.
        ASSERT_NE(folder(), nullptr);
        ASSERT_FALSE(folder()->isDisabled());
    }

    XOSMFolder* folder() const { return baseMapFolder(); }

    // The view over the middle of the world, at zoom level 2 for the layer.
    void lookAtEquator()
    {
        vtkCamera* camera = appData.mapView().mainRenderer()->GetActiveCamera();
        camera->SetFocalPoint(0, 0, 0);
        camera->SetPosition(0, 0, 1e6);
        // With the camera straight above the origin and Y up, the picture is centred on the point
        // where the four middle tiles meet.
        camera->SetViewUp(0, 1, 0);
        // In VTK the parallel scale is half the height of the view in world units, so this shows
        // 1e7 units from bottom to top.
        camera->SetParallelScale(5e6);
        // Moving the camera by hand leaves the old clipping planes in place, and they could cut
        // the map away.
        appData.mapView().mainRenderer()->ResetCameraClippingRange();
        appData.mapView().renderWindow()->Render();
    }

    // The catalogue entry must go in first, since the folder builds its items from the catalogue.
    // An entry with the same id is replaced. The result can be null, so callers assert it before
    // use.
    XOSMItem* addLayer(const OSMData& e)
    {
        appData.mapView().baseMaps.insert(e.id, e);
        folder()->LoadDefaultLayers();
        return folder()->findLayer(e.id);
    }

    // Waits up to 20 seconds while events keep running, which the network replies need. Enough
    // tiles alone will not do: loading must have ended too, so that later checks do not race with
    // tiles still arriving.
    bool waitForTiles(XOSMItem* item, int count)
    {
        return QTest::qWaitFor(
            [&] { return item->tiles()->tiles().size() >= count && !item->tiles()->loading; }, 20000);
    }

    QImage grab() const
    {
        appData.mapView().renderWindow()->Render();
        QCoreApplication::processEvents();
        return appData.mapView().canvas()->vtkWidget()->grabFramebuffer();
    }

    // GoogleTest builds a new fixture for each test, so requests logged in one test are not
    // counted in another.
    LoopbackTileServer server;
};

TEST_F(BaseMapTest, ServedTilesAreStoredAndDrawnFromTheCentreOutward)
{
    server.color = QColor(200, 0, 200);
    appData.online = true;
    lookAtEquator();
    XOSMItem* item = addLayer(baseMapEntry("roads", server.url("512/{z}/{x}/{y}.png")));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isOn());
    ASSERT_TRUE(waitForTiles(item, 4)) << item->tiles()->tiles().size();
    EXPECT_EQ(item->layer()->currentZoom, 2);
    // The loop starts at one of the four tiles around the centre and requests each tile once.
    const QStringList visited = item->tiles()->visitedKeys();
    ASSERT_FALSE(visited.isEmpty());
    // A key holds one quadrant digit per zoom level, so zoom 2 gives two digits. "03" is quadrant
    // 3 of quadrant 0 and "30" is quadrant 0 of quadrant 3; both touch the centre, as do "12" and
    // "21".
    EXPECT_TRUE(QStringList({"03", "12", "21", "30"}).contains(visited.first())) << visited.join(",").toStdString();
    // The set drops duplicates, so the sizes match only if no path was requested twice.
    EXPECT_EQ(server.paths.size(), QSet<QString>(server.paths.begin(), server.paths.end()).size());
    for (VOSMTile* tile : item->tiles()->tiles())
        EXPECT_TRUE(appData.mapView().mainRenderer()->HasViewProp(tile->actor));
    QByteArray stored;
    EXPECT_TRUE(ZTileCache::shared()->database().readObjectData(stored, item->layer()->cacheKey("30"), ZTileCache::MapsTable));

    const QImage picture = grab();
    const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    EXPECT_TRUE(colourNear(centre, server.color)) << centre.name().toStdString();

    item->setOn(false);
    for (VOSMTile* tile : item->tiles()->tiles())
        EXPECT_FALSE(appData.mapView().mainRenderer()->HasViewProp(tile->actor));
    // Switching a layer off is written back to the catalogue as state 1, which keeps the entry;
    // state 0 would remove the layer.
    EXPECT_EQ(appData.mapView().baseMaps.value("roads").checkState, 1);
}

TEST_F(BaseMapTest, AServerThePersonDidNotChooseIsAskedAboutAndDrawnOnlyOnYes)
{
    const struct {
        UserInteraction::Answer answer;
        bool drawn;
    } cases[] = {{UserInteraction::No, false}, {UserInteraction::Yes, true}};
    for (const auto& c : cases) {
        TileHostConsent::shared().reset();  // the loopback server is not the person's choice now
        server.paths.clear();
        appData.online = true;
        lookAtEquator();
        testsupport::RecordingInteraction person;
        person.answers = {c.answer};
        const QString id = QStringLiteral("theirs%1").arg(int(c.drawn));
        XOSMItem* item = addLayer(baseMapEntry(id, server.url("512/{z}/{x}/{y}.png")));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !person.questions.isEmpty(); }, 5000)) << c.answer;
        EXPECT_TRUE(person.questions.first().contains("\"127.0.0.1\"")) << person.questions.first().toStdString();
        if (c.drawn) {
            EXPECT_TRUE(waitForTiles(item, 4)) << item->tiles()->tiles().size();
            EXPECT_FALSE(server.paths.isEmpty());
        } else {
            // After a No, a forced update must neither ask again nor send anything. The short wait
            // gives a wrongly sent request time to reach the server.
            item->updateObject(true);
            QTest::qWait(200);
            EXPECT_TRUE(server.paths.isEmpty()) << server.paths.join(", ").toStdString();
        }
        EXPECT_EQ(person.questions.size(), 1) << c.answer << ": asked once for the server";
        // The entry leaves the catalogue too, otherwise the next round's load could bring this
        // layer back.
        appData.mapView().baseMaps.remove(id);
        delete item;
    }
}

TEST_F(BaseMapTest, OfflineLayerDrawsOnlyCachedTiles)
{
    lookAtEquator();
    {
        ZOSM writer(nullptr);
        writer.m_id = "cached";
        writer.serverURL = server.url("256/{z}/{x}/{y}.png");  // tiles are kept per map and server
        QImage tile(16, 16, QImage::Format_ARGB32);
        tile.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // A buffer has no file name to take the format from, so it is named here.
        tile.save(&buffer, "PNG");
        writer.storeTile("30", bytes);
    }
    appData.online = false;
    XOSMItem* item = addLayer(baseMapEntry("cached", server.url("256/{z}/{x}/{y}.png")));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(waitForTiles(item, 1));
    // The view covers other tiles as well, but only the one in the cache may appear.
    EXPECT_EQ(item->tiles()->tiles().keys(), QStringList{"30"});
    EXPECT_TRUE(server.paths.isEmpty());
}

TEST_F(BaseMapTest, EqualZoomLevelsAreRefusedInTheSettingTable)
{
    XOSMItem* item = addLayer(baseMapEntry("roads", server.url("256/{z}/{x}/{y}.png"), 1));
    ASSERT_NE(item, nullptr);
    auto* table = qobject_cast<XOSMSettingTable*>(item->settingTable());
    ASSERT_NE(table, nullptr);
    ModalWatcher watcher;
    table->slider(XOSMSettingTable::MinZoomRow)->setValue(5);
    table->slider(XOSMSettingTable::MaxZoomRow)->setValue(5);
    // Emitted by hand to stand for an edit of that row; column 1 holds the value.
    emit table->cellChanged(XOSMSettingTable::MaxZoomRow, 1);
    EXPECT_EQ(watcher.texts(), QStringList{"Max. Zoom Level must be greater than Min. Zoom Level.\n\n"});
    // A refused edit puts both sliders back to the earlier range of 0 to 2, not just the edited
    // one.
    EXPECT_EQ(int(table->slider(XOSMSettingTable::MinZoomRow)->value()), 0);
    EXPECT_EQ(int(table->slider(XOSMSettingTable::MaxZoomRow)->value()), 2);
    EXPECT_EQ(item->layer()->maxZoom, 2);

    table->slider(XOSMSettingTable::MinZoomRow)->setValue(1);
    table->slider(XOSMSettingTable::MaxZoomRow)->setValue(9);
    emit table->cellChanged(XOSMSettingTable::MinZoomRow, 1);
    // One signal from the minimum row applies both values, to the layer and to its catalogue
    // entry.
    EXPECT_EQ(item->layer()->minZoom, 1);
    EXPECT_EQ(appData.mapView().baseMaps.value("roads").maxZoomLevel, 9);
}

TEST_F(BaseMapTest, ChangedUrlDropsTheLayersStoredTilesAndStateZeroRemovesIt)
{
    XOSMItem* item = addLayer(baseMapEntry("roads", server.url("256/{z}/{x}/{y}.png"), 1));
    ASSERT_NE(item, nullptr);
    item->layer()->storeTile("30", "old");
    // Taken before the address changes, because the key depends on it and could not be rebuilt
    // from the layer afterwards.
    const QString oldKey = item->layer()->cacheKey("30");
    // Same server but another map id, which shows that tiles are dropped per map and not per
    // server.
    ZOSM other(nullptr);
    other.m_id = "rivers";
    other.serverURL = item->layer()->serverURL;
    other.storeTile("30", "kept");

    appData.mapView().baseMaps["roads"].serverURL = server.url("512/{z}/{x}/{y}.png");
    folder()->applyCatalogue();
    EXPECT_EQ(item->layer()->serverURL, server.url("512/{z}/{x}/{y}.png"));
    QByteArray bytes;
    EXPECT_FALSE(ZTileCache::shared()->database().readObjectData(bytes, oldKey, ZTileCache::MapsTable));
    EXPECT_TRUE(ZTileCache::shared()->database().readObjectData(bytes, other.cacheKey("30"), ZTileCache::MapsTable));

    appData.mapView().baseMaps["roads"].checkState = 0;
    folder()->applyCatalogue();
    EXPECT_EQ(folder()->findLayer("roads"), nullptr);
}

TEST_F(BaseMapTest, LayersComeBackWithTheProject)
{
    XOSMItem* item = addLayer(baseMapEntry("roads", server.url("256/[z]/[x]/[y].png"), 1));
    ASSERT_NE(item, nullptr);
    item->layer()->minZoom = 3;
    item->layer()->maxZoom = 11;
    item->layer()->comments = "data by someone";
    // The project is loaded anew, so the layer has to be looked up again and the old item pointer
    // not used.
    reopen();
    XOSMItem* back = folder()->findLayer("roads");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->text(0), "Streets roads");
    EXPECT_EQ(back->layer()->serverURL, server.url("256/{z}/{x}/{y}.png"));
    EXPECT_EQ(back->layer()->minZoom, 3);
    EXPECT_EQ(back->layer()->maxZoom, 11);
    EXPECT_EQ(back->layer()->comments, "data by someone");
    EXPECT_FALSE(back->isOn());
    EXPECT_TRUE(appData.mapView().baseMaps.contains("roads"));
}

TEST_F(BaseMapTest, CatalogueFileLinesAsTheCoreAndTheDialogReadThem)
{
    // The person's list would bring its maps into the later tests' windows.
    const auto removeList = qScopeGuard([] { QFile::remove(OwnBaseMapList::userPath()); });
    QFile file(OwnBaseMapList::userPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# services\r\n"
               "2\tEight\thttp://e/[z]\t0\t18\t100\t100\tg8\r\n"
               "2\tFirst\thttp://a/[z]\t0\t18\t100\t100\tdup\tc1\t\r\n"
               "1\tSecond\thttp://b/[z]\t0\t18\t100\t100\tDUP\tc2\t\r\n"
               "0\tThird\thttp://c/[z]\t0\t18\t100\t100\tdup\tc3\t\r\n");
    file.close();

    const QMap<QString, OSMData> core = readBaseMapList(OwnBaseMapList::userPath());
    EXPECT_TRUE(core.contains("g8"));
    // In the core reader the last line with an id wins.
    EXPECT_EQ(core.value("dup").name, "Third");

    BasemapDialog dialog(appData.mapView().baseMaps, window.get(), GAppData::settingsFile());
    dialog.LoadDefaultMapsClicked();
    dialog.LoadDefaultMapsClicked();
    BasemapModel* model = dialog.model();
    // The dialog instead keeps the first line of an id, ignores case ("DUP" equals "dup") and
    // skips the "g8" line, which has only eight fields. Loading twice adds neither rows nor
    // comment lines.
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->entryAt(0).name, "First");
    EXPECT_EQ(model->commentLines, QStringList{"# services"});

    const QModelIndex state = model->index(0, BasemapModel::StateColumn);
    const int states[] = {0, 1, 2};
    for (int expected : states) {
        // The same value is passed each time, yet the state steps on by itself: from the file's 2
        // to 0, then 1, then 2.
        model->setData(state, Qt::Checked, Qt::CheckStateRole);
        EXPECT_EQ(model->data(state, Qt::CheckStateRole).toInt(), expected);
    }
}

TEST_F(BaseMapTest, AddDialogRefusesIncompleteServices)
{
    AddBaseMapDialog dialog(window.get(), GAppData::settingsFile());
    ModalWatcher watcher(&dialog);
    const struct {
        QString name, url;
        int minimum, maximum;
        QString message;
    } cases[] = {
        {"", "http://x", 0, 18, "Name is not specified."},
        {"n", "", 0, 18, "URL is not specified."},
        {"n", "http://x", 7, 6, "Max. Zoom Level must be greater or equal to the Min. Zoom Level."},
    };
    for (const auto& c : cases) {
        watcher.clear();
        dialog.leName->setText(c.name);
        dialog.leServer->setText(c.url);
        dialog.sbMinZoomLevel->setValue(c.minimum);
        dialog.sbMaxZoomLevel->setValue(c.maximum);
        dialog.accept();
        EXPECT_EQ(watcher.texts(), QStringList{c.message});
        // A dialog that has not been finished also reports Rejected, so these cases must run
        // before the accepted one.
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    // Name and address remain from the last case, so only the range differs. Equal levels are
    // allowed here, while the setting table refuses them.
    dialog.sbMinZoomLevel->setValue(6);
    dialog.sbMaxZoomLevel->setValue(6);
    watcher.clear();
    dialog.accept();
    EXPECT_TRUE(watcher.texts().isEmpty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
