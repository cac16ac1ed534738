/*
 * Exercises a package's polygon and polyline operations against a live shell, map view and canvas,
 * both by direct calls and through the context menus and dialogs. Two small package classes count
 * or record the calls that reach their overrides, and a shared fixture builds the window, the
 * model and the package afresh for each test. Points of a shape alternate: even entries are real
 * vertices, odd ones are handles between them. A picked vertex number runs on through the points
 * of the shapes that are shown, so most tests set a number first and then call the operation or
 * build the menu that resolves it.
 */
#include "gui/app/InterfaceGlobals.h"
#include "gui/shell/Shell.h"
#include "gui/canvas/MapView.h"
#include "gui/packages/base/VModflowPackage.h"
#include "gui/app/GAppData.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/PackageShapeMenus.h"
#include "core/model/ZModflowData.h"
#include "core/model/PackageShapes.h"
#include "core/model/ZModflowPackage.h"
#include "core/shapes/ShapeValues.h"
#include "gui/shapes/VBaseline2D.h"
#include "gui/shapes/VPolygon2D.h"
#include "support/ModalWatcher.h"
#include "support/InertPackage.h"
#include "support/PopupChooser.h"
#include "support/RecordingInteraction.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <vtkCamera.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>

#include "core/packages/swi2/ZModflowSWI2Package.h"

#include <gtest/gtest.h>

namespace {

// The least package with shapes: the period-data operations keep nothing.
class TestPackage : public testsupport::InertPackage, public PackageShapes
{
    Q_OBJECT
public:
    using InertPackage::InertPackage;
    // UnloadData reaches this override, and the counter lets a test see that it ran exactly once.
    void ClearCurrentData() override { ++clearedData; }
    // Records text and number as one string, such as "cell:4", so a test can compare both
    // arguments and the number of calls in a single list comparison.
    void showCellContextMenu(const QString& text, int vertex) override { cellMenus << QString("%1:%2").arg(text).arg(vertex); }

    int clearedData = 0;
    QStringList cellMenus;
};

// A package with its own polygon value editor, which the pick menu then offers.
class EditingPackage : public TestPackage
{
    Q_OBJECT
public:
    // Returning true is what makes the pick menu add its "Edit Polygon Data" entry; TestPackage
    // keeps the inherited answer and its menus lack that entry.
    bool editsValues() const override { return true; }
    void EditPolygonData() override { ++edits; }

    int edits = 0;
};

// Marks a value as not set. New shapes are filled with it and clearing writes it back, so the
// lists keep their length instead of becoming empty.
const double noValue = ShapeValues::noValue;

// Builds a closed ring of eight points that starts at the top left and runs down the left side
// first. The rectangle's y is the upper edge and the size extends downwards: square(0, 10, 10)
// covers x 0 to 10 and y 0 to 10, with corners at entries 0, 2, 4 and 6 and edge midpoints at 1,
// 3, 5 and 7.
ZPolygon2D square(double left, double top, double size)
{
    return ZPolygon2D(QRectF(left, top, size, size), 1.0, 1);
}

// Builds a polyline along y = 0 with one value per vertex. The caller must pass the handles too,
// so line({0, 1, 2}) is one segment from 0 to 2 with its handle at 1, and the count of xs should
// be odd.
ZBaseline2D line(const QList<double>& xs)
{
    ZBaseline2D polyline(1);
    for (double x : xs)
        polyline.AppendVertex(x, 0);
    return polyline;
}

using testsupport::entry;
using testsupport::entryTexts;
using testsupport::PopupChooser;

// Puts a package on a visible map view. The tests rely on the state left by SetUp: no shape tool
// checked, the view centred on the origin and the session unchanged.
class PackageShapesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tools = new ToolMenu(QStringLiteral("&Tools"), &window, shell.parts().selection, shell.parts().session,
                                shell.parts().mapView, shell.parts().preferences, shell.parts().settingsFile, nullptr);
        // A raw pointer without a parent, so TearDown has to delete it.
        canvas = new XCanvas3D(appData.mapView());
        canvas->resize(400, 300);
        canvas->show();
        // The tests read the window size and the view extent, which are meaningful once the window
        // is really on screen; a failure here stops the test before it computes with them.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas));
        // The camera is placed first and the scale factors updated after it, because they are
        // derived from the current view.
        canvas->SetCameraView(0, 0, 100);
        appData.mapView().updateViewScaleFactors();
        model.sessionLink().setSession(&appData.session());  // as the model item hands it over
        // Clears whatever the set-up itself may have marked, so that a changed session later in a
        // test comes from the package operation under test.
        appData.session().setChanged(false);
    }
    void TearDown() override
    {
        // The canvas was built on the shell's map view, so it goes here, while the shell still
        // exists; the fixture's members are destroyed after TearDown.
        delete canvas;
    }

    // The order of these members matters. They are built from top to bottom and destroyed in
    // reverse: appData refers into the shell, and the package takes its parts from the model, so
    // each must come after what it uses.
    Shell shell;
    GAppData& appData = shell.data();
    QMainWindow window;
    ToolMenu* tools = nullptr;
    XCanvas3D* canvas = nullptr;
    ZModflowData model;  // the package's, without a grid
    // Takes its parts from the model above, through which a change in the package reaches the
    // session that SetUp links.
    TestPackage package{model.packageParts()};
};

