/*
 * Draws a river package on a row of five cells and checks it in two ways: by the polygons handed
 * to VTK and by the colours of a rendered and grabbed canvas. VModflowPackage joins neighbouring
 * cells of one class into a single polygon, while VModflowListPackage keeps a square for each
 * cell. The tests start from the fixture's cells, change cells, colours, view or visibility, and
 * call an update before they look at the geometry, because the drawing is built from the package's
 * state at that moment.
 */
#include "gui/packages/list/VModflowListPackage.h"
#include "core/model/ModelParts.h"
#include "gui/canvas/MapView.h"
#include "gui/packages/base/VModflowPackage.h"

#include "gui/app/GAppData.h"
#include "core/app/XEnum.h"
#include "gui/canvas/XCanvas3D.h"
#include "core/model/SmallGridProject.h"
#include "gui/packages/base/PackageRowProject.h"
#include "gui/packages/base/SectionViewStandIn.h"
#include "core/packages/base/ZModflowDummyPackage.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <vtkActor.h>
#include <vtkMapper.h>
#include <vtkNew.h>
#include <vtkIdList.h>
#include <vtkPointData.h>
#include <vtkPolyData.h>
#include <vtkCellArray.h>
#include <vtkDataArray.h>
#include <vtkPropCollection.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

namespace {

// Indices count from 0. The value decides the class in these tests: 0 is drawn in color1 and 2 in
// color2.
ModflowCell cellAt(int column, int row, int layer, double value)
{
    ModflowCell c;
    c.Column = column;
    c.Row = row;
    c.Layer = layer;
    c.values[0] = value;
    return c;
}

// The polygons of the visual's plan actor (none without one).
vtkPolyData* planData(VModflowPackage& visual)
{
    // An empty collection and a second actor both give null. The data is borrowed from the actor's
    // mapper, so tests ask for it again after another Update.
    if (visual.m_props1->GetNumberOfItems() != 1)
        return nullptr;
    auto* actor = vtkActor::SafeDownCast(visual.m_props1->GetItemAsObject(0));
    return actor ? vtkPolyData::SafeDownCast(actor->GetMapper()->GetInput()) : nullptr;
}

// One row of five 40 m cells from x 0 to 200, y 0 to 40, in a 400 x 300 canvas whose view is
// centred on the row at 1.5 pixels per metre: cell centres at pixels 80, 140, 200, 260 and 320
// of the middle line.
class PackageVisual : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.dis->NCOL = 5;
        project.dis->NROW = 1;
        project.dis->DELR = {40, 40, 40, 40, 40};
        project.dis->DELC = {40};
        // Edges and grid points follow from the counts and widths above, so those must be set
        // first.
        project.dis->UpdateEdgeCoordinates();
        project.dis->UpdateGridPoints();
        canvas = new XCanvas3D(appData.mapView());
        canvas->resize(400, 300);
        canvas->show();
        // A failure here skips the test body, but TearDown still runs and deletes the canvas.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas));
        canvas->SetCameraView(100, 20, 100);
        appData.mapView().updateViewScaleFactors();
        // Cell 2 alone has the value 0, so the classes along the row are 2, 2, 1, 2, 2: three
        // runs.
        river.setDisplayCells({cellAt(0, 0, 0, 2), cellAt(1, 0, 0, 2), cellAt(2, 0, 0, 0), cellAt(3, 0, 0, 2),
                              cellAt(4, 0, 0, 2)});
    }
    // The canvas has no parent and was built on the map view in appData, so it goes before the
    // fixture's members do.
    void TearDown() override { delete canvas; }
    QList<QColor> cellColours(VModflowPackage& visual)
    {
        visual.Show(false);
        canvas->render();
        QApplication::processEvents();
        const QImage image = canvas->grab().toImage();
        QList<QColor> colours;
        // The grabbed image may be wider than the canvas on a scaled display: at 800 pixels,
        // column 80 is read at 80 * 800 / 400 = 160.
        for (int x : {80, 140, 200, 260, 320})
            colours << QColor(image.pixel(x * image.width() / 400, image.height() / 2));
        // Hidden again so that this visual does not cover what a later grab is meant to show.
        visual.Hide(false);
        return colours;
    }

    GAppData appData;
    SmallGridProject project{2};
    ZModflowDummyPackage river{project.model->packageParts(), XEnum::MDT_RIV};
    XCanvas3D* canvas = nullptr;
};

