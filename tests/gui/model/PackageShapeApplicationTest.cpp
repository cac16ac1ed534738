/*
 * Applies polygons and polylines to a package's cell values and follows the result into the store,
 * the grid's buffers, the neighbouring layers and the shape menus. A test gives the package
 * shapes, calls an operation or triggers its menu entry, and compares the loaded values with the
 * stored row. Operations on one shape work on the one picked before, through the picked vertex for
 * polygons and the map view's last pick for polylines. The value lists hold the 3 by 2 grid row by
 * row, with row 0 above row 1 and cells 10 wide and high.
 */
#include "gui/app/InterfaceGlobals.h"
#include "gui/shell/Shell.h"
#include "gui/canvas/MapView.h"
#include "gui/packages/base/VModflowPackage.h"
#include "support/RecordingInteraction.h"
#include "core/model/NoticeListener.h"
#include "core/model/SmallGridProject.h"

#include "gui/app/GAppData.h"
#include "core/app/XEnum.h"
#include "core/storage/ZDatabase.h"
#include "core/tree/ZObjectData.h"
#include "gui/menus/ToolMenu.h"
#include "core/model/ShapeValueApplication.h"
#include "core/model/Layer.h"
#include "core/interaction/UserInteraction.h"
#include "gui/model/PackageShapeMenus.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/packages/chd/ZModflowCHDPackage.h"
#include "core/packages/drn/ZModflowDRNPackage.h"
#include "core/packages/base/ZModflowDummyPackage.h"
#include "core/packages/ghb/ZModflowGHBPackage.h"
#include "core/packages/riv/ZModflowRIVPackage.h"
#include "core/packages/wel/ZModflowWELPackage.h"
#include "core/shapes/ShapeValues.h"
#include "gui/shapes/VBaseline2D.h"
#include "gui/shapes/VPolygon2D.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QTemporaryDir>

#include <memory>

namespace {

// A shape with this value covers its cells but leaves their values as they are.
const double noValue = ShapeValues::noValue;

// The small grid with 3 layers; the applications work on layer 1.
class PackageShapeApplication : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Counted from 0, so this is the middle of the three layers and has a neighbour on both
        // sides for the elevation checks.
        model.grid().currentLayer = 1;
        // As the model item hands them over when it adopts its model.
        model.sessionLink().setSession(&appData.session());
        model.sessionLink().setPreferences(&appData.preferences());
        appData.session().setChanged(false);
    }
    void TearDown() override
    {
        // The pick may still name a visual of a package that lived in the test body and is gone by
        // now.
        appData.mapView().lastPickedVisual = nullptr;
    }

    std::unique_ptr<ZModflowAquiferProperty> array(int type, int realValued = 1)
    {
        auto a = std::make_unique<ZModflowAquiferProperty>(type, model.packageParts(), nullptr, "Array", "Array [L]", 1.0, realValued,
                                                           -1e30, 1e30, QString(), true);
        // Values have to be loaded before shapes can be applied; the expected results below start
        // from these ones.
        a->setCurrentValues(QList<double>({1, 1, 1, 1, 1, 1}));
        return a;
    }
    QList<double> stored(const QString& name, int layer)
    {
        QList<double> values;
        // The row is found by the type's name and a layer counted from 0; where nothing was stored
        // the list stays empty, which some tests rely on.
        ModelDataStore::readDoubleList("m1", "ModelData", name, layer, -1, -1, values);
        return values;
    }
    static ZBaseline2D line(double y, const QList<double>& xs, double value)
    {
        ZBaseline2D polyline(1);
        for (double x : xs)
            polyline.AppendVertex(x, y);
        for (int i = 0; i < polyline.vertices.size(); i += 2)
            polyline.vertices[i].values = {value};
        return polyline;
    }

    // The order counts: appData, model and messages are references into the member before them,
    // and members are initialised as declared.
    Shell shell;
    GAppData& appData = shell.data();
    SmallGridProject project{3};
    ZModflowData& model = *project.model;
    testsupport::RecordingInteraction recorder;
    QStringList& messages = recorder.messages;
};