TEST_F(PackageShapesTest, AddPolygonCoversTheViewAndNumbersByListSize)
{
    double xmin, ymin, xmax, ymax;
    // The extent is read before any shape is added, and the expected corners below are worked out
    // from it rather than from fixed numbers, so the test does not depend on the real window size.
    ASSERT_TRUE(appData.mapView().getViewExtent(xmin, ymin, xmax, ymax, true, false, 0));
    package.setShapeValueCount(2);
    QSignalSpy changed(&package, &ZModflowPackage::PolygonChanged);

    package.AddPolygon();
    ASSERT_EQ(package.polygons.size(), 1);
    const ZPolygon2D& first = package.polygons[0];
    EXPECT_EQ(first.Name, "polygon #1");
    EXPECT_EQ(first.priority, 1);
    // One unset entry for each of the two shape values asked for above; the count has to be set
    // before the polygon is added.
    EXPECT_EQ(first.values, QList<double>({noValue, noValue}));
    EXPECT_EQ(first.conc.size(), 100);
    EXPECT_TRUE(package.isModified());
    EXPECT_TRUE(appData.session().isChanged());
    // One signal for the whole addition, not one per point, so listeners redraw once.
    EXPECT_EQ(changed.count(), 1);

    // Corners at 1/1.1 of the view about its centre, each followed by the handle of its edge.
    const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
    // Half the width divided by 1.1 is the width divided by 2.2: a view 220 wide centred on 0
    // gives corners at -100 and 100, leaving a margin on both sides.
    const double l = cx - (xmax - xmin) / 2.2, r = cx + (xmax - xmin) / 2.2;
    const double b = cy - (ymax - ymin) / 2.2, t = cy + (ymax - ymin) / 2.2;
    // Counter-clockwise from the top left: corners at the even entries, the midpoint of the
    // following edge at the odd ones. The last handle lies on the top edge and closes the ring
    // back to entry 0.
    const QList<ZPoint2D> expected{{l, t}, {l, cy}, {l, b}, {cx, b}, {r, b}, {r, cy}, {r, t}, {cx, t}};
    ASSERT_EQ(first.points.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(first.points[i].x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(first.points[i].y, expected[i].y, 1e-9) << i;
    }
    // The stored bounds have to match the new points as well, since they are kept in fields of
    // their own.
    EXPECT_DOUBLE_EQ(first.xmin, l);
    EXPECT_DOUBLE_EQ(first.ymax, t);

    // The number is the list size plus one, also after a deletion.
    package.AddPolygon();
    package.AddPolygon();
    EXPECT_EQ(package.polygons[2].Name, "polygon #3");
    package.DeletePolygon(package.polygons[0].m_id);
    package.AddPolygon();
    // Three polygons less one leaves two, so the next is number 3 again and two polygons now share
    // a name. Names therefore cannot identify a polygon; lookups and deletion go by m_id.
    EXPECT_EQ(package.polygons.last().Name, "polygon #3");
    EXPECT_EQ(package.polygons.last().priority, 3);

    // A rotated map gets the view's rectangle turned back into the map: the package's model is
    // given the view's rotation, as a model item gives it.
    model.setMapRotation(&appData.mapView().rotation());
    appData.mapView().setRotation(PlaneRotation(90, ZPoint2D(0, 0)));
    package.AddPolygon();
    // The model holds only a pointer to the view's rotation, so it is taken back once the polygon
    // has been made.
    model.setMapRotation(nullptr);
    const ZPoint2D mapCorner = package.polygons.last().points[0];
    // Turning the stored corner forward again must land on the same view corner as without
    // rotation, which shows that the points are kept in map coordinates.
    const ZPoint2D corner = appData.mapView().mapToView(mapCorner);
    EXPECT_NEAR(corner.x, l, 1e-6);
    EXPECT_NEAR(corner.y, t, 1e-6);
    // A quarter turn takes (x, y) to (-y, x). The map point (t, -l) therefore appears at (l, t),
    // the top left of the view.
    EXPECT_NEAR(mapCorner.x, t, 1e-6) << "a quarter turn back: the view's top is the map's right";
    EXPECT_NEAR(mapCorner.y, -l, 1e-6);
}

TEST_F(PackageShapesTest, AddPolylineLiesAcrossTheViewAtTheClickHeight)
{
    double xmin, ymin, xmax, ymax;
    ASSERT_TRUE(appData.mapView().getViewExtent(xmin, ymin, xmax, ymax, true, false, 0));
    // Width and height of the render window in pixels, the same units that the click position
    // uses.
    const int* size = appData.mapView().renderWindow()->GetSize();
    // A click a quarter of the way up the view.
    appData.mapView().interactor()->SetEventPosition(size[0] / 3, size[1] / 4);
    package.setShapeValueCount(3);
    QSignalSpy changed(&package, &ZModflowPackage::PolylineChanged);

    package.AddPolyline();
    ASSERT_EQ(package.polylines.size(), 1);
    const ZBaseline2D& polyline = package.polylines[0];
    ASSERT_EQ(polyline.vertices.size(), 3);
    // The same margin as for a polygon: the ends lie at 1/1.1 of the half width on either side of
    // the view's centre.
    const double cx = (xmin + xmax) / 2, hw = (xmax - xmin) / 2.2;
    const double pixel = (ymax - ymin) / size[1];
    // Window positions count from the bottom, so a click at a quarter of the height lies a quarter
    // of the way up from ymin.
    const double y = ymin + (ymax - ymin) / 4;
    for (int i = 0; i < 3; ++i) {
        // The factor i - 1 runs through -1, 0 and 1: left end, handle in the centre, right end.
        // The click was at a third of the width, so its x plays no part.
        EXPECT_NEAR(polyline.vertices[i].point.x, cx + (i - 1) * hw, 1e-9);
        // The click is a whole pixel and the division by four rounds down, hence a tolerance of
        // two pixels instead of the tight one used for x.
        EXPECT_NEAR(polyline.vertices[i].point.y, y, 2 * pixel);
        EXPECT_EQ(polyline.vertices[i].values, QList<double>({noValue, noValue, noValue}));
    }
    // Entries need distinct ids because removal is reported by vertex_id, not by position.
    EXPECT_NE(polyline.vertices[0].vertex_id, polyline.vertices[2].vertex_id);
    EXPECT_EQ(polyline.Name, "polyline");
    EXPECT_EQ(polyline.priority, 1);
    EXPECT_TRUE(package.isModified());
    EXPECT_TRUE(appData.session().isChanged());
    EXPECT_EQ(changed.count(), 1);
    package.AddPolyline();
    EXPECT_EQ(package.polylines[1].priority, 2);
}

// A seawater-intrusion shape carries ISOURCE and the ten zeta values, all unset; the package's
// own count of shape values stays one.
TEST_F(PackageShapesTest, SeawaterShapesCarryEveryValue)
{
    // Built from empty parts, without a model or session behind it; adding shapes must work in
    // that state too.
    ZModflowSWI2Package swi(PackageParts{}, nullptr);
    const int* size = appData.mapView().renderWindow()->GetSize();
    // AddPolyline takes its height from the last click, so a position inside the view is set
    // before it is called.
    appData.mapView().interactor()->SetEventPosition(size[0] / 3, size[1] / 4);
    swi.AddPolygon();
    swi.AddPolyline();
    ASSERT_EQ(swi.polygons.size(), 1);
    ASSERT_EQ(swi.polylines.size(), 1);
    const QList<double> unset = QVector<double>(ZModflowSWI2Package::kValueCount, noValue).toList();
    EXPECT_EQ(swi.polygons[0].values, unset);
    // Entry 1 is the handle between the two ends; it carries the full list of values just as the
    // vertices do.
    EXPECT_EQ(swi.polylines[0].vertices[1].values, unset);
    EXPECT_EQ(swi.shapeValueCount(), 1);
}

TEST_F(PackageShapesTest, VertexNumbersSkipShapesThatAreOffOrHideTheirVertices)
{
    package.polygons = {square(0, 10, 10), square(20, 10, 10), square(40, 10, 10), square(60, 10, 10)};
    package.polygons[1].isOn = false;
    package.polygons[2].showVertices = false;
    // The first square takes numbers 0 to 7. The second is off and the third hides its vertices,
    // so neither takes any, and the fourth takes 8 to 15.
    EXPECT_EQ(package.GetPolygonID(7), package.polygons[0].m_id);
    EXPECT_EQ(package.GetPolygonID(8), package.polygons[3].m_id) << "numbers go on with the next shown polygon";
    EXPECT_EQ(package.GetPolygonID(15), package.polygons[3].m_id);
    // Number 16 is one past the last shown point. Like a negative number, it gives an empty id
    // rather than the nearest polygon.
    EXPECT_EQ(package.GetPolygonID(16), QString());
    EXPECT_EQ(package.GetPolygonID(-1), QString());
    EXPECT_EQ(package.currentPolygon, -1) << "the ID lookup does not make the polygon current";

    package.polylines = {line({0, 1, 2}), line({0, 1, 2, 3, 4}), line({0, 1, 2})};
    package.polylines[0].isOn = false;
    // The first polyline is off, so the second holds numbers 0 to 4 with its five entries and the
    // third holds 5 to 7. Number 8 belongs to none.
    EXPECT_EQ(package.GetPolylineID(0), package.polylines[1].m_id);
    EXPECT_EQ(package.GetPolylineID(5), package.polylines[2].m_id);
    EXPECT_EQ(package.GetPolylineID(8), QString());
    // The result points into the package's own list, not at a copy, so it must not be kept across
    // a change of that list.
    EXPECT_EQ(package.GetPolyline(package.polylines[2].m_id), &package.polylines[2]);
    EXPECT_EQ(package.GetPolygon("no such id"), nullptr);
}

TEST_F(PackageShapesTest, RemovePolygonVertexKeepsTheHandlesAtTheMidpoints)
{
    // A corner goes together with one handle, and the handle that remains moves to the middle of
    // the two corners now joined. Removing corner 0 at (0, 10) joins (10, 10) to (0, 0), so the
    // last point becomes (5, 5) and the ring starts at the old entry 2.
    struct Case {
        int vertex;
        QList<ZPoint2D> expected;
    };
    // The square: (0,10) (0,5) (0,0) (5,0) (10,0) (10,5) (10,10) (5,10).
    const QList<Case> cases{
        {0, {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {5, 5}}},
        {6, {{0, 10}, {0, 5}, {0, 0}, {5, 0}, {10, 0}, {5, 5}}},
        {2, {{0, 10}, {5, 5}, {10, 0}, {10, 5}, {10, 10}, {5, 10}}},
        {4, {{0, 10}, {0, 5}, {0, 0}, {5, 5}, {10, 10}, {5, 10}}},
    };
    // Covers each of the four corners, because corner 0 and corner 6 have a neighbour on the other
    // side of the list's end.
    for (const Case& c : cases) {
        // A hidden polygon before the square takes no numbers; a shown one does.
        package.polygons = {square(50, 60, 10), square(100, 60, 10), square(0, 10, 10)};
        package.polygons[0].isOn = false;
        package.setPickedVertex(8 + c.vertex);
        QSignalSpy changed(&package, &ZModflowPackage::PolygonChanged);
        package.setModified(false);
        package.Remove_Polygon_Vertex();
        EXPECT_TRUE(package.isModified()) << "a removed vertex is a change to save";
        // The current polygon is an index into the whole list, hidden polygons included, although
        // the picked number skipped one of them.
        EXPECT_EQ(package.currentPolygon, 2);
        EXPECT_EQ(changed.count(), 1);
        // The shown neighbour keeps its eight points, so the number was matched to the right
        // polygon.
        EXPECT_EQ(package.polygons[1].points.size(), 8);
        const QList<ZPoint2D>& points = package.polygons[2].points;
        ASSERT_EQ(points.size(), 6) << c.vertex;
        for (int i = 0; i < 6; ++i) {
            EXPECT_DOUBLE_EQ(points[i].x, c.expected[i].x) << "vertex " << c.vertex << " point " << i;
            EXPECT_DOUBLE_EQ(points[i].y, c.expected[i].y) << "vertex " << c.vertex << " point " << i;
        }
    }
    package.setPickedVertex(99);
    package.Remove_Polygon_Vertex();
    // Number 99 lies past all shown points, so the call leaves the polygon as the last case left
    // it.
    EXPECT_EQ(package.polygons[2].points.size(), 6);
}

// An end vertex takes its only handle with it. An inner vertex takes the handle before it, and the
// handle after it is reused for the joined segment.
TEST_F(PackageShapesTest, RemovePolylineVertexReportsEachRemovedEntry)
{
    struct Case {
        int vertex;
        QList<int> removed;    // original entries, in the order reported
        QList<double> xs;      // what is left
    };
    const QList<Case> cases{
        {0, {0, 1}, {2, 3, 4}},
        {4, {4, 3}, {0, 1, 2}},
        {2, {1, 2}, {0, 2, 4}},  // the handle left between 0 and 4 moves to their midpoint
    };
    for (const Case& c : cases) {
        package.polylines = {line({0, 1, 2, 3, 4})};
        // A copy taken before the removal, as the ids of the removed entries can no longer be
        // looked up in the package afterwards.
        const QList<ZVertex2D> original = package.polylines[0].vertices;
        QSignalSpy removed(&package, &ZModflowPackage::PolylineVertexRemoved);
        QSignalSpy changed(&package, &ZModflowPackage::PolylineChanged);
        package.setPickedVertex(c.vertex);
        package.Remove_Polyline_Vertex();
        // One report per removed entry, vertex and handle alike, while the polyline as a whole
        // reports a single change.
        ASSERT_EQ(removed.count(), 2);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(removed[i][0].toString(), original[c.removed[i]].vertex_id) << c.vertex;
        EXPECT_EQ(changed.count(), 1);
        QList<double> xs;
        for (const ZVertex2D& v : package.polylines[0].vertices)
            xs << v.point.x;
        // In the third case entries 1 and 2 go, and the handle at 3 moves to (0 + 4) / 2 = 2,
        // which leaves 0, 2, 4.
        EXPECT_EQ(xs, c.xs) << c.vertex;
    }
}

TEST_F(PackageShapesTest, ClearingEmptiesTheValuesOfThePickedShapeOnly)
{
    package.polygons = {square(0, 10, 10), square(20, 10, 10)};
    package.polygons[1].var = {4, 5};
    package.setPickedVertex(9);
    QSignalSpy polygonChanged(&package, &ZModflowPackage::PolygonChanged);
    package.Clear_Polygon_Data();
    // Number 9 is the second point of the second square, so the first square has to keep its value
    // of 1.
    EXPECT_EQ(package.polygons[0].values, QList<double>({1.0}));
    EXPECT_EQ(package.polygons[1].values, QList<double>({noValue}));
    // Clearing replaces the entries and keeps the length: the two numbers put into var become two
    // unset ones.
    EXPECT_EQ(package.polygons[1].var, QList<double>({noValue, noValue}));
    EXPECT_EQ(package.polygons[1].conc.size(), 100);
    EXPECT_EQ(package.polygons[1].conc.count(noValue), 100);
    EXPECT_EQ(polygonChanged.count(), 1);

    package.polylines = {line({0, 1, 2})};
    package.polylines[0].vertices[0].values = {3};
    package.polylines[0].vertices[2].values = {7};
    package.setPickedVertex(2);
    package.Clear_Polyline_VertexData();
    // A polygon's values belong to the whole shape, a polyline's to each vertex, so clearing at
    // number 2 leaves the value at the other end alone.
    EXPECT_EQ(package.polylines[0].vertices[0].values, QList<double>({3.0}));
    EXPECT_EQ(package.polylines[0].vertices[2].values, QList<double>({noValue}));
}

TEST_F(PackageShapesTest, UnloadingForgetsTheShapesAndTheirKey)
{
    package.polygons = {square(0, 10, 10)};
    package.polylines = {line({0, 1, 2})};
    package.setShapesLayer(3);
    package.setShapesPeriod(1);
    package.setDataLoaded(true);
    package.UnloadData();
    EXPECT_TRUE(package.polygons.isEmpty());
    EXPECT_TRUE(package.polylines.isEmpty());
    // Layer and period fall back to -2, which differs from the 3 and 1 set above, so the old key
    // cannot match the data that was dropped.
    EXPECT_EQ(package.shapesLayer(), -2);
    EXPECT_EQ(package.shapesPeriod(), -2);
    EXPECT_FALSE(package.isDataLoaded());
    EXPECT_EQ(package.clearedData, 1);
}

// A package of a kind not drawn with shapes (no PackageShapes) offers no shape menu under any
// tool, however many shapes it holds.
TEST_F(PackageShapesTest, APackageWithoutShapesHasNoShapeMenus)
{
    // Takes its parts from the same model and gets the same shapes and pick as the fixture's
    // package, so the missing PackageShapes is what sets the two apart.
    testsupport::InertPackage plain(model.packageParts());
    ASSERT_EQ(plain.shapes(), nullptr);
    plain.polygons = {square(0, 10, 10)};
    plain.polylines = {line({0, 1, 2})};
    plain.setPickedText(QStringLiteral("VPolygon2D"));
    plain.setPickedVertex(0);
    package.polygons = plain.polygons;
    package.polylines = plain.polylines;
    package.setPickedText(plain.pickedText());
    package.setPickedVertex(0);
    for (QAction* tool : {tools->polygonAction, tools->polylineAction}) {
        tool->setChecked(true);
        EXPECT_EQ(PackageShapeMenus::generalMenu(plain, tools, nullptr), nullptr) << tool->text().toStdString();
        EXPECT_EQ(PackageShapeMenus::pickMenu(plain, tools, nullptr), nullptr) << tool->text().toStdString();
        // The counter-check: with the same contents under the same tool a menu does appear, so the
        // null results above are not caused by the tool or by an empty list.
        EXPECT_NE(PackageShapeMenus::generalMenu(package, tools, nullptr), nullptr) << "with shapes: " << tool->text().toStdString();
    }
}

TEST_F(PackageShapesTest, GeneralMenusFollowTheCheckedTool)
{
    // SetUp checks no shape tool, so this is the state in which the map's clicks belong to the
    // cells.
    EXPECT_EQ(PackageShapeMenus::generalMenu(package, tools, nullptr), nullptr) << "Cell-By-Cell Tool: no shape menu";

    tools->polygonAction->setChecked(true);
    auto menu = PackageShapeMenus::generalMenu(package, tools, nullptr);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(entryTexts(*menu), QStringList({"Add Polygon", "Import Polygons", "Export Polygons",
                                              "Export Polygons to Shapefile", "Manage Polygons",
                                              "Delete All Polygons"}));
    // The package is still empty. Entries that need a polygon are shown but disabled, which keeps
    // the menu's layout the same.
    EXPECT_FALSE(entry(*menu, "Manage Polygons")->isEnabled());
    EXPECT_FALSE(entry(*menu, "Export Polygons")->isEnabled());

    // Polygons that are all off: nothing to export, but still something to manage and delete.
    package.polygons = {square(0, 10, 10)};
    package.polygons[0].isOn = false;
    // Built again because the polygon list has changed since the first menu was made.
    menu = PackageShapeMenus::generalMenu(package, tools, nullptr);
    EXPECT_FALSE(entry(*menu, "Export Polygons")->isEnabled());
    EXPECT_FALSE(entry(*menu, "Export Polygons to Shapefile")->isEnabled());
    EXPECT_TRUE(entry(*menu, "Manage Polygons")->isEnabled());
    EXPECT_TRUE(entry(*menu, "Delete All Polygons")->isEnabled());
    entry(*menu, "Add Polygon")->trigger();
    EXPECT_EQ(package.polygons.size(), 2);
    EXPECT_TRUE(PackageShapeMenus::generalMenu(package, tools, nullptr)->actions().first()->isEnabled());
    entry(*PackageShapeMenus::generalMenu(package, tools, nullptr), "Delete All Polygons")->trigger();
    EXPECT_TRUE(package.polygons.isEmpty());

    // Checking the other tool is enough to switch the menu over; the polygon tool is not unchecked
    // by hand.
    tools->polylineAction->setChecked(true);
    menu = PackageShapeMenus::generalMenu(package, tools, nullptr);
    EXPECT_EQ(entryTexts(*menu), QStringList({"Add Polyline", "Import Polylines", "Export Polylines",
                                              "Export Polylines to Shapefile", "Manage Polylines",
                                              "Delete All Polylines"}));
    // The new polyline lies at the height of the last click, so the click has to be in place
    // before the entry is triggered.
    appData.mapView().interactor()->SetEventPosition(10, 10);
    entry(*menu, "Add Polyline")->trigger();
    EXPECT_EQ(package.polylines.size(), 1);
    EXPECT_TRUE(entry(*PackageShapeMenus::generalMenu(package, tools, nullptr), "Export Polylines")->isEnabled());
}

TEST_F(PackageShapesTest, PolygonPickMenuOffersOnlyWhatAppliesToThePickedPoint)
{
    tools->polygonAction->setChecked(true);
    package.polygons = {square(0, 10, 10), ZPolygon2D()};
    package.polygons[1].points = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 1}};

    package.setPickedText(QStringLiteral("   "));
    package.setPickedVertex(0);
    EXPECT_EQ(PackageShapeMenus::pickMenu(package, tools, nullptr), nullptr) << "blank text";
    package.setPickedText(QStringLiteral("VPolygon2D"));
    package.setPickedVertex(14);
    // The square holds numbers 0 to 7 and the six-point ring 8 to 13, so 14 is the first number
    // without an owner.
    EXPECT_EQ(PackageShapeMenus::pickMenu(package, tools, nullptr), nullptr) << "no polygon holds it";

    package.setPickedVertex(2);  // a corner of the square
    auto menu = PackageShapeMenus::pickMenu(package, tools, nullptr);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(entryTexts(*menu), QStringList({"Clear Polygon Data", "Remove Vertex", "Delete Polygon"}));
    // Building the pick menu also makes the polygon current, unlike the plain id lookup, and the
    // menu's entries act on that polygon.
    EXPECT_EQ(package.currentPolygon, 0);
    package.setPickedVertex(3);  // a handle
    // A handle is no real corner and cannot be removed, but the polygon's values can still be
    // cleared from it.
    EXPECT_EQ(entryTexts(*PackageShapeMenus::pickMenu(package, tools, nullptr)), QStringList({"Clear Polygon Data", "Delete Polygon"}));
    package.setPickedVertex(8);  // a corner of the three-vertex ring: no fewer than three corners
    menu = PackageShapeMenus::pickMenu(package, tools, nullptr);
    EXPECT_EQ(entryTexts(*menu), QStringList({"Clear Polygon Data", "Delete Polygon"}));
    EXPECT_EQ(package.currentPolygon, 1);
    // Number 8 made the second polygon current, so the deletion leaves the square in the list.
    entry(*menu, "Delete Polygon")->trigger();
    ASSERT_EQ(package.polygons.size(), 1);

    EditingPackage editing;
    editing.polygons = package.polygons;
    editing.setPickedText(QStringLiteral("VPolygon2D"));
    editing.setPickedVertex(0);
    menu = PackageShapeMenus::pickMenu(editing, tools, nullptr);
    // The lookup gives null when no entry has that text, so this must hold before the entry is
    // triggered.
    ASSERT_NE(entry(*menu, "Edit Polygon Data"), nullptr);
    entry(*menu, "Edit Polygon Data")->trigger();
    EXPECT_EQ(editing.edits, 1);
}

