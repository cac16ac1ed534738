// What the map shows right after a change, in a geographic project: a picture added to the map,
// shapefile polygons over a web base map, translucent layers, and a base map whose tiles cannot
// be loaded.
#include "ShapefileTestFiles.h"
#include "TileMapProject.h"
#include "gui/canvas/MapView.h"
#include "support/LoopbackTileServer.h"
#include "support/RecordingInteraction.h"

#include "gui/app/GAppData.h"
#include "core/maps/ZTileCache.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/widgets/XStatusNotice.h"
#include "gui/maps/VOSM.h"
#include "gui/maps/XOSMFolder.h"
#include "gui/maps/XOSMItem.h"
#include "gui/maps/XRasterMapFolder.h"
#include "gui/maps/XRasterMapItem.h"
#include "gui/maps/XShapeFolder.h"
#include "gui/maps/XShapeItem.h"
#include "core/maps/ZOSM.h"
#include "core/shapes/ZShapeData.h"

#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QStatusBar>
#include <QTcpServer>
#include <QToolButton>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkCamera.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <cmath>

namespace shp = shapefiletest;

namespace {

std::string named(const QColor& c) { return c.name().toStdString(); }

const QColor kPond(220, 20, 20);
const QColor kTiles(20, 200, 20);
const QColor kPicture(30, 30, 220);
// A square pond of 4000 km around the middle of the map.
const char* const kPondShape = "POLYGON ((-2e6 -2e6, -2e6 2e6, 2e6 2e6, 2e6 -2e6, -2e6 -2e6))";

}  // namespace

class MapLayersTest : public TileMapProject
{
protected:
    void SetUp() override
    {
        TileMapProject::SetUp();
        shp::registerDrivers();
        // The middle of the world at zoom level 2 of the base maps.
        vtkCamera* camera = appData.mapView().mainRenderer()->GetActiveCamera();
        camera->SetFocalPoint(0, 0, 0);
        camera->SetPosition(0, 0, 1e6);
        camera->SetViewUp(0, 1, 0);
        appData.mapView().canvas()->SetCameraView(0, 0, 5e6);
    }

    template <class Folder>
    Folder* folder(const QString& type) const
    {
        return dynamic_cast<Folder*>(window->tocDock()->objectList()->folderOfType(type));
    }

    // The pond, filled in kPond.
    XShapeItem* addPond()
    {
        return addShape(wkbPolygon, kPondShape);
    }

    // One shape in kPond: a polygon filled, a line 9 pixels wide.
    XShapeItem* addShape(OGRwkbGeometryType type, const QString& wkt)
    {
        const QString path = dir.filePath("pond.shp");
        EXPECT_TRUE(shp::write(path, {type, {{"NAME", OFTString, 10, 0}}, {wkt}, {{"pond"}}, {}, 0}));
        testsupport::RecordingInteraction answers;  // the note that the file has no projection
        answers.fileNames << path;
        auto* shapes = folder<XShapeFolder>("Shapefile");
        shapes->AddOfflineXItem();
        auto* item = dynamic_cast<XShapeItem*>(XItem::fromTreeItem(shapes->child(shapes->childCount() - 1)));
        if (item) {
            item->shapeData()->ColorFill = kPond;
            item->shapeData()->m_LineWidth = 9;
            item->updateObject(true);
        }
        return item;
    }

    XOSMItem* addBaseMap(const QString& id, const QString& url)
    {
        const OSMData e = baseMapEntry(id, url);
        appData.mapView().baseMaps.insert(e.id, e);
        baseMapFolder()->LoadDefaultLayers();
        return baseMapFolder()->findLayer(e.id);
    }

    // The map as the window shows it: what has been drawn, without a render of the test's own.
    QImage shown() const
    {
        QCoreApplication::processEvents();
        return appData.mapView().canvas()->vtkWidget()->grabFramebuffer();
    }
    static QColor middle(const QImage& picture) { return picture.pixelColor(picture.width() / 2, picture.height() / 2); }
    static QColor corner(const QImage& picture) { return picture.pixelColor(3, 3); }

    testsupport::LoopbackTileServer server;
};

