/*
 * Tests shapefile layers from adding the file to drawing, labelling, picking, editing and
 * reopening the project. The fixture writes small shapefiles into the test's directory, adds them
 * through the folder with a queued file name, and returns the new item or null. Because
 * simplification, symbol size and labels depend on the scale, tests set the camera to a known
 * pixel size with viewAt(), which also rebuilds the layer, and only then inspect the VTK actors or
 * the framebuffer. Changes made directly to the data need a rebuild to be seen, whereas the
 * setting table, the legend rows and the menus are expected to act by themselves. Menus are
 * answered by a handler installed in place of the user.
 */
#include "ShapefileTestFiles.h"
#include "gui/canvas/MapView.h"
#include "core/model/ModelTestProject.h"
#include "gui/model/MainWindowProject.h"
#include "support/RecordingInteraction.h"

#include "gui/app/GAppData.h"
#include "gui/shell/Startup.h"
#include "gui/canvas/XCanvas3D.h"
#include "core/geometry/ZComplexPolygon2D.h"
#include "gui/maps/ShapeSymbolDialog.h"
#include "gui/maps/VShapefile.h"
#include "gui/maps/XShapeFolder.h"
#include "gui/maps/XShapeItem.h"
#include "gui/maps/XShapeSettingTable.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XSliderControl.h"
#include "gui/maps/XShapeSymbolCheckListItem.h"
#include "gui/maps/XShapefilePropertyTable.h"
#include "gui/menus/ParameterMenu.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/XModflowFolder.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/shapes/ZShapeData.h"
#include "core/shapes/ZSymbolData.h"
#include "gui/tree/XViewFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTimer>
#include <QMenu>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkMapper.h>
#include <vtkPointData.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <cmath>

namespace shp = shapefiletest;

namespace {

// The last coordinate repeats the first through i % points, so the ring closes on exactly the same
// text. A ring of 201 points therefore has 202 coordinates.
QString circleRing(int points, double radius, double cx = 0, double cy = 0)
{
    QStringList xy;
    for (int i = 0; i <= points; ++i) {
        const double a = -2 * M_PI * (i % points) / points;  // clockwise, as outer rings are
        xy << QString("%1 %2").arg(cx + radius * std::cos(a), 0, 'f', 6).arg(cy + radius * std::sin(a), 0, 'f', 6);
    }
    return "(" + xy.join(", ") + ")";
}

// Gives the upper half circle from (radius, 0) to (-radius, 0), both ends included. The step
// divides by points - 1, so at least two points are needed.
QString arc(int points, double radius)
{
    QStringList xy;
    for (int i = 0; i < points; ++i) {
        const double a = M_PI * i / (points - 1);
        xy << QString("%1 %2").arg(radius * std::cos(a), 0, 'f', 6).arg(radius * std::sin(a), 0, 'f', 6);
    }
    return "LINESTRING (" + xy.join(", ") + ")";
}

// Returns the geometry an actor draws, or null when there is no actor at that index. Fetch it
// again after each rebuild, which may have replaced the actors.
vtkPolyData* inputOf(vtkPropCollection* props, int index = 0)
{
    auto* actor = vtkActor::SafeDownCast(props->GetItemAsObject(index));
    return actor ? vtkPolyData::SafeDownCast(actor->GetMapper()->GetInput()) : nullptr;
}

// Gives the number of points of each line cell. A closed ring counts its first point twice, so a
// square gives 5.
QList<int> lineCellSizes(vtkPolyData* data)
{
    QList<int> sizes;
    vtkCellArray* lines = data->GetLines();
    for (vtkIdType c = 0; c < lines->GetNumberOfCells(); ++c)
        sizes << int(lines->GetCellSize(c));
    return sizes;
}

// Adds up half the absolute cross product of each cell, so the winding does not matter. Only the
// first three points of a cell are read, so the cells have to be triangles. Overlapping triangles
// would count twice, so a correct sum also speaks against overlaps.
double triangleArea(vtkPolyData* data)
{
    double area = 0;
    vtkCellArray* polys = data->GetPolys();
    vtkNew<vtkIdList> ids;
    for (vtkIdType c = 0; c < polys->GetNumberOfCells(); ++c) {
        polys->GetCellAtId(c, ids);
        double p[3][3];
        for (int k = 0; k < 3; ++k)
            data->GetPoint(ids->GetId(k), p[k]);
        area += std::abs((p[1][0] - p[0][0]) * (p[2][1] - p[0][1]) - (p[2][0] - p[0][0]) * (p[1][1] - p[0][1])) / 2;
    }
    return area;
}

}  // namespace