TEST_F(PackageShapesTest, PolylinePickMenuOffersOnlyWhatAppliesToThePickedPoint)
{
    tools->polylineAction->setChecked(true);
    package.polylines = {line({0, 1, 2}), line({0, 1, 2, 3, 4})};
    package.setPickedText(QStringLiteral("VBaseline2D"));
    package.setPickedVertex(1);  // a handle
    // Values belong to vertices here, so a handle offers neither clearing nor removal, only the
    // deletion of the whole polyline.
    EXPECT_EQ(entryTexts(*PackageShapeMenus::pickMenu(package, tools, nullptr)), QStringList({"Delete Polyline"}));
    package.setPickedVertex(0);
    auto menu = PackageShapeMenus::pickMenu(package, tools, nullptr);
    EXPECT_EQ(entryTexts(*menu), QStringList({"Clear Vertex Data", "Remove Vertex", "Delete Polyline"}));
    // The entry stays visible but disabled, whereas the polygon menu leaves it out. Removing one
    // end would take the handle too and leave a single point.
    EXPECT_FALSE(entry(*menu, "Remove Vertex")->isEnabled()) << "a polyline of three entries keeps them";
    package.setPickedVertex(5);
    menu = PackageShapeMenus::pickMenu(package, tools, nullptr);
    // The first polyline holds numbers 0 to 2, so 5 is entry 2 of the second, its inner vertex.
    EXPECT_EQ(package.currentPolyline, 1);
    ASSERT_TRUE(entry(*menu, "Remove Vertex")->isEnabled());
    entry(*menu, "Remove Vertex")->trigger();
    // Vertex and handle go together: five entries become three.
    EXPECT_EQ(package.polylines[1].vertices.size(), 3);
}

