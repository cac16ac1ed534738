/*
 * Checks how observation points are drawn and picked in a real main window, from the ids the
 * visual reports down to VTK cells and canvas pixels. Tests change the set, a point or the current
 * layer directly and then call redraw(), which rebuilds the actors and paints them. Picks depend
 * on that last redraw, because a cell number is turned into a point by its place in the drawn
 * order.
 */
#include "gui/observations/ObservationModelProject.h"
#include "core/geometry/MapCoordinates.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "gui/observations/VObservation.h"
#include "gui/observations/XObservationItem.h"
#include "core/observations/ZObservation.h"

#include <QApplication>
#include <QImage>

#include <vtkActor.h>
#include <vtkMapper.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

namespace {

// The model's points drawn in the main window with symbols of radius 20 and no labels.
class ObservationDrawingTest : public ObservationModelProject
{
protected:
    // The base call comes first: set and visual are reached through the model that it adds to the
    // project. Both pointers are borrowed from the item and are not deleted here.
    void SetUp() override
    {
        ObservationModelProject::SetUp();
        appData.session().coordinateSystemId = 1;
        set = ObservationModelProject::set();
        visual = item()->visual();
        set->ObservationPointRadius = 20;
        set->LabelVisible = false;
    }
    void redraw()
    {
        // The actors are rebuilt before the view renders them, and pending Qt events are handled
        // last so that a following grab() sees the finished picture.
        item()->updateObject(false);
        appData.mapView().render();
        QApplication::processEvents();
    }
    vtkActor* symbols() { return vtkActor::SafeDownCast(visual->m_props1->GetItemAsObject(0)); }
    int symbolCells()
    {
        // An empty m_props1 gives a null actor, which counts as 0 cells instead of crashing.
        vtkActor* actor = symbols();
        auto* data = actor ? vtkPolyData::SafeDownCast(actor->GetMapper()->GetInput()) : nullptr;
        return data ? int(data->GetNumberOfCells()) : 0;
    }
    // Canvas pixels near the map point that are strongly blue (the default layer colour).
    int bluePixelsNear(double x, double y, int radius)
    {
        vtkRenderer* renderer = appData.mapView().mainRenderer();
        const ZPoint2D view = appData.mapView().mapToView(ZPoint2D(x, y));
        // VTK converts the stored world point, so it has to be set, with w = 1, before
        // WorldToDisplay() is called.
        renderer->SetWorldPoint(view.x, view.y, 0, 1);
        renderer->WorldToDisplay();
        double display[3];
        renderer->GetDisplayPoint(display);
        const QImage image = appData.mapView().canvas()->grab().toImage();
        // Image pixels per canvas unit: a grab 1600 pixels wide from a canvas 800 wide gives 2.
        const double scale = double(image.width()) / appData.mapView().canvas()->width();
        // VTK counts y from the bottom and QImage from the top, hence the flip: in an image 600
        // high, display y 0 becomes row 599.
        const int cx = int(display[0] * scale), cy = image.height() - 1 - int(display[1] * scale);
        int count = 0;
        // The search covers a square of side 2 * radius + 1, so radius 12 looks at 625 pixels and
        // radius 6 at 169.
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const int px = cx + dx, py = cy + dy;
                // Near the canvas edge part of the square lies outside the image, where
                // QImage::pixel() has no valid result.
                if (px < 0 || py < 0 || px >= image.width() || py >= image.height())
                    continue;
                const QColor c(image.pixel(px, py));
                if (c.blue() > 150 && c.red() < 100 && c.green() < 100)
                    ++count;
            }
        return count;
    }

    ZObservation* set = nullptr;  // the set of the model, drawn by visual
    VObservation* visual = nullptr;
};

TEST_F(ObservationDrawingTest, SymbolsShowInTheLayerColourWhereThePointsLie)
{
    addPoint("P1", 0, 150, 150);
    redraw();
    // One symbol consists of five cells; the layer and picking tests calculate with the same
    // number.
    EXPECT_EQ(symbolCells(), 5);
    EXPECT_GT(bluePixelsNear(150, 150, 12), 4) << "the symbol of P1";
    EXPECT_EQ(bluePixelsNear(350, 250, 6), 0) << "nothing where no point lies";
}

TEST_F(ObservationDrawingTest, RadiusZeroDrawsLabelsOnlyAndNothingPicks)
{
    addPoint("P1", 0, 150, 150);
    set->ObservationPointRadius = 0;
    set->LabelVisible = true;
    set->ObservationPointLabelSize = 20;
    redraw();
    // Symbols are kept in m_props1 and labels in m_props3, so radius 0 empties the first
    // collection and leaves the second filled.
    EXPECT_EQ(visual->m_props1->GetNumberOfItems(), 0);
    ASSERT_EQ(visual->m_props3->GetNumberOfItems(), 1);
    auto* labels = vtkActor::SafeDownCast(visual->m_props3->GetItemAsObject(0));
    EXPECT_FALSE(labels->GetPickable());
    double position[3] = {200, 200, 0};
    EXPECT_FALSE(visual->PickPoint(0, position, false, 0));
    EXPECT_TRUE(visual->GetPickedText(labels, 0).isEmpty());
}