class ShapefileLayerTest : public MainWindowProject
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, as the steps below rely on what it sets up. Coordinate
        // system 1 is not geographic, so layers without projection information are added without a
        // message.
        MainWindowProject::SetUp();
        shp::registerDrivers();
        appData.session().coordinateSystemId = 1;
    }

    XShapeFolder* folder() const
    {
        return dynamic_cast<XShapeFolder*>(window->tocDock()->objectList()->folderOfType("Shapefile"));
    }

    QString file(const QString& name) const { return dir.filePath(name); }

    // Works like a user choosing the path: the name is queued first, then the folder adds the
    // layer. Null means that the child count did not change, that is, the layer was refused.
    XShapeItem* add(const QString& path)
    {
        interaction.fileNames << path;
        const int before = folder()->childCount();
        folder()->AddOfflineXItem();
        if (folder()->childCount() == before)
            return nullptr;
        return dynamic_cast<XShapeItem*>(XItem::fromTreeItem(folder()->child(folder()->childCount() - 1)));
    }

    // Writes the shapefile and adds it. A failure is recorded here but does not end the test, so
    // callers still check the result for null.
    XShapeItem* addLayer(const QString& name, const shp::Layer& layer)
    {
        EXPECT_TRUE(shp::write(file(name + ".shp"), layer));
        XShapeItem* item = add(file(name + ".shp"));
        EXPECT_NE(item, nullptr) << interaction.messages.join("|").toStdString();
        return item;
    }

    // Moves the camera so that one pixel is `pixel` world units, centred on (x, y), and redraws.
    void viewAt(XShapeItem* item, double x, double y, double pixel)
    {
        const int height = appData.mapView().renderWindow()->GetSize()[1];
        // The canvas takes half the height of the view in map units. At 60 units a pixel and a
        // height of 600 pixels that is 18,000.
        appData.mapView().canvas()->SetCameraView(x, y, pixel * height / 2);
        ASSERT_NEAR(appData.mapView().canvas()->GetPixelSize(0), pixel, pixel * 0.02);
        // The rebuild has to come after the camera is set, because simplification, symbol sizes
        // and the choice of labels follow the pixel size.
        item->updateObject(true);
    }

    // A layer of one square polygon, 10 km wide, named "Park" and filled red, in the middle of the
    // view at 60 map units a pixel; null when it could not be added.
    XShapeItem* addRedPark(const QString& name)
    {
        XShapeItem* item = addLayer(name, {wkbPolygon, {{"NAME", OFTString, 10, 0}},
                                           {"POLYGON ((0 0, 0 10000, 10000 10000, 10000 0, 0 0))"}, {{"Park"}}, {}, 0});
        if (!item)
            return nullptr;
        // Set before viewAt(), whose rebuild is what brings the colour into the drawing.
        item->shapeData()->ColorFill = QColor(220, 20, 20);
        viewAt(item, 5000, 5000, 60);
        return item;
    }

    static QString childText(XItem* item, int i) { return item->child(i)->text(0); }

    // As the user lets go of the slider at that value.
    static void release(XSliderControl* slider, int value)
    {
        ASSERT_NE(slider, nullptr);
        // The value has to be in place before the release is raised, as in a real drag.
        slider->setValue(value);
        slider->sliderReleased();
    }

    // The middle of the view shows a red fill, translucent over the map or not, and the white
    // label of the polygon there.
    void expectFillAndLabel(const char* when, bool translucent)
    {
        SCOPED_TRACE(when);
        appData.mapView().renderWindow()->Render();
        QCoreApplication::processEvents();
        const QImage picture = window->canvas()->vtkWidget()->grabFramebuffer();
        ASSERT_FALSE(picture.isNull());
        const QPoint middle(picture.width() / 2, picture.height() / 2);
        // A quarter of the polygon's width (42 pixels) left of the middle: no label there.
        const QColor fill = picture.pixelColor(middle - QPoint(42, 0));
        EXPECT_GT(fill.red(), fill.green() + 40) << "the fill: " << fill.name().toStdString();
        // An opaque fill keeps its green near 20. At 43 % over white, green would be 0.43 × 20 +
        // 0.57 × 255 = 154, well above 60.
        EXPECT_EQ(fill.green() > 60, translucent) << "the map below it: " << fill.name().toStdString();
        int labelPixels = 0;
        for (int y = middle.y() - 12; y <= middle.y() + 12; ++y)
            for (int x = middle.x() - 30; x <= middle.x() + 30; ++x) {
                const QColor p = picture.pixelColor(x, y);
                // Each comparison adds 0 or 1. White text over red is brighter in both green and
                // blue, while the fill itself fails both conditions.
                labelPixels += p.green() > fill.green() + 30 && p.blue() > fill.blue() + 30;
            }
        EXPECT_GT(labelPixels, 10) << "the label in the middle";
    }

    testsupport::RecordingInteraction interaction;
};