TEST_F(PackageShapesTest, PickedMarkersNameTheirShapeForThePickMenu)
{
    package.polygons = {square(0, 10, 10), square(20, 10, 10)};
    // Number 9 falls in the second square's range of 8 to 15, and 16 is past both, which gives an
    // empty text. The pick menu gives no menu for a blank text.
    EXPECT_EQ(VModflowPackage::of(package)->polygonVisual->GetPickedText(nullptr, 9), package.polygons[1].m_id);
    EXPECT_EQ(VModflowPackage::of(package)->polygonVisual->GetPickedText(nullptr, 16), QString());
    package.polylines = {line({0, 1, 2})};
    EXPECT_EQ(VModflowPackage::of(package)->polylineVisual->GetPickedText(nullptr, 2), package.polylines[0].m_id);
}

TEST_F(PackageShapesTest, MapMenusRunAtTheCursorAndTheNewPolygonIsDrawn)
{
    // The polygons' outlines are drawn in the preferences' polygon colour (dark green).
    auto greenPixels = [this] {
        // Renders and lets pending events run before grabbing, so that the image shows the current
        // shapes and not the previous frame.
        canvas->render();
        QApplication::processEvents();
        const QImage image = canvas->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c(image.pixel(x, y));
                // Counts by range instead of an exact colour, because smoothing along a line can
                // change the shade.
                count += c.green() > 90 && c.red() < 60 && c.blue() < 60 ? 1 : 0;
            }
        return count;
    };
    tools->polygonAction->setChecked(true);
    // A baseline, since other things on the canvas may pass the colour test too; the later checks
    // compare with it.
    const int before = greenPixels();
    {
        // Has to exist before the menu is opened, because the popup holds up the call until an
        // entry is chosen.
        PopupChooser chooser("Add Polygon");
        package.showContextMenu();
        EXPECT_TRUE(chooser.offered().contains("Delete All Polygons"));
    }
    ASSERT_EQ(package.polygons.size(), 1);
    // In a view of 400 by 300 pixels the outline is about 364 by 273, some 1270 pixels round, so
    // 300 more is well below what a drawn outline gives.
    EXPECT_GT(greenPixels(), before + 300) << "the outline of the new polygon";

    {
        PopupChooser chooser("Delete Polygon");
        package.showPickContextMenu(package.polygons[0].m_id, 2);
        EXPECT_EQ(chooser.offered(), QStringList({"Clear Polygon Data", "Remove Vertex", "Delete Polygon"}));
    }
    EXPECT_TRUE(package.polygons.isEmpty());
    // Allows a small difference in rendering but not a remaining outline.
    EXPECT_LT(greenPixels(), before + 50);
}