TEST_F(ObservationDrawingTest, PointsShowOnTheirLayersAndOnLayersTheyHaveAShareOf)
{
    addPoint("single", 0, 150, 150);
    ObservationPoint& spread = addPoint("spread", -1, 250, 150);
    // One share per model layer: 0 keeps the point out of layer 0, and 0.5 each draws it in layers
    // 1 and 2.
    spread.TierBlend = {0, 0.5, 0.5};
    ObservationPoint& off = addPoint("inactive", 0, 250, 250);
    off.active = false;
    struct Case
    {
        int layer;
        QStringList drawn;
    };
    // The inactive point lies in layer 0 as well, so its absence from the first expected list is
    // what tests the active flag.
    for (const Case& c : {Case{0, {"single"}}, Case{1, {"spread"}}, Case{2, {"spread"}}}) {
        model()->grid().currentLayer = c.layer;
        redraw();
        QStringList names;
        // addPoint() does not choose the ids, so they are translated to names before the
        // comparison.
        for (const QString& id : visual->drawnPointIds())
            names << set->points[id].name;
        EXPECT_EQ(names, c.drawn) << "layer " << c.layer;
        EXPECT_EQ(symbolCells(), 5 * c.drawn.size());
    }
}

TEST_F(ObservationDrawingTest, EveryCellOfASymbolPicksItsPoint)
{
    for (int i = 0; i < 4; ++i)
        addPoint(QStringLiteral("P%1").arg(i), 0, 50 + 100 * i, 150);
    set->points.first().active = false;  // not drawn: the drawn order skips it
    redraw();
    const QStringList drawn = visual->drawnPointIds();
    ASSERT_EQ(drawn.size(), 3);
    // The cell number divided by five is the index in the drawn order: 10 to 14 give 2, while 15
    // gives 3, past the end of the three drawn points.
    for (int cell = 10; cell <= 14; ++cell)
        EXPECT_EQ(visual->GetPickedText(symbols(), cell), drawn[2]) << cell;
    EXPECT_EQ(visual->pickedText, drawn[2]);
    EXPECT_TRUE(visual->GetPickedText(symbols(), 15).isEmpty());
    EXPECT_TRUE(visual->GetPickedText(nullptr, 0).isEmpty());
}

TEST_F(ObservationDrawingTest, ADragMovesThePointOnlyWhileDraggable)
{
    ObservationPoint& p = addPoint("P1", 0, 150, 150);
    // The flags start true so that the move can be seen to clear them.
    p.headComputed = p.drawdownComputed = p.concentrationComputed = true;
    const QString id = p.id;
    set->Draggable = false;
    redraw();
    double position[3] = {250, 250, 0};
    EXPECT_FALSE(visual->PickPoint(0, position, false, 0));
    EXPECT_EQ(set->points[id].mercator.x, 150);

    // A geographic project: the point takes the longitude and latitude of its new place.
    appData.session().coordinateSystemId = 0;
    set->Draggable = true;
    redraw();
    ASSERT_TRUE(visual->PickPoint(2, position, false, 0));
    const ObservationPoint& moved = set->points[id];
    EXPECT_EQ(moved.mercator.x, 250);
    EXPECT_EQ(moved.mercator.y, 250);
    double lat = 0, lng = 0;
    // The latitude is written before the longitude, whereas geographic keeps longitude in x and
    // latitude in y.
    mercatorToGeodetic(250, 250, "WGE", &lat, &lng, "WGE");
    EXPECT_DOUBLE_EQ(moved.geographic.x, lng);
    EXPECT_DOUBLE_EQ(moved.geographic.y, lat);
    EXPECT_FALSE(moved.headComputed || moved.drawdownComputed || moved.concentrationComputed);
    EXPECT_GT(bluePixelsNear(250, 250, 12), 4) << "drawn at its new place";
    // Column and row are checked after this call. At x = 250 the column is 250 / 100 = 2; rows
    // count from the top of the 300 m high grid, so y = 250 gives row 0.
    visual->UpdateByName(id);
    EXPECT_EQ(set->points[id].col, 2);
    EXPECT_EQ(set->points[id].row, 0);
}

TEST_F(ObservationDrawingTest, PopupShowsTheLabelWhileAskedFor)
{
    ObservationPoint& p = addPoint("P1", 0, 150, 150);
    p.label = "Well 7";
    redraw();
    // The flag belongs to the map view and not to this set, so it is put back at the end.
    appData.mapView().probing = true;
    vtkPropCollection* popups = appData.mapView().canvas()->m_overlayAuxProps;
    EXPECT_TRUE(visual->GetPopupText(0, p.id));
    EXPECT_EQ(popups->GetNumberOfItems(), 1);
    set->ShowPopupText = false;
    // With popups switched off, the call also takes away the popup that the earlier call left on
    // the canvas.
    EXPECT_FALSE(visual->GetPopupText(0, p.id));
    EXPECT_EQ(popups->GetNumberOfItems(), 0);
    appData.mapView().probing = false;
}

}  // namespace