TEST_F(ShapefileLayerTest, AddingChecksTheAttributeTableAndTheProjectionFile)
{
    // Four files are written from this one layer, and three of them are then damaged in different
    // ways, so a difference in outcome comes from the damage alone.
    const shp::Layer point{wkbPoint, {{"NAME", OFTString, 10, 0}}, {"POINT (1 1)"}, {{"a"}}, {}, 0};
    ASSERT_TRUE(shp::write(file("lone.shp"), point));
    ASSERT_TRUE(QFile::remove(file("lone.dbf")));
    ASSERT_TRUE(shp::write(file("plain.shp"), point));
    ASSERT_TRUE(shp::write(file("broken.shp"), point));
    ASSERT_TRUE(shp::write(file("junk.shp"), point));
    {
        QFile junk(file("junk.shp"));
        // Only the .shp is overwritten. Its .dbf stays, so the check for the attribute table
        // passes and the failure comes from reading the shapes.
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
        junk.write(QByteArray(40, 'x'));
    }
    {
        QFile prj(file("broken.prj"));
        ASSERT_TRUE(prj.open(QIODevice::WriteOnly));
        // A .prj that exists but cannot be understood is treated differently from a missing one:
        // the layer is refused instead of added with a notice.
        prj.write("PROJCS[nothing that imports");
    }
    ASSERT_TRUE(Startup::loadMapSpatialReference());
    struct Case {
        const char* name;
        int coordinateSystem;
        QString message;
        bool added;
    };
    // "plain" appears twice: its missing projection passes silently in coordinate system 1 and
    // gives a message in system 0, but the layer is added both times. "*" stands for exactly one
    // message of whatever text.
    const Case cases[] = {
        {"lone", 1, QString("Could not find the required file 'lone.dbf' in '%1'").arg(dir.path()), false},
        {"plain", 1, QString(), true},
        {"plain", 0,
         "The selected shapefile misses spatial reference information.\nThe shapefile can be drawn, but cannot be "
         "projected.",
         true},
        {"broken", 0, "The selected shapefile does not have valid spatial reference information.", false},
        // The reader's own message; a layer that cannot be read is not added.
        {"junk", 1, "*", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        appData.session().coordinateSystemId = c.coordinateSystem;
        interaction.messages.clear();
        // Layers added by earlier cases stay in the folder, so the count is compared with the one
        // before this case.
        const int before = folder()->childCount();
        XShapeItem* item = add(file(QString(c.name) + ".shp"));
        EXPECT_EQ(item != nullptr, c.added);
        EXPECT_EQ(folder()->childCount(), before + (c.added ? 1 : 0));
        if (c.message == "*")
            EXPECT_EQ(interaction.messages.size(), 1);
        else
            EXPECT_EQ(interaction.messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

TEST_F(ShapefileLayerTest, SymbologyClassesTheFeaturesAndTheLegendSwitchesThem)
{
    const QList<shp::Field> fields{{"NAME", OFTString, 20, 0}, {"VALUE", OFTReal, 12, 3}, {"DIV", OFTReal, 12, 3}};
    // Divided by DIV, the values are 10, 25, 15 (the divisor 0 is skipped) and 15. The first name
    // has two spaces and the third has one, which matters for the unique values below.
    const shp::Layer layer{wkbPoint,
                      fields,
                      {"POINT (0 0)", "POINT (1 0)", "POINT (2 0)", "POINT (3 0)"},
                      {{"two  words", "10", "1"}, {"other", "25", "1"}, {"two words", "15", "0"}, {"x", "30", "2"}},
                      {},
                      0};
    XShapeItem* item = addLayer("classes", layer);
    ASSERT_NE(item, nullptr);
    viewAt(item, 1.5, 0, 0.1);
    ZSymbolData& s = *item->shapeData()->m_symbolData;
    VShapefile* visual = item->shapeVisual();

    s.showType = 2;
    s.ValueComboBoxIndex = 1;
    s.ValueComboBoxString = "VALUE";
    s.NormalizationComboBoxIndex = 1;
    s.NormalizationComboBoxString = "DIV";
    s.numberOfClasses = 3;
    // Three values bound two classes, 0 to 10 and 10 to 20, so the legend has two rows although
    // the number of classes is 3.
    s.classValues = {"0", "10", "20"};
    s.classColors = {Qt::red, Qt::green, Qt::blue};
    s.classPlotFlags = {1, 1, 1};
    // 10 on a boundary is in the lower class, 25 in none, 15 over a divisor of 0 stays 15, 30 / 2.
    EXPECT_EQ(visual->featureClass(0), 0.0f);
    EXPECT_EQ(visual->featureClass(1), -1.0f);
    EXPECT_EQ(visual->featureClass(2), 1.0f);
    EXPECT_EQ(visual->featureClass(3), 1.0f);
    item->UpdateLegend();
    ASSERT_EQ(item->childCount(), 2);
    EXPECT_EQ(childText(item, 0), " 0 to 10");
    EXPECT_EQ(childText(item, 1), " 10 to 20");

    s.showType = 1;
    s.ValueFieldComboBoxIndex = 1;
    // The class number is the position in this list: "other" is 0 and "two words" is 1. Feature 0
    // is in class 1 as well, so a run of spaces in an attribute counts as one, and "x" matches
    // nothing.
    s.setUniqueValues({"other", "two words"});
    EXPECT_EQ(visual->featureClass(0), 1.0f);
    EXPECT_EQ(visual->featureClass(2), 1.0f);
    EXPECT_EQ(visual->featureClass(3), -1.0f);
    item->UpdateLegend();
    item->updateObject(true);
    ASSERT_EQ(item->childCount(), 2);
    // The feature with the value "x" is in no class and is not drawn, which leaves three of four.
    ASSERT_EQ(visual->drawnPointCount(), 3);

    auto* second = dynamic_cast<XShapeSymbolCheckListItem*>(XItem::fromTreeItem(item->child(1)));
    ASSERT_NE(second, nullptr);
    // Only an armed row redraws the layer when its check box changes.
    ASSERT_TRUE(second->armed);
    const int rebuilds = visual->rebuildCount();
    second->setOn(false);
    EXPECT_EQ(s.uniquePlotFlags, (QVector<int>{1, 0}));
    // Switching off "two words" takes features 0 and 2 away and leaves "other".
    EXPECT_EQ(visual->drawnPointCount(), 1);
    // One click leads to exactly one rebuild.
    EXPECT_EQ(visual->rebuildCount(), rebuilds + 1);
    second->setOn(true);
    EXPECT_EQ(s.uniquePlotFlags, (QVector<int>{1, 1}));
    EXPECT_EQ(visual->drawnPointCount(), 3);

    // An unarmed row records its flag and leaves the drawing alone.
    second->armed = false;
    const int unarmed = visual->rebuildCount();
    second->setOn(false);
    EXPECT_EQ(s.uniquePlotFlags[1], 0);
    EXPECT_EQ(visual->drawnPointCount(), 3);
    EXPECT_EQ(visual->rebuildCount(), unarmed);

    // The flags are {1, 0} at this point, so hiding all has to clear the first and leave the
    // second at 0.
    item->hideAllShapeTypes();
    EXPECT_EQ(s.uniquePlotFlags, (QVector<int>{0, 0}));
    EXPECT_EQ(item->child(0)->checkState(0), Qt::Unchecked);
    item->showAllShapeTypes();
    EXPECT_EQ(s.uniquePlotFlags, (QVector<int>{1, 1}));
    EXPECT_EQ(item->child(1)->checkState(0), Qt::Checked);
}

TEST_F(ShapefileLayerTest, LongRingsAndPartsAreSimplifiedAndHolesStayOpen)
{
    // The first ring is just over the 200 points up to which a ring is drawn whole, the second has
    // exactly 200, and the third feature is a square with a square hole.
    const shp::Layer polygons{wkbPolygon,
                         {{"ID", OFTInteger, 4, 0}},
                         {"POLYGON (" + circleRing(201, 1000) + ")", "POLYGON (" + circleRing(200, 1000, 3000) + ")",
                          "POLYGON ((5000 0, 5000 100, 5100 100, 5100 0, 5000 0), "
                          "(5040 40, 5060 40, 5060 60, 5040 60, 5040 40))"},
                         {{"1"}, {"2"}, {"3"}},
                         {},
                         0};
    XShapeItem* rings = addLayer("rings", polygons);
    ASSERT_NE(rings, nullptr);
    viewAt(rings, 2550, 0, 40);
    vtkPolyData* drawn = inputOf(rings->shapeVisual()->m_props1);
    ASSERT_NE(drawn, nullptr);
    const QList<int> outlines = lineCellSizes(drawn);
    // One outline for each circle and two for the square, its outer ring and its hole.
    ASSERT_EQ(outlines.size(), 4);
    // Fewer than the 202 coordinates of the full ring, but more than 3, so an area is left.
    EXPECT_LT(outlines[0], 202);
    EXPECT_GT(outlines[0], 3);
    // Untouched: 200 points and the closing one.
    EXPECT_EQ(outlines[1], 201);
    EXPECT_EQ(outlines[2], 5);
    EXPECT_EQ(outlines[3], 5);

    // Only the square with its hole: its triangles cover the outer square less the hole.
    rings->shapeData()->m_symbolData->showType = 1;
    // The unique values serve as a filter here: field 1 is ID, and only the feature "3" is in the
    // list, so the circles are not drawn.
    rings->shapeData()->m_symbolData->ValueFieldComboBoxIndex = 1;
    rings->shapeData()->m_symbolData->setUniqueValues({"3"});
    rings->updateObject(true);
    drawn = inputOf(rings->shapeVisual()->m_props1);
    ASSERT_NE(drawn, nullptr);
    // 10,000 for the outer square less 400 for the hole gives 9,600. Triangles laid across the
    // hole would add to it.
    EXPECT_NEAR(triangleArea(drawn), 100 * 100 - 20 * 20, 1e-6);
    rings->shapeData()->m_fillPolygon = false;
    rings->updateObject(true);
    EXPECT_EQ(inputOf(rings->shapeVisual()->m_props1)->GetPolys()->GetNumberOfCells(), 0);

    // Open lines have a lower limit than rings: 101 points are simplified and 100 are taken whole.
    XShapeItem* lines = addLayer("arcs", {wkbLineString, {{"ID", OFTInteger, 4, 0}}, {arc(101, 1000), arc(100, 1000)},
                                          {{"1"}, {"2"}}, {}, 0});
    ASSERT_NE(lines, nullptr);
    viewAt(lines, 0, 500, 15);
    const QList<int> parts = lineCellSizes(inputOf(lines->shapeVisual()->m_props1));
    ASSERT_EQ(parts.size(), 2);
    EXPECT_LT(parts[0], 101);
    EXPECT_EQ(parts[1], 100);
}

TEST_F(ShapefileLayerTest, PointSymbolsKeepAMinimumSizeAndLabelsFollowTheScale)
{
    XShapeItem* item = addLayer("wells", {wkbPoint, {{"NAME", OFTString, 10, 0}}, {"POINT (0 0)", "POINT (500 0)"},
                                          {{"W1"}, {"W2"}}, {}, 0});
    ASSERT_NE(item, nullptr);
    ZShapeData& layer = *item->shapeData();
    layer.ShowLabel = 1;
    layer.labelingStyle = 1;
    // At 0.01 units a pixel, a symbol sized in pixels alone would be tiny in map units, so the
    // minimum takes effect.
    viewAt(item, 0, 0, 0.01);
    vtkPolyData* squares = inputOf(item->shapeVisual()->m_props1);
    ASSERT_NE(squares, nullptr);
    double bounds[6];
    squares->GetCellBounds(0, bounds);
    // The first cell is the square of the first point, and its width in x is the minimum of 6 map
    // units.
    EXPECT_NEAR(bounds[1] - bounds[0], 6.0, 1e-6);

    struct Case {
        int style;
        double pixel;
        bool labelled;
    };
    // Style 1 labels points at 10 units a pixel but no longer at 30, style 2 labels them at 30
    // too, and style 0 draws no labels with the layer.
    for (const Case& c : {Case{1, 10, true}, Case{1, 30, false}, Case{2, 30, true}, Case{0, 10, false}}) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " at " << c.pixel);
        layer.labelingStyle = c.style;
        viewAt(item, 0, 0, c.pixel);
        // All labels of the layer share one actor, so the count is 1 or 0 although there are two
        // points.
        EXPECT_EQ(item->shapeVisual()->m_props3->GetNumberOfItems(), c.labelled ? 1 : 0);
    }

    // The mouse-over label: for a feature with a label, not with "Never" nor beyond the records.
    struct Popup {
        int style;
        const char* feature;
        bool shown;
    };
    // Style 0 still allows the mouse-over label, whereas style 3 suppresses it. The layer has
    // records 0 and 1, so "2" and "-1" are out of range.
    for (const Popup& c : {Popup{0, "1", true}, Popup{3, "1", false}, Popup{0, "2", false}, Popup{0, "-1", false}}) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " feature " << c.feature);
        layer.labelingStyle = c.style;
        EXPECT_EQ(item->shapeVisual()->GetPopupText(0, c.feature), c.shown);
        // The count falls back to 0 after the first case, so a request that shows nothing also
        // removes the label shown before.
        EXPECT_EQ(appData.mapView().canvas()->m_mainAuxProps->GetNumberOfItems(), c.shown ? 1 : 0);
    }
}