TEST_F(PackageShapesTest, CellByCellToolHandsThePickToTheCellMenu)
{
    package.polygons = {square(0, 10, 10)};
    package.showPickContextMenu(QStringLiteral("cell"), 4);
    // No shape tool is checked, so the pick goes to the cell menu even though the package holds a
    // polygon with that number.
    EXPECT_EQ(package.cellMenus, QStringList({"cell:4"}));
    // Text and number are also stored in the package, where later operations read them.
    EXPECT_EQ(package.pickedText(), "cell");
    EXPECT_EQ(package.pickedVertex(), 4);
}

// The menu's entry opens the interface's manager; only an accepted one marks the package.
TEST_F(PackageShapesTest, ManagePolygonsSelectsTheFirstWhileOpenAndMarksAnAcceptedEdit)
{
    tools->polygonAction->setChecked(true);
    package.polygons = {square(0, 10, 10), square(20, 10, 10)};
    // Rejects first and accepts second, with both flags cleared at the start of each round so that
    // neither round sees the other's marks.
    for (const bool accept : {false, true}) {
        package.setModified(false);
        appData.session().setChanged(false);
        // Neither 0 nor -1, so the check further down fails visibly if the dialog never opened.
        int currentWhileOpen = -5;
        QString title;
        QTimer timer;
        // Triggering the entry does not return until the dialog is closed, so a timer has to
        // answer it from inside the dialog's own event loop. It repeats, and does nothing until a
        // modal dialog is up.
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                currentWhileOpen = package.currentPolygon;
                title = dialog->windowTitle();
                accept ? dialog->accept() : dialog->reject();
            }
        });
        timer.start(20);
        entry(*PackageShapeMenus::generalMenu(package, tools, nullptr), "Manage Polygons")->trigger();
        EXPECT_EQ(currentWhileOpen, 0) << accept;
        EXPECT_EQ(title, "Polygons");
        // The selection lasts only as long as the dialog, whichever way it was closed.
        EXPECT_EQ(package.currentPolygon, -1) << accept;
        EXPECT_EQ(package.isModified(), accept);
        EXPECT_EQ(appData.session().isChanged(), accept);
    }
}