TEST_F(PackageVisual, ClassesMergeTheirOwnRunsAndAHiddenClassShowsTheMap)
{
    VModflowPackage visual(river, &appData.mapView());
    ASSERT_TRUE(visual.Update(false));
    vtkPolyData* data = planData(visual);
    ASSERT_NE(data, nullptr);
    // Cells 0 and 1, cell 2, and cells 3 and 4: equal classes on either side of cell 2 stay apart.
    EXPECT_EQ(data->GetNumberOfPolys(), 3);
    const QColor red = river.color2(), gray = river.color1();
    QList<QColor> colours = cellColours(visual);
    for (int i : {0, 1, 3, 4})
        EXPECT_TRUE(nearColour(colours[i], red)) << "cell " << i << " " << colours[i].name().toStdString();
    EXPECT_TRUE(nearColour(colours[2], gray)) << colours[2].name().toStdString();

    river.setVisible1(false);
    ASSERT_TRUE(visual.Update(false));
    // The polygon of cell 2 is gone, not merely recoloured, so the map's background shows there.
    EXPECT_EQ(planData(visual)->GetNumberOfPolys(), 2);
    colours = cellColours(visual);
    EXPECT_TRUE(nearColour(colours[2], appData.preferences().backgroundColor)) << colours[2].name().toStdString();
    EXPECT_TRUE(nearColour(colours[1], red));
    EXPECT_TRUE(nearColour(colours[3], red));

    // Changed colours show at the next update.
    river.setColor2(QColor(0, 160, 0));
    visual.Update(false);
    EXPECT_TRUE(nearColour(cellColours(visual)[0], river.color2()));
}

TEST_F(PackageVisual, EachRunIsOneRingOverTheGridNodesWithItsClassAtEveryPoint)
{
    VModflowPackage visual(river, &appData.mapView());
    ASSERT_TRUE(visual.Update(false));
    vtkPolyData* data = planData(visual);
    ASSERT_NE(data, nullptr);
    // Class 1 before class 2; each ring from the run's first lower node up, along the upper
    // edge and back along the lower edge, as (column, row) of the grid nodes.
    const QList<QList<std::pair<int, int>>> rings{
        {{2, 0}, {2, 1}, {3, 1}, {3, 0}},
        {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}, {1, 0}},
        {{3, 0}, {3, 1}, {4, 1}, {5, 1}, {5, 0}, {4, 0}}};
    const int classes[] = {1, 2, 2};
    const QVector<ZPoint2D>& nodes = project.dis->worldGridNodes;
    const double z = river.getDisplayOrder() * -20.0;
    ASSERT_EQ(data->GetNumberOfPolys(), 3);
    // A run of n cells has 2n + 2 points, here 4 + 6 + 6. Runs do not share points: node (2, 0) is
    // stored for both the first and the second ring, which lets each copy carry its own run's
    // class.
    ASSERT_EQ(data->GetNumberOfPoints(), 16);
    vtkNew<vtkIdList> ring;
    vtkIdType next = 0;
    for (int r = 0; r < 3; ++r) {
        data->GetPolys()->GetCellAtId(r, ring);
        ASSERT_EQ(ring->GetNumberOfIds(), rings[r].size()) << "ring " << r;
        for (int k = 0; k < rings[r].size(); ++k, ++next) {
            EXPECT_EQ(ring->GetId(k), next) << "every point belongs to one ring, in order";
            // Five columns have six nodes in a row, so (3, 1) is node 1 * 6 + 3 = 9.
            const ZPoint2D& node = nodes[rings[r][k].second * 6 + rings[r][k].first];
            double p[3];
            data->GetPoint(ring->GetId(k), p);
            // The expected coordinate is narrowed to float first, as the points are held in single
            // precision; that allows an exact comparison.
            EXPECT_EQ(p[0], double(float(node.x))) << "ring " << r << " point " << k;
            EXPECT_EQ(p[1], double(float(node.y))) << "ring " << r << " point " << k;
            EXPECT_EQ(p[2], double(float(z)));
            EXPECT_EQ(data->GetPointData()->GetScalars()->GetTuple1(ring->GetId(k)), classes[r]);
        }
    }
}