// Finds an entry of this menu itself by its exact text, capitals included, and gives null for
// none; submenus are not searched.
QAction* entry(const QMenu& menu, const QString& text)
{
    for (QAction* a : menu.actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

TEST_F(PackageShapeApplication, PolygonsCombineWithTheLoadedLayerAndAreStoredAtOnce)
{
    auto hk = array(XEnum::MDT_HK);
    // Left over columns 0 and 1 (priority 2), right over columns 1 and 2 (priority 1).
    hk->polygons = {rectangle(0, 0, 20, 20, 2, 2.0), rectangle(10, 0, 30, 20, 1, 3.0)};
    // Priority 1 wins in column 1: 1 + 3 = 4, not 1 + 2 + 3 = 6. Column 0 gets 1 + 2 = 3 and
    // column 2 gets 1 + 3 = 4.
    hk->ApplyAllPolygonData(ShapeValueApplication::Add);
    EXPECT_EQ(hk->currentValues(), QList<double>({3, 4, 4, 3, 4, 4})) << "the overlap adds priority 1's value";
    EXPECT_EQ(stored("MDT_HK", 1), hk->currentValues());
    EXPECT_TRUE(hk->isModified());
    EXPECT_TRUE(appData.session().isChanged());

    hk->polygons[1].values = {noValue};
    // The right polygon has no value now but still holds the overlap, so column 1 stays 4 instead
    // of taking the left one's 2.
    hk->ApplyAllPolygonData(ShapeValueApplication::Replace);
    EXPECT_EQ(hk->currentValues(), QList<double>({2, 4, 4, 2, 4, 4})) << "no value, no change";

    // One polygon: the one holding the picked vertex (the second, from its first point on).
    hk->polygons[1].values = {0.0};
    // Vertex numbers run on through the polygons: the first rectangle takes 0 to 7, so 8 is the
    // second one's first point.
    hk->setPickedVertex(8);
    hk->ApplyPolygonData(ShapeValueApplication::Divide);
    EXPECT_EQ(hk->currentValues(), QList<double>({2, 4, 4, 2, 4, 4})) << "division by 0 keeps the cells";
    hk->ApplyPolygonData(ShapeValueApplication::Multiply);
    EXPECT_EQ(hk->currentValues(), QList<double>({2, 0, 0, 2, 0, 0}));
    EXPECT_EQ(hk->currentPolygon, 1);
    EXPECT_EQ(stored("MDT_HK", 1), hk->currentValues());
}

TEST_F(PackageShapeApplication, NothingIsAppliedOrStoredWithoutALoadedLayer)
{
    auto hk = array(XEnum::MDT_HK);
    // An empty list stands for a layer that is not loaded.
    hk->setCurrentValues({});
    // Cleared after the values are set, so the last check sees the application alone.
    hk->setModified(false);
    hk->polygons = {rectangle(0, 0, 30, 20, 1, 2.0)};
    hk->ApplyAllPolygonData(ShapeValueApplication::Replace);
    EXPECT_TRUE(hk->currentValues().isEmpty());
    EXPECT_TRUE(stored("MDT_HK", 1).isEmpty());
    EXPECT_FALSE(hk->isModified());
}

TEST_F(PackageShapeApplication, PolylinesAverageTheirPiecesAndIntegerArraysRound)
{
    auto zones = array(XEnum::MDT_ZoneArray, 0);
    // Along row 1 from x 2 to 8 (one cell, two pieces: 2 and 3 give 2.5) and along row 0.
    ZBaseline2D low = line(5, {2, 5, 8}, 0);
    low.vertices[0].values = {2};
    low.vertices[2].values = {3};
    low.priority = 1;
    // The lines lie in cells 3 and 1. Halves are rounded upwards, 2.5 to 3 and -2.5 to -2, not
    // away from zero.
    zones->polylines = {low, line(15, {12, 15, 18}, -2.5)};
    zones->polylines[1].priority = 2;
    zones->ApplyAllPolylineData(false);
    EXPECT_EQ(zones->currentValues(), QList<double>({1, -2, 1, 3, 1, 1})) << "the Add slot replaces too";

    // One polyline: the one holding the picked vertex; a handle gives no polyline.
    zones->polylines[0].vertices[0].values = {7};
    zones->polylines[0].vertices[2].values = {7};
    zones->ApplyPolylineData(true);
    EXPECT_EQ(zones->currentValues()[3], 3) << "nothing picked on the map";
    // The id alone would match polyline 0; the visual has to be the polylines' as well.
    appData.mapView().lastPickedVisual = VModflowPackage::of(*zones)->polygonVisual;
    appData.mapView().lastPickedId = "0";
    zones->ApplyPolylineData(true);
    EXPECT_EQ(zones->currentValues()[3], 3) << "a polygon vertex picked";
    appData.mapView().lastPickedVisual = VModflowPackage::of(*zones)->polylineVisual;
    zones->ApplyPolylineData(true);
    EXPECT_EQ(zones->currentValues(), QList<double>({1, -2, 1, 7, 1, 1}));
    EXPECT_EQ(stored("MDT_ZoneArray", 1), zones->currentValues());
}

TEST_F(PackageShapeApplication, CoupledArraysFollowTheAppliedLayer)
{
    auto ibound = array(XEnum::MDT_IBOUND, 0);
    model.grid().currentLayerIBOUND = QList<double>({1, 1, 1, 1, 1, 1});
    ibound->polygons = {rectangle(0, 0, 10, 20, 1, -1.0)};
    ibound->polygons[0].values = {2.0};
    ibound->ApplyPolygonData(ShapeValueApplication::Average);  // no polygon picked: nothing
    EXPECT_EQ(model.grid().currentLayerIBOUND, QList<double>({1, 1, 1, 1, 1, 1}));
    ibound->setPickedVertex(0);
    // Column 0 gets (1 + 2) / 2 = 1.5. The array keeps the fraction while the grid's integer
    // buffer takes 1, so the buffer looks unchanged.
    ibound->ApplyPolygonData(ShapeValueApplication::Average);
    EXPECT_EQ(ibound->currentValues(), QList<double>({1.5, 1, 1, 1.5, 1, 1}));
    EXPECT_EQ(model.grid().currentLayerIBOUND, QList<double>({1, 1, 1, 1, 1, 1})) << "the buffer truncates";
    ibound->ApplyAllPolygonData(ShapeValueApplication::Replace);
    EXPECT_EQ(model.grid().currentLayerIBOUND, QList<double>({2, 1, 1, 2, 1, 1}));

    // Any other integer array stores integers: means truncated toward zero.
    auto zones = array(XEnum::MDT_ZoneArray, 0);
    zones->polygons = {rectangle(0, 0, 10, 20, 1, 2.0)};
    zones->setPickedVertex(0);
    zones->ApplyPolygonData(ShapeValueApplication::Average);
    EXPECT_EQ(zones->currentValues(), QList<double>({1, 1, 1, 1, 1, 1})) << "the mean 1.5 truncated";
    EXPECT_EQ(stored("MDT_ZoneArray", 1), zones->currentValues());
    zones->polygons[0].values = {-2.0};
    // (1 - 2) / 2 = -0.5 becomes 0; rounding down would give -1.
    zones->ApplyPolygonData(ShapeValueApplication::Average);
    EXPECT_EQ(zones->currentValues(), QList<double>({0, 1, 1, 0, 1, 1})) << "-0.5 truncated toward zero";

    auto icbound = array(XEnum::MDT_ICBOUND, 0);
    icbound->polygons = {rectangle(10, 0, 30, 20, 1, -1.0)};
    // Three values for six cells: a buffer that does not match the layer is left alone rather than
    // resized or partly written.
    model.grid().currentLayerICBOUND = QList<double>({1, 1, 1});
    icbound->ApplyAllPolygonData(ShapeValueApplication::Replace);
    EXPECT_EQ(model.grid().currentLayerICBOUND, QList<double>({1, 1, 1})) << "a buffer of another size stays";
    model.grid().currentLayerICBOUND = QList<double>({1, 1, 1, 1, 1, 1});
    icbound->ApplyAllPolygonData(ShapeValueApplication::Replace);
    EXPECT_EQ(model.grid().currentLayerICBOUND, QList<double>({1, -1, -1, 1, -1, -1}));

    // A new top is the bottom of the layer above while "Auto Adjust" is on.
    struct ViewsLink : NoticeListener {
        void gridChanged() override { ++redraws; }
        void cellDataChanged(int cell) override { shown << cell; }
        int redraws = 0;
        QList<int> shown;
    } views;
    // Registered after the other arrays are done, so their applications are not among the notices
    // counted.
    views.listenTo(model.notices());
    auto top = array(XEnum::MDT_CellTop);
    top->polygons = {rectangle(0, 0, 30, 20, 1, 50.0)};
    appData.preferences().autoAdjustLayerElevation = false;
    // With the preference off the new top stays in its own layer, and layer 0 gets no bottom.
    top->ApplyAllPolygonData(ShapeValueApplication::Replace);
    EXPECT_TRUE(stored("MDT_CellBottom", 0).isEmpty());
    appData.preferences().autoAdjustLayerElevation = true;
    // The top of layer 1 is the bottom of layer 0, so 50 is written there; below, the bottom of
    // layer 1 goes to the top of layer 2 in the same way.
    top->ApplyAllPolygonData(ShapeValueApplication::Replace);
    EXPECT_EQ(stored("MDT_CellBottom", 0), QList<double>({50, 50, 50, 50, 50, 50}));
    auto bottom = array(XEnum::MDT_CellBottom);
    bottom->polygons = {rectangle(0, 0, 30, 20, 1, 20.0)};
    bottom->ApplyAllPolygonData(ShapeValueApplication::Replace);
    EXPECT_EQ(stored("MDT_CellTop", 2), QList<double>({20, 20, 20, 20, 20, 20}));
    EXPECT_TRUE(QFile::exists(model.GetBinaryFolderPath(false) + "MDT_CellTop_Layer3.bin"))
        << "the neighbour layer's working file is made again";
    // Two tops and one bottom were applied; the one without the adjustment sends the notice too.
    EXPECT_EQ(views.redraws, 3) << "after each elevation application";
    EXPECT_TRUE(views.shown.size() >= 3 && views.shown.endsWith(-1));
    // The listener is a local of this test and has to leave the notices before it is destroyed.
    views.stopListening(model.notices());
}

TEST_F(PackageShapeApplication, AverageOfTheLayersGoesIntoTheCurrentLayer)
{
    auto hk = array(XEnum::MDT_HK);
    const QList<QList<double>> layers{{1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 4}, {6, 6, 6, 6, 6, 7}};
    for (int layer = 0; layer < 3; ++layer)
        ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_HK", layer, -1, -1, layers[layer]));
    // The current layer and the loaded values have to agree, because the result is written to the
    // current layer.
    model.grid().currentLayer = 0;
    hk->setCurrentValues(layers[0]);
    // Cell by cell over the three layers: (1 + 2 + 6) / 3 = 3, and (1 + 4 + 7) / 3 = 4 in the last
    // cell.
    hk->AverageOverLayers();
    EXPECT_EQ(hk->currentValues(), QList<double>({3, 3, 3, 3, 3, 4}));
    EXPECT_EQ(stored("MDT_HK", 0), hk->currentValues());
    EXPECT_EQ(hk->loadedLayer(), 0) << "the loaded values are the current layer's";
    EXPECT_EQ(stored("MDT_HK", 1), layers[1]);
    // Layer 0 now holds the averages, so the sums are 3 + 2 + 6 = 11 and 4 + 4 + 7 = 15, not 9 and
    // 12.
    hk->SumOverLayers();
    EXPECT_EQ(hk->currentValues(), QList<double>({11, 11, 11, 11, 11, 15}));
}

TEST_F(PackageShapeApplication, MenusOfferTheApplicationOnceALayerIsLoaded)
{
    QMainWindow window;
    auto* tools = new ToolMenu(QStringLiteral("&Tools"), &window, shell.parts().selection, shell.parts().session,
                                shell.parts().mapView, shell.parts().preferences, shell.parts().settingsFile, nullptr);
    tools->polygonAction->setChecked(true);
    auto hk = array(XEnum::MDT_HK);
    hk->polygons = {rectangle(0, 0, 30, 20, 1, 2.0)};
    // With its polygon switched off the submenu is still offered, but its entry is disabled.
    hk->polygons[0].isOn = false;

    auto menu = PackageShapeMenus::generalMenu(*hk, tools, nullptr);
    QAction* applyAll = entry(*menu, "Apply All Polygons");
    ASSERT_NE(applyAll, nullptr);
    QMenu* operations = applyAll->menu();
    ASSERT_NE(operations, nullptr);
    ASSERT_EQ(operations->actions().size(), 8);
    EXPECT_EQ(operations->actions()[3]->text(), "Multiply");
    EXPECT_EQ(operations->actions()[3]->toolTip(), "cell data = cell data * polygon data");
    EXPECT_FALSE(operations->actions()[0]->isEnabled()) << "no polygon on";
    hk->polygons[0].isOn = true;
    // The menu is built from the package's state at the call, so it has to be made again after the
    // polygon is switched on.
    menu = PackageShapeMenus::generalMenu(*hk, tools, nullptr);
    entry(*menu, "Apply All Polygons")->menu()->actions()[1]->trigger();  // Add
    EXPECT_EQ(hk->currentValues(), QList<double>({3, 3, 3, 3, 3, 3}));

    hk->setPickedText(QStringLiteral("VPolygon2D"));
    hk->setPickedVertex(0);
    const auto pickMenu = PackageShapeMenus::pickMenu(*hk, tools, nullptr);
    QAction* applyOne = entry(*pickMenu, "Apply Polygon");
    ASSERT_NE(applyOne, nullptr);
    EXPECT_EQ(applyOne->menu()->actions().size(), 8);
    EXPECT_NE(entry(*pickMenu, "Edit Polygon Data"), nullptr) << "cell arrays edit their polygons' values";
    EXPECT_NE(entry(*pickMenu, "Cell Statistics"), nullptr);

    tools->polylineAction->setChecked(true);
    hk->polylines = {line(5, {2, 5, 8}, 4)};
    ASSERT_NE(entry(*PackageShapeMenus::generalMenu(*hk, tools, nullptr), "Apply all Polylines"), nullptr);
    hk->setPickedText(QStringLiteral("VBaseline2D"));
    appData.mapView().lastPickedVisual = VModflowPackage::of(*hk)->polylineVisual;
    appData.mapView().lastPickedId = "0";
    entry(*PackageShapeMenus::pickMenu(*hk, tools, nullptr), "Apply Polyline")->trigger();
    EXPECT_EQ(hk->currentValues()[3], 4);

    // Without loaded values both polyline entries disappear, instead of being shown disabled like
    // the polygon operation above.
    hk->setCurrentValues({});
    EXPECT_EQ(entry(*PackageShapeMenus::generalMenu(*hk, tools, nullptr), "Apply all Polylines"), nullptr);
    EXPECT_EQ(entry(*PackageShapeMenus::pickMenu(*hk, tools, nullptr), "Apply Polyline"), nullptr);
}

// A boundary package that records what the flow base passes to its intersection operation.
class RecordingFlowPackage : public ZModflowDummyPackage
{
public:
    explicit RecordingFlowPackage(const PackageParts& parts) : ZModflowDummyPackage(parts, XEnum::MDT_RIV) {}
    // Overridden without calling the base, so the operation is recorded and the cells are not
    // changed. The number of records is kept in place of the records.
    void ApplyPolygonIntersections(int code, const QList<cell>& records, int valueIndex) override
    {
        calls << QList<int>{code, records.size(), valueIndex};
    }
    QList<QList<int>> calls;
};

TEST_F(PackageShapeApplication, BoundaryPackagesApplyAllPolygonsByReplacingWithEveryValue)
{
    QMainWindow window;
    auto* tools = new ToolMenu(QStringLiteral("&Tools"), &window, shell.parts().selection, shell.parts().session,
                                shell.parts().mapView, shell.parts().preferences, shell.parts().settingsFile, nullptr);
    tools->polygonAction->setChecked(true);
    RecordingFlowPackage river(model.packageParts());
    river.setCurrentValues(QList<double>({0, 0, 0, 0, 0, 0}));
    river.polygons = {rectangle(0, 0, 20, 20, 1, 2.0)};

    const auto menu = PackageShapeMenus::generalMenu(river, tools, nullptr);
    // The cell arrays' entry is spelled with a capital All; boundary packages have one with a
    // small letter, which entry() tells apart.
    EXPECT_EQ(entry(*menu, "Apply All Polygons"), nullptr);
    QAction* apply = entry(*menu, "Apply all Polygons");
    ASSERT_NE(apply, nullptr);
    EXPECT_EQ(apply->menu(), nullptr) << "one entry, no submenu";
    EXPECT_EQ(apply->toolTip(), "Replace the cell data with the data of all polygons.");
    apply->trigger();
    ASSERT_EQ(river.calls.size(), 1);
    EXPECT_EQ(river.calls[0], QList<int>({0, 4, -1})) << "Replace, the four covered cells, all values";

    river.setPickedVertex(0);
    river.ApplyPolygonData(ShapeValueApplication::Multiply);
    ASSERT_EQ(river.calls.size(), 2);
    // 3 is Multiply, the same number as its place in the arrays' submenu; -1 again stands for all
    // values of a record.
    EXPECT_EQ(river.calls[1], QList<int>({3, 4, -1}));
}

TEST_F(PackageShapeApplication, EveryListPackageWithShapeValuesOffersItsShapeEditors)
{
    QMainWindow window;
    auto* tools = new ToolMenu(QStringLiteral("&Tools"), &window, shell.parts().selection, shell.parts().session,
                                shell.parts().mapView, shell.parts().preferences, shell.parts().settingsFile, nullptr);
    const QList<ZModflowListPackageBase*> packages{new ZModflowGHBPackage(model.packageParts()), new ZModflowWELPackage(model.packageParts()),
                                                   new ZModflowCHDPackage(model.packageParts()), new ZModflowRIVPackage(model.packageParts()),
                                                   new ZModflowDRNPackage(model.packageParts())};  // owned by the model
    for (ZModflowListPackageBase* package : packages) {
        SCOPED_TRACE(package->getClassName().toStdString());
        package->polygons = {rectangle(0, 0, 20, 20, 1, 2.0)};
        package->setPickedVertex(0);
        package->setPickedText(QStringLiteral("VPolygon2D"));
        // Checked again in each pass, since the one before ended with the polyline tool.
        tools->polygonAction->setChecked(true);
        const auto polygonMenu = PackageShapeMenus::pickMenu(*package, tools, nullptr);
        ASSERT_NE(polygonMenu, nullptr);
        EXPECT_NE(entry(*polygonMenu, "Edit Polygon Data"), nullptr);

        package->polylines = {line(5, {2, 5, 8}, 4)};
        package->setPickedText(QStringLiteral("VBaseline2D"));
        // The packages have visuals of their own, so the pick has to be moved to this one's before
        // its menu is made.
        appData.mapView().lastPickedVisual = VModflowPackage::of(*package)->polylineVisual;
        appData.mapView().lastPickedId = "0";
        tools->polylineAction->setChecked(true);
        const auto polylineMenu = PackageShapeMenus::pickMenu(*package, tools, nullptr);
        ASSERT_NE(polylineMenu, nullptr);
        EXPECT_NE(entry(*polylineMenu, "Edit Vertex Data"), nullptr);
    }
}

}  // namespace