TEST_F(ShapefileLayerTest, PolygonLabelsGoAboveFortyAndLineLabelsNeverReadUpsideDown)
{
    XShapeItem* areas = addLayer("areas", {wkbPolygon, {{"NAME", OFTString, 10, 0}},
                                           {"POLYGON ((0 0, 0 10000, 10000 10000, 10000 0, 0 0))"}, {{"Park"}}, {}, 0});
    ASSERT_NE(areas, nullptr);
    areas->shapeData()->ShowLabel = 1;
    areas->shapeData()->labelingStyle = 1;
    // 30 units a pixel lies below the limit for polygon labels, and 50 lies above it.
    viewAt(areas, 5000, 5000, 30);
    EXPECT_EQ(areas->shapeVisual()->m_props3->GetNumberOfItems(), 1);
    viewAt(areas, 5000, 5000, 50);
    EXPECT_EQ(areas->shapeVisual()->m_props3->GetNumberOfItems(), 0);

    // The line runs from right to left, so a label that simply followed its direction would be
    // upside down.
    XShapeItem* river = addLayer("river", {wkbLineString, {{"NAME", OFTString, 10, 0}},
                                           {"LINESTRING (10000 0, 0 0)"}, {{"River"}}, {}, 0});
    ASSERT_NE(river, nullptr);
    river->shapeData()->ShowLabel = 1;
    river->shapeData()->labelingStyle = 2;
    viewAt(river, 5000, 0, 50);
    vtkPolyData* glyphs = inputOf(river->shapeVisual()->m_props3);
    ASSERT_NE(glyphs, nullptr);
    ASSERT_GT(glyphs->GetNumberOfCells(), 0);
    vtkNew<vtkIdList> ids;
    // The first cell is one letter. Its points 0, 1 and 3 are the top left, top right and bottom
    // left corners.
    glyphs->GetCellPoints(0, ids);
    double topLeft[3], topRight[3], bottomLeft[3];
    glyphs->GetPoint(ids->GetId(0), topLeft);
    glyphs->GetPoint(ids->GetId(1), topRight);
    glyphs->GetPoint(ids->GetId(3), bottomLeft);
    // The letter is upright when its right side has the larger x and its top the larger y.
    EXPECT_GT(topRight[0], topLeft[0]);
    EXPECT_GT(topLeft[1], bottomLeft[1]);
}