TEST_F(PackageShapesTest, ManagePolylinesMarksOnlyAnAcceptedEdit)
{
    tools->polylineAction->setChecked(true);
    appData.mapView().interactor()->SetEventPosition(10, 10);
    package.AddPolyline();
    ASSERT_EQ(package.polylines.size(), 1);
    // AddPolyline has already marked the package, so the flag is cleared at the start of each
    // round.
    for (const bool accept : {false, true}) {
        package.setModified(false);
        QString title;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                title = dialog->windowTitle();
                accept ? dialog->accept() : dialog->reject();
            }
        });
        // The timer is local to the round, so it stops before the next dialog is opened.
        timer.start(20);
        entry(*PackageShapeMenus::generalMenu(package, tools, nullptr), "Manage Polylines")->trigger();
        EXPECT_EQ(title, "Polylines") << accept;
        EXPECT_EQ(package.isModified(), accept);
    }
}

TEST_F(PackageShapesTest, ZoomToPolygonCentresTheViewOnIt)
{
    double xmin, ymin, xmax, ymax;
    package.polygons = {square(1000, 1100, 100)};
    package.ZoomToPolygon(3);
    appData.mapView().getViewExtent(xmin, ymin, xmax, ymax, true, false, 0);
    // The list has one polygon, so index 3 is invalid and the view stays centred on the origin,
    // where SetUp put it.
    EXPECT_NEAR((xmin + xmax) / 2, 0, 1) << "an index outside the list is ignored";
    package.ZoomToPolygon(0);
    appData.mapView().getViewExtent(xmin, ymin, xmax, ymax, true, false, 0);
    // The square spans 1000 to 1100 in both directions, so its middle is 1050.
    EXPECT_NEAR((xmin + xmax) / 2, 1050, 1);
    EXPECT_NEAR((ymin + ymax) / 2, 1050, 1);
    // The polygon fills nine tenths of the view's height: 100 / 0.9 is about 111.
    EXPECT_NEAR(ymax - ymin, 100 / 0.9, 2);
}