TEST_F(PackageVisual, OnlyVisibleCellsAreBuiltAfterPanning)
{
    VModflowPackage visual(river, &appData.mapView());
    canvas->SetCameraView(20, 20, 20);  // x from about -7 to 47: cells 0 and 1
    ASSERT_TRUE(visual.Update(false));
    vtkPolyData* data = planData(visual);
    ASSERT_NE(data, nullptr);
    // Both visible cells have class 2 and so make one polygon.
    EXPECT_EQ(data->GetNumberOfPolys(), 1);
    double bounds[6];
    data->GetBounds(bounds);
    EXPECT_DOUBLE_EQ(bounds[1], 80.0) << "the run ends with cell 1";

    VModflowListPackage list(river, &appData.mapView());
    ASSERT_TRUE(list.Update(false));
    EXPECT_EQ(planData(list)->GetNumberOfPolys(), 2) << "a square per visible cell";
}

TEST_F(PackageVisual, ListPackagesDrawEverySquare)
{
    // The first extra cell lies over cell 4 in the shown layer and adds a square; the second is in
    // layer 1 and adds none, so 5 + 1 = 6 are expected.
    river.setDisplayCells(river.displayCells() + QList<ModflowCell>{cellAt(4, 0, 0, -1), cellAt(1, 0, 1, 5)});
    VModflowListPackage list(river, &appData.mapView());
    ASSERT_TRUE(list.Update(false));
    vtkPolyData* data = planData(list);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetNumberOfPolys(), 6) << "the layer's cells, one over another at one position";
    const QList<QColor> colours = cellColours(list);
    EXPECT_TRUE(nearColour(colours[2], river.color1()));
    EXPECT_TRUE(nearColour(colours[0], river.color2()));
}

TEST_F(PackageVisual, SectionsDrawTheRowsCellsOfEveryLayer)
{
    // Row 0 has its five cells in layer 0 and one in layer 1, which makes six polygons; the cell
    // in row 1 must stay out.
    river.setDisplayCells(river.displayCells() + QList<ModflowCell>{cellAt(1, 0, 1, -4), cellAt(0, 1, 0, 3)});
    VModflowPackage visual(river, &appData.mapView());
    SectionViewStandIn section(2.0);
    ASSERT_TRUE(visual.UpdateSectionView(0, section));
    ASSERT_EQ(visual.rowSectionActors->GetNumberOfItems(), 1);
    EXPECT_EQ(section.renderer->GetActors()->GetNumberOfItems(), 1);
    auto* actor = vtkActor::SafeDownCast(visual.rowSectionActors->GetItemAsObject(0));
    EXPECT_EQ(vtkPolyData::SafeDownCast(actor->GetMapper()->GetInput())->GetNumberOfPolys(), 6);

    // Column sections keep their own actors, so the row's actor stays in the shared renderer
    // beside the new one.
    ASSERT_TRUE(visual.UpdateSectionView2(1, section));
    EXPECT_EQ(visual.columnSectionActors->GetNumberOfItems(), 1);
    EXPECT_EQ(section.renderer->GetActors()->GetNumberOfItems(), 2);

    river.m_bVisible = false;
    visual.UpdateSectionView(0, section);
    EXPECT_EQ(visual.rowSectionActors->GetNumberOfItems(), 0) << "a hidden package draws nothing";
    // Updating the row section took out its own actor; the column's remains until its own update.
    EXPECT_EQ(section.renderer->GetActors()->GetNumberOfItems(), 1);
    river.m_bVisible = true;
    visual.UpdateSectionView(3, section);
    EXPECT_EQ(visual.rowSectionActors->GetNumberOfItems(), 0) << "no cells in that row";
}

}  // namespace