TEST_F(ShapefileLayerTest, APickedPointIsHighlightedWithItsNamesakesAndShowsItsRecord)
{
    const QList<shp::Field> fields{{"NAME", OFTString, 10, 0}, {"LEVEL", OFTReal, 14, 7}};
    // Features 0 and 2 share the name "A", so picking one of them has to mark both.
    XShapeItem* item = addLayer("picked", {wkbPoint, fields, {"POINT (0 0)", "POINT (100 0)", "POINT (200 0)"},
                                           {{"A", "0.1234567"}, {"B", "2"}, {"A", "3"}}, {}, 0});
    ASSERT_NE(item, nullptr);
    viewAt(item, 100, 0, 2);
    VShapefile* visual = item->shapeVisual();
    // The text is the feature's number; 7 is beyond the three records and gives an empty string.
    EXPECT_EQ(visual->GetPickedText(nullptr, 1), "1");
    EXPECT_EQ(visual->GetPickedText(nullptr, 7), "");

    // Set before the pick, because the record's numbers are formatted when they are put into the
    // table: 0.1234567 becomes 0.1235.
    appData.preferences().displayPrecision = 4;
    item->FeaturePicked("0");
    ASSERT_NE(appData.mapView().highlightActor1, nullptr);
    ASSERT_NE(appData.mapView().highlightActor2, nullptr);
    double grey[3], white[3];
    appData.mapView().highlightActor1->GetProperty()->GetColor(grey);
    appData.mapView().highlightActor2->GetProperty()->GetColor(white);
    EXPECT_DOUBLE_EQ(grey[0], 0.6);
    EXPECT_DOUBLE_EQ(white[0], 1.0);
    // The grey highlight covers both features named "A", the white one only the picked feature.
    EXPECT_EQ(vtkPolyData::SafeDownCast(appData.mapView().highlightActor1->GetMapper()->GetInput())->GetNumberOfCells(), 2);
    EXPECT_EQ(vtkPolyData::SafeDownCast(appData.mapView().highlightActor2->GetMapper()->GetInput())->GetNumberOfCells(), 1);

    // A rebuild draws the highlight again.
    item->updateObject(true);
    EXPECT_EQ(appData.mapView().highlightId, "0");
    EXPECT_NE(appData.mapView().highlightActor2, nullptr);

    auto* table = dynamic_cast<XShapefilePropertyTable*>(item->propertyTable());
    ASSERT_NE(table, nullptr);
    // A heading row and one row for each of the two fields.
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(0, 0)->text(), "Feature Data");
    EXPECT_EQ(table->item(1, 1)->text(), "A");
    EXPECT_EQ(table->item(2, 1)->text(), "0.1235");
    // A click on the heading hides the rows below it, and a second click shows them again.
    table->CellClicked(0, 0);
    EXPECT_TRUE(table->isRowHidden(1));
    table->CellClicked(0, 0);
    EXPECT_FALSE(table->isRowHidden(1));
    // A negative record empties the value cells but keeps the heading.
    table->ShowRecord(-1);
    EXPECT_EQ(table->item(0, 0)->text(), "Feature Data");
    EXPECT_EQ(table->item(1, 1), nullptr);
}

TEST_F(ShapefileLayerTest, APickedPolygonBecomesASavedView)
{
    XShapeItem* polygons = addLayer("zones", {wkbPolygon, {{"ID", OFTInteger, 4, 0}},
                                              {"POLYGON (" + circleRing(31, 1000) + ")"}, {{"1"}}, {}, 0});
    XShapeItem* points = addLayer("spots", {wkbPoint, {{"ID", OFTInteger, 4, 0}}, {"POINT (0 0)"}, {{"1"}}, {}, 0});
    ASSERT_NE(polygons, nullptr);
    ASSERT_NE(points, nullptr);
    viewAt(polygons, 0, 0, 500);
    QStringList shown;
    // The handler stands in for the user. It captures local variables by reference, so it is reset
    // to nullptr before they go out of scope.
    XObjectList::menuHandler() = [&](QMenu& menu) {
        for (QAction* action : menu.actions())
            if (action->text() == "Create View")
                action->trigger();
            else if (!action->isSeparator())
                shown << action->text();
    };
    points->showFeatureMenu("0");
    EXPECT_TRUE(shown.isEmpty());
    auto* views = dynamic_cast<XViewFolder*>(window->tocDock()->objectList()->folderOfType("View"));
    ASSERT_NE(views, nullptr);
    // Counted just before the polygon's menu is opened, so the increase by one belongs to that
    // menu.
    const int before = views->childCount();
    polygons->showFeatureMenu("0");
    XObjectList::menuHandler() = nullptr;
    EXPECT_TRUE(shown.isEmpty()) << shown.join("|").toStdString();
    EXPECT_EQ(views->childCount(), before + 1);

    // Rings of more than 30 points (without the closing one) are simplified, 30 are taken whole.
    const ZComplexPolygon2D whole = polygons->menuRecordOutline();
    EXPECT_LT(whole.points.size(), 31);
    XShapeItem* thirty = addLayer("thirty", {wkbPolygon, {{"ID", OFTInteger, 4, 0}},
                                             {"POLYGON (" + circleRing(30, 1000) + ")"}, {{"1"}}, {}, 0});
    ASSERT_NE(thirty, nullptr);
    // The closing point is not part of the result, so the untouched ring of 30 gives 30 and not
    // 31.
    EXPECT_EQ(XShapeItem::simplifiedRings(*thirty->shapeData()->m_shapes[0], 100).first().size(), 30);
    EXPECT_LT(XShapeItem::simplifiedRings(*polygons->shapeData()->m_shapes[0], 100).first().size(), 31);
}