TEST_F(PackageShapesTest, ShapeFilesRoundTripThroughThePackage)
{
    QTemporaryDir dir;
    package.polygons = {square(1000, 5000, 300), square(-2000, 100, 50)};
    package.polygons[0].Name = "recharge zone";
    package.polygons[0].priority = 4;
    package.polygons[1].isOn = false;
    package.polygons[1].values = {2.5};
    package.polylines = {line({0, 100, 200, 300, 400})};
    package.polylines[0].vertices[2].values = {7};
    const QString polygonFile = dir.filePath("zones.polygon");
    const QString polylineFile = dir.filePath("river.polyline");
    ASSERT_TRUE(package.SavePolygonsToFile(polygonFile));
    ASSERT_TRUE(package.SavePolylinesToFile(polylineFile));

    // A second package without a model behind it, so what it ends up with can only come from the
    // files and from the square it is given first.
    TestPackage other;
    other.polygons = {square(0, 1, 1)};
    QSignalSpy polygonChanged(&other, &ZModflowPackage::PolygonChanged);
    ASSERT_TRUE(other.LoadPolygonsFromFile(polygonFile));
    ASSERT_EQ(other.polygons.size(), 3) << "shapes read are appended";
    EXPECT_EQ(polygonChanged.count(), 1);
    EXPECT_TRUE(other.isModified());
    for (int i = 0; i < 2; ++i) {
        // Entry 0 is the square that was there before, so the polygons read start at entry 1, in
        // the order they were written.
        const ZPolygon2D& read = other.polygons[i + 1];
        const ZPolygon2D& written = package.polygons[i];
        EXPECT_EQ(read.Name, written.Name);
        EXPECT_EQ(read.priority, written.priority);
        EXPECT_EQ(read.isOn, written.isOn);
        EXPECT_EQ(read.values, written.values);
        // Shapes get new ids when read, so a file can be loaded beside the shapes it was saved
        // from without two of them sharing an id.
        EXPECT_NE(read.m_id, written.m_id);
        ASSERT_EQ(read.points.size(), written.points.size());
        for (int k = 0; k < read.points.size(); ++k) {
            // Coordinates come back with limited precision, hence the coarse tolerance.
            EXPECT_NEAR(read.points[k].x, written.points[k].x, 1e-3);
            EXPECT_NEAR(read.points[k].y, written.points[k].y, 1e-3);
        }
    }
    other.setShapeValueCount(1);
    ASSERT_TRUE(other.LoadPolylinesFromFile(polylineFile));
    ASSERT_EQ(other.polylines.size(), 1);
    EXPECT_EQ(other.polylines[0].vertices.size(), 5);
    EXPECT_EQ(other.polylines[0].vertices[2].values, QList<double>({7.0}));
    EXPECT_NEAR(other.polylines[0].vertices[4].point.x, 400, 1e-3);

    // A file of the other kind is refused with a message and changes nothing.
    testsupport::ModalWatcher watcher;
    // The loads above marked the package; with the flag cleared, a refused file that still marked
    // it would show.
    other.setModified(false);
    EXPECT_FALSE(other.LoadPolygonsFromFile(polylineFile));
    EXPECT_FALSE(other.LoadPolylinesFromFile(polygonFile));
    EXPECT_FALSE(other.LoadPolygonsFromFile(dir.filePath("missing.polygon")));
    // Two files of the wrong kind and one missing file, in the order of the calls; a file that
    // cannot be opened has a message of its own.
    EXPECT_EQ(watcher.texts(), QStringList({"The selected file is invalid.\n", "The selected file is invalid.\n",
                                            "Could not open the selected file for reading.\n"}));
    EXPECT_EQ(other.polygons.size(), 3);
    EXPECT_EQ(other.polylines.size(), 1);
    EXPECT_FALSE(other.isModified());
}