TEST_F(MapLayersTest, PicturesShapesAndBaseMapsAreDrawnAsTheyAreAddedAndTilesThatFailAreNamed)
{
    // A picture without world file covers the view at once, before the view moves.
    const QString png = dir.filePath("blue.png");
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(kPicture);
    ASSERT_TRUE(image.save(png, "PNG"));
    {
        testsupport::RecordingInteraction answers;
        answers.fileNames << png;
        folder<XRasterMapFolder>("RasterMap")->AddXItem();
    }
    ASSERT_EQ(folder<XRasterMapFolder>("RasterMap")->childCount(), 1);
    EXPECT_TRUE(colourNear(middle(shown()), kPicture)) << named(middle(shown()));
    folder<XRasterMapFolder>("RasterMap")->setOn(false);

    // A filled pond over a base map: the fill stays above the tiles.
    XShapeItem* pond = addPond();
    ASSERT_NE(pond, nullptr);
    EXPECT_TRUE(colourNear(middle(shown()), kPond)) << named(middle(shown()));
    server.color = kTiles;
    appData.online = true;
    XOSMItem* streets = addBaseMap("streets", server.url("256/{z}/{x}/{y}.png"));
    ASSERT_NE(streets, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return streets->tiles()->tiles().size() >= 4 && !streets->tiles()->loading; }, 20000));
    QImage picture = shown();
    EXPECT_TRUE(colourNear(middle(picture), kPond)) << "the pond's fill over the tiles: " << named(middle(picture));
    EXPECT_TRUE(colourNear(corner(picture), kTiles)) << named(corner(picture));
    streets->setOn(false);

    // A server that answers no tile: the status bar's notice and the layer's tree entry say so,
    // and the pond stays drawn.
    XOSMItem* broken = addBaseMap("broken", server.url("none/{z}/{x}/{y}.png"));
    ASSERT_NE(broken, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !broken->tiles()->loading && broken->layer()->pendingTiles().isEmpty(); }, 20000));
    const QString expected = "The tiles of the base map \"Streets broken\" could not be loaded.";
    XStatusNotice* notice = XStatusNotice::of(window.get());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->shownText().toStdString(), expected.toStdString());
    EXPECT_EQ(broken->toolTip(0).toStdString(), expected.toStdString());
    EXPECT_TRUE(colourNear(middle(shown()), kPond)) << named(middle(shown()));
}

// The notice of a base map whose tiles cannot be loaded outlasts the status bar's messages and a
// redraw, and goes when the person dismisses it, when the layer is switched off, or when its tiles
// load; the tree entry's mark goes with the last two.
TEST_F(MapLayersTest, TheNoticeOfTilesThatFailStaysUntilTheyLoadTheLayerIsOffOrItIsDismissed)
{
    appData.online = true;
    XStatusNotice* notice = XStatusNotice::of(window.get());
    ASSERT_NE(notice, nullptr);
    const QString expected = "The tiles of the base map \"Streets broken\" could not be loaded.";
    XOSMItem* broken = addBaseMap("broken", server.url("none/{z}/{x}/{y}.png"));
    ASSERT_NE(broken, nullptr);
    const auto settled = [&] { return !broken->tiles()->loading && broken->layer()->pendingTiles().isEmpty(); };
    ASSERT_TRUE(QTest::qWaitFor(settled, 20000));
    ASSERT_EQ(notice->shownText().toStdString(), expected.toStdString());

    window->statusBar()->showMessage("Another note");
    window->statusBar()->clearMessage();
    broken->updateObject(true);
    ASSERT_TRUE(QTest::qWaitFor(settled, 20000));
    EXPECT_EQ(notice->shownText().toStdString(), expected.toStdString()) << "after other messages and a redraw";

    notice->findChild<QToolButton*>()->click();
    EXPECT_TRUE(notice->shownText().isEmpty()) << "dismissed";
    EXPECT_EQ(broken->toolTip(0).toStdString(), expected.toStdString()) << "the tree entry still tells of it";

    broken->setOn(false);
    EXPECT_TRUE(broken->toolTip(0).isEmpty()) << "switched off";
    broken->setOn(true);
    ASSERT_TRUE(QTest::qWaitFor(settled, 20000));
    EXPECT_EQ(notice->shownText().toStdString(), expected.toStdString()) << "switched on again, the tiles fail again";

    // The server serves the layer's address again: the first tile that loads takes the notice away.
    server.color = kTiles;
    broken->layer()->serverURL = server.url("256/{z}/{x}/{y}.png");
    broken->reloadTiles();
    ASSERT_TRUE(QTest::qWaitFor([&] { return broken->tiles()->tiles().size() >= 4 && settled(); }, 20000));
    EXPECT_TRUE(notice->shownText().isEmpty());
    EXPECT_TRUE(broken->toolTip(0).isEmpty());
}