TEST_F(ShapefileLayerTest, LayersComeBackWithTheProjectWithoutTheirFiles)
{
    XShapeItem* item = addLayer("kept", {wkbPolygon, {{"NAME", OFTString, 10, 0}},
                                         {"POLYGON ((0 0, 0 10, 10 10, 10 0, 0 0))"}, {{"Zone"}}, {}, 0});
    ASSERT_NE(item, nullptr);
    // These values are set so that the reopened layer can be told from a newly added one.
    item->shapeData()->FeatureData_Expanded = false;
    item->shapeData()->PolygonFeature_Expanded = false;
    item->shapeData()->m_symbolData->singleSymbolLabel = "Zones";
    // With the three files gone, shapes and attributes found after reopen() must come from the
    // project.
    for (const char* suffix : {".shp", ".shx", ".dbf"})
        ASSERT_TRUE(QFile::remove(file(QString("kept") + suffix)));
    reopen();
    ASSERT_EQ(folder()->childCount(), 1);
    auto* back = dynamic_cast<XShapeItem*>(XItem::fromTreeItem(folder()->child(0)));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->text(0), "kept");
    EXPECT_TRUE(back->isOn());
    EXPECT_TRUE(back->shapeData()->m_bVisible);
    // The rebuild produces the actors, and the next check makes sure that they really are in the
    // renderer.
    viewAt(back, 5, 5, 0.05);
    EXPECT_TRUE(appData.mapView().mainRenderer()->GetViewProps()->IsItemPresent(back->shapeVisual()->m_props1->GetItemAsObject(0)));
    EXPECT_FALSE(back->shapeData()->FeatureData_Expanded);
    auto* settings = dynamic_cast<XShapeSettingTable*>(back->settingTable());
    ASSERT_NE(settings, nullptr);
    // The fill row belongs to the polygon section, which was saved collapsed, while the name row
    // is in a section that was left open.
    EXPECT_TRUE(settings->isRowHidden(XShapeSettingTable::FillRow));
    EXPECT_FALSE(settings->isRowHidden(XShapeSettingTable::NameRow));
    ASSERT_EQ(back->childCount(), 1);
    EXPECT_EQ(childText(back, 0), "Zones");
    EXPECT_NE(back->propertyTable(), nullptr);
}

TEST_F(ShapefileLayerTest, SettingTableEditsTheLayerAndItsLegend)
{
    XShapeItem* item = addLayer("edited", {wkbPolygon, {{"NAME", OFTString, 10, 0}},
                                           {"POLYGON ((0 0, 0 100, 100 100, 100 0, 0 0))"}, {{"Zone"}}, {}, 0});
    ASSERT_NE(item, nullptr);
    viewAt(item, 50, 50, 1);
    auto* table = dynamic_cast<XShapeSettingTable*>(item->settingTable());
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 30);
    ZShapeData& layer = *item->shapeData();

    // Three spaces count as blank. The message appears, and the old name is put back in the cell
    // and kept in the tree.
    table->item(XShapeSettingTable::NameRow, 1)->setText("   ");
    EXPECT_EQ(interaction.messages, QStringList{"The name of the object may not be blank.\n\n"});
    EXPECT_EQ(table->item(XShapeSettingTable::NameRow, 1)->text(), "edited");
    EXPECT_EQ(item->text(0), "edited");

    release(table->slider(XShapeSettingTable::OpacityRow), 100);
    auto* actor = vtkActor::SafeDownCast(item->shapeVisual()->m_props1->GetItemAsObject(0));
    ASSERT_NE(actor, nullptr);
    // Letting go of the slider at 100 sets 0.99 on the existing actor. The full 1.0 comes with the
    // next rebuild, which is why the actor is fetched again below.
    EXPECT_DOUBLE_EQ(actor->GetProperty()->GetOpacity(), 0.99);
    item->updateObject(true);
    actor = vtkActor::SafeDownCast(item->shapeVisual()->m_props1->GetItemAsObject(0));
    EXPECT_DOUBLE_EQ(actor->GetProperty()->GetOpacity(), 1.0);

    table->ValueChanged(XShapeSettingTable::LegendResetRow, 1);
    // The right edge of the legend grows in proportion to its width.
    release(table->slider(XShapeSettingTable::LegendWidthRow), 30);
    EXPECT_EQ(layer.m_LogoData.width, 30);
    EXPECT_DOUBLE_EQ(layer.m_LogoData.p2.x, 300);
    // A legend of width 0 scales from the default width rather than dividing by 0.
    layer.m_LogoData.width = 0;
    layer.m_LogoData.p2.x = 150;
    release(table->slider(XShapeSettingTable::LegendWidthRow), 45);
    // 150 × 45 / 450 is 15, so 15 is the width used in place of 0. The same factor fits the 300
    // above: 150 × 30 / 15.
    EXPECT_DOUBLE_EQ(layer.m_LogoData.p2.x, 450);

    // Only a new "Display Label" entry redraws, and "Identify By" waits for the next highlight.
    const int rebuilds = item->shapeVisual()->rebuildCount();
    // The combo box still has its old entry, so the change is reported but there is nothing to
    // redraw.
    table->ValueChanged(XShapeSettingTable::LabelStyleRow, 1);
    table->ValueChanged(XShapeSettingTable::IdentifyRow, 1);
    EXPECT_EQ(item->shapeVisual()->rebuildCount(), rebuilds);
    table->combo(XShapeSettingTable::LabelStyleRow)->setCurrentIndex(2);
    table->ValueChanged(XShapeSettingTable::LabelStyleRow, 1);
    EXPECT_EQ(layer.labelingStyle, 2);
    EXPECT_EQ(item->shapeVisual()->rebuildCount(), rebuilds + 1);

    // Collapsing the general section hides its own rows and leaves the legend's row visible.
    table->CellClicked(XShapeSettingTable::GeneralRow, 0);
    EXPECT_FALSE(layer.General_Expanded);
    EXPECT_TRUE(table->isRowHidden(XShapeSettingTable::TransformationRow));
    EXPECT_FALSE(table->isRowHidden(XShapeSettingTable::LegendRow));
    table->CellClicked(XShapeSettingTable::GeneralRow, 0);
    EXPECT_FALSE(table->isRowHidden(XShapeSettingTable::NameRow));

    // Changing the check state is enough to reach the layer and the drawing; the triangles go
    // without a separate rebuild.
    table->item(XShapeSettingTable::FillRow, 1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(layer.m_fillPolygon);
    EXPECT_EQ(inputOf(item->shapeVisual()->m_props1)->GetPolys()->GetNumberOfCells(), 0);
    EXPECT_TRUE(table->cellWidget(XShapeSettingTable::TransformationRow, 1)->isEnabled());

    appData.session().coordinateSystemId = 0;
    // A second table is built because the row's state is looked at in a table made after the
    // coordinate system was changed.
    XShapeSettingTable geographic(item, nullptr);
    EXPECT_FALSE(geographic.cellWidget(XShapeSettingTable::TransformationRow, 1)->isEnabled());
}

