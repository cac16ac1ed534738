// The map drawing of an instance: which actors exist for which records and settings, and the
// glyphs' least size.
#include "PathlineItemProject.h"
#include "gui/canvas/MapView.h"
#include "gui/model/XFlowPathFolder.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/modpath/VModflowPathline.h"
#include "gui/modpath/XModflowPathlineItem.h"
#include "core/modpath/ZModflowPathline.h"
#include "gui/app/GAppData.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/canvas/SectionView.h"

#include <vtkActor.h>
#include <vtkMapper.h>
#include <vtkPolyData.h>
#include <vtkPointData.h>
#include <vtkDataArray.h>
#include <vtkProp.h>
#include <vtkPropCollection.h>
#include <vtkProperty.h>
#include <vtkCamera.h>
#include <vtkNew.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

namespace {

// Each test starts with one starting point, one pathline of two vertices and one end point, all
// stored under the same particle id. Through that shared key a hover over the end point finds the
// pathline to highlight.
class PathlineVisualTest : public PathlineItemProject
{
protected:
    void SetUp() override
    {
        PathlineItemProject::SetUp();
        ASSERT_NO_FATAL_FAILURE(makeModel(4, 3, 2));
        item = addInstance();
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->visual(), nullptr);
        ZModflowPathline& data = *item->pathline();
        Particle start;
        start.cell = ZCell3D(1, 1, 0);
        start.local = ZPoint3D(0.5, 0.5, 0.5);
        start.color = QColor(Qt::red);
        data.Particles.insert(start.m_id, start);
        // A copy keeps the local position and colour, so the vertices differ in their cell alone.
        // The path drops from layer 0 to layer 1, which is why the model has two layers.
        Particle next = start;
        next.cell = ZCell3D(2, 1, 1);  // the second vertex in the lower layer
        Pathline path;
        path.vertices = {start, next};
        data.Pathlines.insert(start.m_id, path);
        Particle end = next;
        end.status = 9;
        data.EndPoints.insert(start.m_id, end);
        // Has to follow the inserts: it turns the cells and local offsets of the stored records
        // into the global coordinates that the drawing uses.
        data.updateGlobalCoordinates();
    }

    static int actors(vtkPropCollection* collection) { return collection ? collection->GetNumberOfItems() : 0; }

    XModflowPathlineItem* item = nullptr;
};

TEST_F(PathlineVisualTest, EachRecordSetHasItsActorAndSizeZeroDrawsNoStartingPoints)
{
    VModflowPathline& visual = *item->visual();
    ASSERT_TRUE(visual.Update(false));
    EXPECT_EQ(actors(visual.m_props1), 1) << "pathlines";
    EXPECT_EQ(actors(visual.m_props2), 0) << "no time marks";
    EXPECT_EQ(actors(visual.m_props3), 1) << "end points";
    EXPECT_EQ(actors(visual.m_props6), 1) << "starting points";

    // Size 0 means no glyphs, while the records stay stored. The fields are set directly, past the
    // setting table, so the redraw is asked for by hand.
    item->pathline()->ParticleSize = 0;
    item->pathline()->EndPointSize = 0;
    ASSERT_TRUE(visual.Update(false));
    EXPECT_EQ(actors(visual.m_props6), 0);
    EXPECT_EQ(actors(visual.m_props3), 0);
    EXPECT_EQ(actors(visual.m_props1), 1);

}

TEST_F(PathlineVisualTest, GlyphsAreAtLeastTwoSceneUnitsWideAndLayerColoursStayInRange)
{
    VModflowPathline& visual = *item->visual();
    // The half width is doubled to get the full one. The second check allows equality, because the
    // least width may raise both sizes to the same value.
    EXPECT_GE(2.0 * visual.glyphHalfWidth(1), 2.0);
    EXPECT_GE(visual.glyphHalfWidth(8), visual.glyphHalfWidth(2));

    // Colouring by layer, with a vertex whose layer lies outside the grid (an older record).
    item->pathline()->PathlineColorOption = 1;
    // The grid has layers 0 and 1, so the scalars must lie from 0 to below 2; a raw -3 among them
    // would fail the lower check.
    item->pathline()->Pathlines.first().vertices[1].cell.layer = -3;
    ASSERT_TRUE(visual.Update(false));
    auto* line = vtkActor::SafeDownCast(visual.m_props1->GetItemAsObject(0));
    ASSERT_NE(line, nullptr);
    auto* lines = vtkPolyData::SafeDownCast(line->GetMapper()->GetInput());
    ASSERT_NE(lines, nullptr);
    double range[2];
    lines->GetPointData()->GetScalars()->GetRange(range);
    EXPECT_GE(range[0], 0.0);
    EXPECT_LT(range[1], 2.0);
}