struct ScaledShapeCase {
    const char* name;
    OGRwkbGeometryType type;
    const char* wkt;
    float zScale;  // as a project saved with this "fZScale" brings it
};

class ScaledShapeOverBaseMapTest : public MapLayersTest, public ::testing::WithParamInterface<ScaledShapeCase>
{
};

// Under any vertical scale a shape keeps its place above the base map: what the middle of the map
// shows is the same with the base map as without it.
TEST_P(ScaledShapeOverBaseMapTest, TheShapeStaysAboveTheTiles)
{
    const ScaledShapeCase& c = GetParam();
    appData.mapView().zScale = c.zScale;
    ASSERT_NE(addShape(c.type, c.wkt), nullptr);
    const QColor alone = middle(shown());
    ASSERT_TRUE(colourNear(alone, kPond)) << named(alone);
    server.color = kTiles;
    appData.online = true;
    XOSMItem* streets = addBaseMap("streets", server.url("256/{z}/{x}/{y}.png"));
    ASSERT_NE(streets, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return streets->tiles()->tiles().size() >= 4 && !streets->tiles()->loading; }, 20000));
    const QImage picture = shown();
    EXPECT_TRUE(colourNear(middle(picture), alone)) << "the shape over the tiles: " << named(middle(picture));
    EXPECT_TRUE(colourNear(corner(picture), kTiles)) << named(corner(picture));
}

INSTANTIATE_TEST_SUITE_P(
    VerticalScales, ScaledShapeOverBaseMapTest,
    ::testing::Values(
        ScaledShapeCase{"PolygonHalf", wkbPolygon, kPondShape, 0.5f},
        ScaledShapeCase{"PolygonThreefold", wkbPolygon, kPondShape, 3.0f},
        ScaledShapeCase{"LineHalf", wkbLineString, "LINESTRING (-2e6 0, 2e6 0)", 0.5f},
        ScaledShapeCase{"LineThreefold", wkbLineString, "LINESTRING (-2e6 0, 2e6 0)", 3.0f}),
    [](const ::testing::TestParamInfo<ScaledShapeCase>& info) { return std::string(info.param.name); });

// A translucent fill over a translucent base map that the base-map dialog's OK switches on: the
// fill stays over the tiles, whichever was added last (translucent layers write no depth).
TEST_F(MapLayersTest, ATranslucentFillStaysOverATranslucentBaseMapAfterTheDialogsOk)
{
    XShapeItem* pond = addPond();
    ASSERT_NE(pond, nullptr);
    pond->shapeData()->m_fOpacity = 60;
    pond->updateObject(true);
    server.color = kTiles;
    appData.online = true;
    OSMData entry = baseMapEntry("streets", server.url("256/{z}/{x}/{y}.png"));
    entry.opacity = 60;
    appData.mapView().baseMaps.insert(entry.id, entry);
    // The background, then the tiles at 60 %, then the fill at 60 %.
    const QColor background = appData.preferences().backgroundColor;
    const auto over = [](const QColor& top, const QColor& below) {
        return QColor(int(0.6 * top.red() + 0.4 * below.red()), int(0.6 * top.green() + 0.4 * below.green()),
                      int(0.6 * top.blue() + 0.4 * below.blue()));
    };
    const QColor tiles = over(kTiles, background), fillOverTiles = over(kPond, tiles);
    for (int ok = 1; ok <= 2; ++ok) {
        QTimer::singleShot(0, [] {
            for (QPushButton* button : QApplication::activeModalWidget()->findChildren<QPushButton*>())
                if (button->text() == "&OK")
                    button->click();
        });
        baseMapFolder()->ManageMaps();
        XOSMItem* streets = baseMapFolder()->findLayer("streets");
        ASSERT_NE(streets, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return streets->tiles()->tiles().size() >= 4 && !streets->tiles()->loading; }, 20000));
        const QImage picture = shown();
        EXPECT_TRUE(colourNear(middle(picture), fillOverTiles))
            << "after OK " << ok << ": " << named(middle(picture)) << ", not " << named(fillOverTiles);
        EXPECT_TRUE(colourNear(corner(picture), tiles)) << "after OK " << ok << ": " << named(corner(picture));
    }
}