TEST_F(ShapefileLayerTest, APickedPolygonWithAHoleBecomesOnePolygonPerRingOfTheEditedArray)
{
    XShapeItem* zones = addLayer("holed", {wkbPolygon, {{"ID", OFTInteger, 4, 0}},
                                           {"POLYGON ((0 0, 0 100, 100 100, 100 0, 0 0), "
                                            "(40 40, 60 40, 60 60, 40 60, 40 40))"},
                                           {{"1"}}, {}, 0});
    ASSERT_NE(zones, nullptr);
    QStringList offered;
    // The first loop lists the entries and the second triggers one, so the list is complete before
    // an action can change anything.
    XObjectList::menuHandler() = [&](QMenu& menu) {
        for (QAction* action : menu.actions())
            if (!action->isSeparator())
                offered << action->text();
        for (QAction* action : menu.actions())
            if (action->text() == "Create Polygon")
                action->trigger();
    };
    zones->showFeatureMenu("0");
    // No model is being edited yet, so there is nowhere to put a polygon and only the view is
    // offered.
    EXPECT_EQ(offered, QStringList{"Create View"});

    XModflowItem* model = models()->AddNewModel(uniformGrid(10, 8, 2, 1));
    ASSERT_NE(model, nullptr);
    auto* parameters = window->findChild<ParameterMenu*>();
    ASSERT_NE(parameters, nullptr);
    // Starts editing the initial heads, which makes their array the target for new polygons.
    parameters->initialHeadAction->trigger();
    auto* heads = dynamic_cast<ZModflowAquiferProperty*>(model->model()->packageSet().editingData);
    ASSERT_NE(heads, nullptr);
    ASSERT_TRUE(toolMenu()->polygonAction->isEnabled());
    const int before = heads->polygons.size();
    offered.clear();
    zones->showFeatureMenu("0");
    XObjectList::menuHandler() = nullptr;
    EXPECT_EQ(offered, (QStringList{"Create View", "Create Polygon"}));
    // One polygon for the outer ring and one for the hole, both appended at the end.
    ASSERT_EQ(heads->polygons.size(), before + 2);
    // The closing coordinate is dropped, so five coordinates become four points.
    EXPECT_EQ(heads->polygons[before].points.size(), 4);
    EXPECT_EQ(heads->polygons[before + 1].points.size(), 4);
}

TEST_F(ShapefileLayerTest, ItemMenuZoomsToTheLayerAndSelectingItSwitchesOffTheModpathTool)
{
    XShapeItem* item = addLayer("zoomed", {wkbPolygon, {{"ID", OFTInteger, 4, 0}},
                                           {"POLYGON ((1000 2000, 1000 2100, 1200 2100, 1200 2000, 1000 2000))"},
                                           {{"1"}}, {}, 0});
    ASSERT_NE(item, nullptr);
    QStringList entries;
    XObjectList::menuHandler() = [&](QMenu& menu) {
        for (QAction* action : menu.actions())
            if (!action->isSeparator())
                entries << action->text();
        for (QAction* action : menu.actions())
            if (action->text() == "Zoom to Shapefile ")
                action->trigger();
    };
    item->showContextMenu();
    XObjectList::menuHandler() = nullptr;
    EXPECT_EQ(entries.mid(0, 4), (QStringList{"Show All Items", "Hide All Items", "Zoom to Shapefile ", "Remove Item"}));
    double focal[3];
    appData.mapView().mainRenderer()->GetActiveCamera()->GetFocalPoint(focal);
    // The middle of the layer: (1000 + 1200) / 2 = 1100 and (2000 + 2100) / 2 = 2050.
    EXPECT_NEAR(focal[0], 1100, 1e-6);
    EXPECT_NEAR(focal[1], 2050, 1e-6);
    double x0, y0, x1, y1;
    appData.mapView().getViewExtent(x0, y0, x1, y1, false, true, 0);
    EXPECT_LE(x0, 1000);
    EXPECT_GE(x1, 1200);
    EXPECT_LE(y0, 2000);
    EXPECT_GE(y1, 2100);
    // The wider side of the layer fills the view but for a tenth.
    const double fill = std::max(200 / (x1 - x0), 100 / (y1 - y0));
    // If the width decides, the layer's 200 units lie in a view of 220, and 200 / 220 is about
    // 0.91.
    EXPECT_NEAR(fill, 1 / 1.1, 0.02);

    QAction* modpath = toolMenu()->modpathAction;
    // Enabled by hand, so that finding it disabled afterwards is the work of showSettings().
    modpath->setEnabled(true);
    item->showSettings();
    EXPECT_FALSE(modpath->isEnabled());
}

TEST_F(ShapefileLayerTest, TheHoleOfAPolygonShowsTheMapBehindIt)
{
    XShapeItem* item = addLayer("pond", {wkbPolygon, {{"ID", OFTInteger, 4, 0}},
                                         {"POLYGON ((0 0, 0 300, 300 300, 300 0, 0 0), "
                                          "(100 100, 200 100, 200 200, 100 200, 100 100))"},
                                         {{"1"}}, {}, 0});
    ASSERT_NE(item, nullptr);
    item->shapeData()->ColorFill = QColor(220, 20, 20);
    // The hole runs from 100 to 200 in both directions, so (150, 150) puts its middle in the
    // middle of the view. At 2 units a pixel the whole square is 150 pixels wide.
    viewAt(item, 150, 150, 2);
    appData.mapView().renderWindow()->Render();
    QCoreApplication::processEvents();
    const QImage picture = window->canvas()->vtkWidget()->grabFramebuffer();
    ASSERT_FALSE(picture.isNull());
    // The view's middle is the hole's; the polygon's body lies 75 map units (37 pixels) left of it,
    // the map beyond it in the corner.
    const QPoint middle(picture.width() / 2, picture.height() / 2);
    const QColor hole = picture.pixelColor(middle);
    const QColor body = picture.pixelColor(middle - QPoint(37, 0));
    const QColor beyond = picture.pixelColor(2, 2);
    EXPECT_EQ(body.red() > 180 && body.green() < 60, true) << body.name().toStdString();
    // Compared exactly with a pixel outside the polygon, so even a faint fill over the hole would
    // fail.
    EXPECT_EQ(hole, beyond) << hole.name().toStdString() << " " << beyond.name().toStdString();
}