// A section window as the visual sees it: a renderer of its own, a pick map and an exaggeration.
class FakeSection : public SectionView
{
public:
    FakeSection()
    {
        // In parallel projection the scale is half the visible height, so this window shows 2000
        // units from bottom to top.
        renderer->GetActiveCamera()->ParallelProjectionOn();
        renderer->GetActiveCamera()->SetParallelScale(1000.0);
    }
    vtkRenderer* sectionRenderer() override { return renderer; }
    PropMap& sectionPickMap() override { return pickMap; }
    // A factor other than 1 makes a forgotten exaggeration visible in the section's y values.
    double verticalExaggeration() const override { return 10.0; }
    vtkNew<vtkRenderer> renderer;
    PropMap pickMap;
};

TEST_F(PathlineVisualTest, HoveringAnEndPointShowsItsPopupAndHighlightsItsPathline)
{
    VModflowPathline& visual = *item->visual();
    ASSERT_TRUE(visual.Update(false));
    ASSERT_NE(appData.mapView().canvas(), nullptr);
    // No real pointer is over the canvas, so the flag is set by hand. Cleared at the end, it makes
    // the same hover call return false and remove the highlight.
    appData.mapView().canvas()->m_mouseInside = true;
    const QString particleKey = item->pathline()->Particles.firstKey();
    auto* endPoints = vtkProp::SafeDownCast(visual.m_props3->GetItemAsObject(0));
    ASSERT_NE(endPoints, nullptr);
    // The index of the drawn glyph leads back to the particle id. Indices outside the drawn
    // points, 1 and -1 here, give an empty text.
    const QString key = visual.GetPickedText(endPoints, 0);
    EXPECT_EQ(key, particleKey);
    EXPECT_TRUE(visual.GetPickedText(endPoints, 1).isEmpty()) << "one end point is drawn";
    EXPECT_TRUE(visual.GetPickedText(endPoints, -1).isEmpty());

    EXPECT_TRUE(visual.GetPopupTextOfProp(endPoints, 0, key));
    EXPECT_EQ(appData.mapView().canvas()->m_overlayAuxProps->GetNumberOfItems(), 1) << "the popup";
    ASSERT_NE(appData.mapView().highlightActor1, nullptr);
    EXPECT_EQ(visual.highlightKey(), particleKey);
    EXPECT_NEAR(appData.mapView().highlightActor1->GetProperty()->GetOpacity(), 0.99, 1e-9);
    // The highlight lies over the pathline; if it could be picked, the next hover might hit it
    // instead of the record beneath.
    EXPECT_FALSE(appData.mapView().highlightActor1->GetPickable());

    // Hovering the pathline itself highlights it too; without popups no text is shown.
    item->pathline()->ShowPopupText = false;
    auto* lines = vtkProp::SafeDownCast(visual.m_props1->GetItemAsObject(0));
    EXPECT_EQ(visual.GetPickedText(lines, 0), particleKey);
    // Still true without a popup, since the highlight alone counts as a result; the text from the
    // earlier hover has to be gone.
    EXPECT_TRUE(visual.GetPopupTextOfProp(lines, 0, particleKey));
    EXPECT_EQ(appData.mapView().canvas()->m_overlayAuxProps->GetNumberOfItems(), 0);
    EXPECT_NE(appData.mapView().highlightActor1, nullptr);

    // Leaving the canvas takes popup and highlight away.
    appData.mapView().canvas()->m_mouseInside = false;
    EXPECT_FALSE(visual.GetPopupTextOfProp(lines, 0, particleKey));
    EXPECT_EQ(appData.mapView().highlightActor1, nullptr);
}