TEST_F(PackageShapesTest, ShapeMenusAskForTheirFilesAndHandThemToThePackage)
{
    QTemporaryDir dir;
    // Answers file requests from its fileNames list and records the caption and filter of each
    // one, so no real dialog opens.
    testsupport::RecordingInteraction interaction;
    package.polygons = {square(0, 10, 10)};
    package.polylines = {line({0, 100, 200})};
    const QString polygons = QStringLiteral("Polygon Files (*.polygon);;All files (*)");
    const QString polylines = QStringLiteral("Polyline Files (*.polyline);;All files (*)");
    const QString shapefiles = QStringLiteral("Shapefile Files (*.shp)");
    struct Case
    {
        QAction* tool;
        QString entry, caption, filter, file;
    };
    // The order matters: each import reads the file that the export just before it wrote.
    const QList<Case> cases{
        {tools->polygonAction, "Export Polygons", "Save Polygons", polygons, dir.filePath("zones.polygon")},
        {tools->polygonAction, "Import Polygons", "Load Polygons", polygons, dir.filePath("zones.polygon")},
        {tools->polygonAction, "Export Polygons to Shapefile", "Save As", shapefiles, dir.filePath("zones.shp")},
        {tools->polylineAction, "Export Polylines", "Save Polylines", polylines, dir.filePath("river.polyline")},
        {tools->polylineAction, "Import Polylines", "Load Polylines", polylines, dir.filePath("river.polyline")},
        {tools->polylineAction, "Export Polylines to Shapefile", "Save As", shapefiles, dir.filePath("river.shp")},
    };
    for (const Case& c : cases) {
        c.tool->setChecked(true);
        interaction.fileNames = QStringList{c.file};
        // Emptied for each case, so that the check for exactly one request counts this case alone.
        interaction.fileDialogs.clear();
        entry(*PackageShapeMenus::generalMenu(package, tools, nullptr), c.entry)->trigger();
        ASSERT_EQ(interaction.fileDialogs.size(), 1) << c.entry.toStdString();
        EXPECT_EQ(interaction.fileDialogs[0].caption, c.caption) << c.entry.toStdString();
        EXPECT_EQ(interaction.fileDialogs[0].filter, c.filter) << c.entry.toStdString();
        EXPECT_TRUE(QFileInfo::exists(c.file)) << c.entry.toStdString();
    }
    // One polygon to start with plus the one imported; the shapefile export adds none.
    EXPECT_EQ(package.polygons.size(), 2) << "the exported polygon read back";
    EXPECT_EQ(package.polylines.size(), 2) << "the exported polyline read back";
    EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.messages.join("|").toStdString();

    // A cancelled choice reads and writes nothing.
    tools->polygonAction->setChecked(true);
    // An empty list of names stands for a dialog closed without a choice.
    interaction.fileNames.clear();
    entry(*PackageShapeMenus::generalMenu(package, tools, nullptr), "Import Polygons")->trigger();
    entry(*PackageShapeMenus::generalMenu(package, tools, nullptr), "Export Polygons to Shapefile")->trigger();
    EXPECT_EQ(package.polygons.size(), 2);
}

TEST_F(PackageShapesTest, ApplyOperationTruncatesIntegerResultsAndClamps)
{
    // Each case starts from 7. Code 4 divides, 7 / 2 = 3.5 giving 3, and leaves the value alone
    // when the operand is 0. Code 1 adds, and 17 is cut to the maximum of 5. Code 3 multiplies,
    // and -10.5 becomes -10, so the fraction is dropped towards zero and not rounded down.
    struct Case { int code; double operand; int min, max, expected; };
    const Case cases[] = {
        {4, 2, 0, 100, 3}, {4, 0, 0, 100, 7}, {1, 10, 0, 5, 5}, {0, 2.9, 0, 100, 2}, {5, 3.9, 0, 100, 3},
        {7, 2, 0, 100, 4}, {2, 9, 0, 100, 0}, {3, -1.5, -100, 100, -10},
    };
    for (const Case& c : cases) {
        // Reset inside the loop because the operation changes the value in place.
        int value = 7;
        EXPECT_TRUE(package.ApplyOperation(c.code, value, c.operand, c.min, c.max));
        EXPECT_EQ(value, c.expected) << "code " << c.code << " operand " << c.operand;
    }
    // A double keeps its fraction, and the calls build on each other: (7 + 2) / 2 = 4.5, then 4.5
    // squared is 20.25, then 120.25 is cut to the maximum of 50.
    double value = 7;
    package.ApplyOperation(7, value, 2, 0, 100);
    EXPECT_DOUBLE_EQ(value, 4.5);
    package.ApplyOperation(8, value, 2, 0, 100);
    EXPECT_DOUBLE_EQ(value, 20.25);
    package.ApplyOperation(1, value, 100, 0, 50);
    EXPECT_DOUBLE_EQ(value, 50);
}

}  // namespace

#include "PackageShapesTest.moc"