TEST_F(ShapefileLayerTest, TheColorsButtonsSymbologyRedrawsTheLayerAndItsLegend)
{
    XShapeItem* item = addLayer("styled", {wkbPoint, {{"KIND", OFTString, 10, 0}},
                                           {"POINT (0 0)", "POINT (10 0)", "POINT (20 0)"}, {{"b"}, {"a"}, {"b"}}, {}, 0});
    ASSERT_NE(item, nullptr);
    viewAt(item, 10, 0, 0.5);
    auto* table = dynamic_cast<XShapeSettingTable*>(item->settingTable());
    ASSERT_NE(table, nullptr);
    QTimer answer;
    bool answered = false;
    // changeColor() does not return while its modal dialog runs, so the answer has to come from a
    // timer that fires inside the dialog's own event loop.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        // The opener processes events while it refills the emptied ramp list: a filled list
        // means the dialog runs.
        auto* dialog = qobject_cast<ShapeSymbolDialog*>(QApplication::activeModalWidget());
        if (dialog && answered)
            dialog->reject();  // OK was refused: end the run rather than wait forever
        if (!dialog || answered || dialog->ColorRampComboBox->count() == 0)
            return;
        // Set before the dialog is driven. If accept() is refused, the next tick finds the dialog
        // still open and rejects it.
        answered = true;
        dialog->Show->setCurrentIndex(1);
        dialog->valueFieldComboBox->setCurrentIndex(1);
        dialog->valueFieldChanged(1);
        dialog->accept();
    });
    answer.start(10);
    const int rebuilds = item->shapeVisual()->rebuildCount();
    table->changeColor();
    answer.stop();
    // Tells a dialog that was really filled in from one that never appeared or never got its
    // ramps.
    ASSERT_TRUE(answered);
    EXPECT_EQ(item->shapeData()->m_symbolData->showType, 1);
    // Three points but two distinct values, listed in sorted order.
    ASSERT_EQ(item->childCount(), 2);
    EXPECT_EQ(childText(item, 0), "a");
    EXPECT_EQ(childText(item, 1), "b");
    // The new classes are drawn; the modal dialog's window events may let the canvas redraw the
    // shown layers once more, so the count is not exact.
    EXPECT_GT(item->shapeVisual()->rebuildCount(), rebuilds);
    EXPECT_EQ(item->shapeVisual()->drawnPointCount(), 3);
}

// A polygon layer, filled at 43 % or opaque, with its labels switched on in the setting table:
// the fill and the label are on the map, before and after the project is opened again.
TEST_F(ShapefileLayerTest, AFillKeepsItsLabelsAndBothComeBackWithTheProject)
{
    for (int opacity : {43, 100}) {
        SCOPED_TRACE(testing::Message() << "fill at " << opacity << " %");
        // Both rounds use the same project, so each layer gets its own name, by which it is found
        // after reopen().
        const QString name = QString("parks%1").arg(opacity);
        XShapeItem* item = addRedPark(name);
        ASSERT_NE(item, nullptr);
        auto* table = dynamic_cast<XShapeSettingTable*>(item->settingTable());
        ASSERT_NE(table, nullptr);
        release(table->slider(XShapeSettingTable::OpacityRow), opacity);
        table->item(XShapeSettingTable::LabelVisibleRow, 1)->setCheckState(Qt::Checked);
        table->ValueChanged(XShapeSettingTable::LabelVisibleRow, 1);
        table->combo(XShapeSettingTable::LabelStyleRow)->setCurrentIndex(2);  // "Always"
        table->ValueChanged(XShapeSettingTable::LabelStyleRow, 1);
        ASSERT_EQ(item->shapeData()->ShowLabel, 1);
        // Only the layer at 43 % lets the map show through the fill.
        expectFillAndLabel("labels switched on", opacity < 100);

        item->setOn(false);  // the next layer draws alone

        reopen();
        XShapeItem* back = nullptr;
        for (int i = 0; i < folder()->childCount(); ++i) {
            auto* layer = dynamic_cast<XShapeItem*>(XItem::fromTreeItem(folder()->child(i)));
            // The layer is found by its name, and the others are switched off, because both
            // squares cover the same ground and would mix their colours.
            if (layer && layer->text(0) == name)
                back = layer;
            else if (layer)
                layer->setOn(false);
        }
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->shapeData()->ShowLabel, 1);
        back->setOn(true);
        // The camera is set again so that the pixel positions used in the check hold for the
        // reopened project as well.
        viewAt(back, 5000, 5000, 60);
        expectFillAndLabel("the project opened again", opacity < 100);
        back->setOn(false);
    }
}

// Labels ticked on in the setting table right after their style was chosen, before the map drew
// the style's frame: the labels are on the screen at once, not at the next pan.
TEST_F(ShapefileLayerTest, LabelsTickedOnAreShownAtOnce)
{
    XShapeItem* item = addRedPark("parks");
    ASSERT_NE(item, nullptr);
    auto* table = dynamic_cast<XShapeSettingTable*>(item->settingTable());
    ASSERT_NE(table, nullptr);
    // Taken before the labels are switched on, as the picture to compare with.
    const QImage without = mapOnScreen();
    table->combo(XShapeSettingTable::LabelStyleRow)->setCurrentIndex(2);  // "Always"
    // Neither viewAt() nor ValueChanged() is called after this, so the tick itself has to bring
    // the labels onto the screen.
    table->item(XShapeSettingTable::LabelVisibleRow, 1)->setCheckState(Qt::Checked);
    ASSERT_EQ(item->shapeData()->ShowLabel, 1);
    const QImage ticked = mapOnScreen();
    EXPECT_GT(pixelsUnlike(without, ticked), 20) << "the label is drawn";
    window->canvas()->render();
    // Not a single pixel may change, which shows that the labels were already complete before this
    // extra render.
    EXPECT_EQ(pixelsUnlike(ticked, mapOnScreen()), 0) << "a redraw adds nothing";
}