TEST_F(PathlineVisualTest, PopupTextsNameTimesCellsAndStatus)
{
    ZModflowPathline& data = *item->pathline();
    Pathline& path = data.Pathlines.first();
    path.vertices[0].releaseElapsedTime = 0.0;
    path.vertices[1].elapsedTime = 0.25;
    const VModflowPathline& visual = *item->visual();
    const ZModflowDiscretization& dis = *modelItem->model()->grid().discretization;
    const auto date = [&](double t) { return dis.GetDateTime(t).toString("yyyy-MM-dd'T'hh:mm:ss"); };
    // Cells are stored from 0 as column, row, layer and shown from 1 as layer, row, column: (1, 1,
    // 0) becomes [1, 2, 2] and (2, 1, 1) becomes [2, 2, 3]. The travel time is 0.25 - 0 = 0.25.
    EXPECT_EQ(visual.pathlinePopup(path),
              QString("Pathline\nStart Time: %1\nEnd Time: %2\nStart Simulation Time: 0\nEnd Simulation Time: 0.25\n"
                      "Travel Time: 0.25\nStart Cell: [1, 2, 2]\nEnd Cell: [2, 2, 3]")
                  .arg(date(0.0), date(0.25)));
    // A copy, so the stored end point stays as it was. Both numbers are shown with four
    // significant digits, zeros kept: 3.14159 as 3.142 and 0.5 as 0.5000.
    Particle end = data.EndPoints.first();
    end.global.z = 3.14159;
    end.local.z = 0.5;
    end.elapsedTime = 0.25;
    end.releaseElapsedTime = 0.0;
    EXPECT_EQ(visual.markerPopup(end, true),
              QString("End Point\nTime: %1\nSimulation Time: 0.25\nTravel Time: 0.25\nCell: [2, 2, 3]\n"
                      "[Elevation, LocalZ]: [3.142, 0.5000]\nStatus: Terminated for unknown reason")
                  .arg(date(0.25)));
    // A status outside the known range, such as -1, gets the same wording as 9.
    const struct {
        int status;
        const char* text;
    } statuses[] = {{0, "Pending release"}, {2, "Terminated at boundary face"}, {8, "Permanently unreleased"},
                    {9, "Terminated for unknown reason"}, {-1, "Terminated for unknown reason"}};
    for (const auto& s : statuses)
        EXPECT_EQ(VModflowPathline::StatusText(s.status), s.text) << s.status;
}

TEST_F(PathlineVisualTest, SectionsShowEveryRecordAndTheMapOnlyWhatIsInView)
{
    VModflowPathline& visual = *item->visual();
    FakeSection rowView, columnView;
    // The records lie in row 1 and in columns 1 and 2, yet row section 0 and column section 3 show
    // all three sets: a section projects the records instead of cutting at its own row or column.
    ASSERT_TRUE(visual.UpdateSectionView(0, rowView));
    ASSERT_TRUE(visual.UpdateSectionView2(3, columnView));
    EXPECT_EQ(actors(visual.rowSectionActors()), 3) << "starting points, pathlines, end points";
    EXPECT_EQ(actors(visual.columnSectionActors()), 3);
    EXPECT_EQ(rowView.renderer->GetViewProps()->GetNumberOfItems(), 3);
    // Section x: along the row from the first column edge; y: the elevation, exaggerated.
    auto* line = vtkActor::SafeDownCast(visual.rowSectionActors()->GetItemAsObject(1));
    ASSERT_NE(line, nullptr);
    auto* polyData = vtkPolyData::SafeDownCast(line->GetMapper()->GetInput());
    ASSERT_NE(polyData, nullptr);
    ASSERT_EQ(polyData->GetNumberOfPoints(), 2);
    const Particle& first = item->pathline()->Pathlines.first().vertices[0];
    // Column 1 with a local x of 0.5 lies 1.5 columns of 100 along the row, hence 150.
    EXPECT_NEAR(polyData->GetPoint(0)[0], 150.0, 1e-6) << "the middle of the second column";
    EXPECT_NEAR(polyData->GetPoint(0)[1], first.global.z * 10.0, 1e-9);
    EXPECT_FALSE(line->GetPickable());
    // Drawn again, the earlier actors leave the window.
    ASSERT_TRUE(visual.UpdateSectionView(0, rowView));
    // A redraw that only added actors would leave six here.
    EXPECT_EQ(rowView.renderer->GetViewProps()->GetNumberOfItems(), 3);

    // On the map a view far from the grid draws nothing of it.
    vtkCamera* camera = appData.mapView().canvas()->m_renderer->GetActiveCamera();
    // Focal point and position move together, so the camera still looks straight down and only the
    // place in view changes.
    camera->SetFocalPoint(1e7, 1e7, 0);
    camera->SetPosition(1e7, 1e7, 1000);
    ASSERT_TRUE(visual.Update(false));
    EXPECT_EQ(actors(visual.m_props1), 0);
    EXPECT_EQ(actors(visual.m_props6), 0);
}

}  // namespace
