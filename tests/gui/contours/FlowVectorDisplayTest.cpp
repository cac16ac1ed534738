/*
 * Checks how VModflowFlowVector turns computed flow vectors into arrows on the plan map and in
 * sections. The fixture writes a small two-layer model with its budget and head files to the model
 * folder and sets up a ZModflowFlowVector with region, stride and thresholds. Each test wraps that
 * object in a visual and has to call Update before there is anything to draw; a changed setting is
 * checked after another Update. Results are read back from the VTK actors, the popup text or the
 * colours of rendered pixels.
 */
#include "gui/contours/VModflowFlowVector.h"
#include "gui/app/GAppData.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/XCanvas3D.h"
#include "core/model/SmallGridProject.h"
#include "core/results/BudgetFileWriter.h"
#include "core/model/StressPeriod.h"
#include "core/model/ModelDataStore.h"
#include "gui/canvas/SectionView.h"
#include "core/results/ZModflowFlowVector.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include <vtkActor.h>
#include <vtkMapper.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkUnsignedCharArray.h>

#include <gtest/gtest.h>

namespace {

// Section view without a window on screen: it renders to a 400 x 200 off-screen buffer, so that
// arrows can be proved by counting pixels.
class Section : public SectionView
{
public:
    Section()
    {
        window->SetOffScreenRendering(1);
        window->SetSize(400, 200);
        window->AddRenderer(renderer);
        renderer->SetBackground(1, 1, 1);
    }
    vtkRenderer* sectionRenderer() override { return renderer; }
    PropMap& sectionPickMap() override { return pickMap; }
    double verticalExaggeration() const override { return 2.0; }
    // Pixels of the rendered window that are not the white background.
    int drawnPixels()
    {
        // The camera is fitted to the props present at this call, so a count does not depend on
        // where the section lies in model coordinates.
        renderer->ResetCamera();
        window->Render();
        vtkNew<vtkUnsignedCharArray> pixels;
        window->GetRGBACharPixelData(0, 0, 399, 199, 0, pixels);
        int drawn = 0;
        // Component 1 is green: 255 in the white background and near 0 in a red arrow, so 128
        // tells them apart.
        for (vtkIdType i = 0; i < pixels->GetNumberOfTuples(); ++i)
            if (pixels->GetComponent(i, 1) < 128)
                ++drawn;
        return drawn;
    }
    vtkNew<vtkRenderWindow> window;
    vtkNew<vtkRenderer> renderer;
    PropMap pickMap;
};

// Ten columns and two rows of 20 m cells in two 10 m layers, every right face carrying 5 and
// every lower face of the top layer -1; shown in a 400 x 300 canvas centred on the grid at 1.5
// pixels per metre, so that the centre of column j of row 0 is at pixel (65 + 30 j, 135).
class FlowVectorDisplay : public ::testing::Test
{
protected:
    static constexpr int kColumns = 10, kRows = 2, kCells = kColumns * kRows;

    void SetUp() override
    {
        project.dis->NCOL = kColumns;
        project.dis->NROW = kRows;
        project.dis->DELR = QVector<double>(kColumns, 20.0).toList();
        project.dis->DELC = {20, 20};
        project.dis->UpdateEdgeCoordinates();
        project.dis->UpdateGridPoints();
        ZModflowData& m = *project.model;
        m.m_startDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        StressPeriod period;
        period.Length = 1.0;
        project.dis->periods << period;
        project.dis->UpdateTimeSteps();
        QDir().mkpath(m.GetModelFolder(true));
        for (int k = 0; k < 2; ++k) {
            store("MDT_IBOUND", k, 1.0);
            store("MDT_CellTop", k, 20.0 - 10.0 * k);
            store("MDT_CellBottom", k, 10.0 - 10.0 * k);
        }
        BudgetFileWriter budget;
        QVector<float> right(2 * kCells, 5.0f), lower(2 * kCells, 0.0f);
        // Only the first 20 values, the top layer, get a lower face flow; nothing leaves through
        // the model bottom.
        for (int c = 0; c < kCells; ++c)
            lower[c] = -1.0f;
        // Indices 9, 19, 29 and 39: the last column of each row in both layers.
        for (int c = kColumns - 1; c < 2 * kCells; c += kColumns)
            right[c] = 0.0f;  // no face beyond the last column
        budget.full(1, 1, "FLOW RIGHT FACE", kColumns, kRows, 2, right);
        budget.full(1, 1, "FLOW FRONT FACE", kColumns, kRows, 2, QVector<float>(2 * kCells, 0.0f));
        budget.full(1, 1, "FLOW LOWER FACE", kColumns, kRows, 2, lower);
        ASSERT_TRUE(testsupport::writeWholeFile(m.GetModelFolderPath(false) + m.results().budgetFileName, budget.bytes()));
        BudgetFileWriter heads;
        for (int k = 0; k < 2; ++k)
            heads.layerRecord(1, 1, 1.0f, "HEAD", kColumns, kRows, k + 1, QVector<float>(kCells, 15.0f));
        ASSERT_TRUE(testsupport::writeWholeFile(m.GetModelFolderPath(false) + m.results().headFileName, heads.bytes()));

        vectors = std::make_unique<ZModflowFlowVector>(project.model.get(), nullptr);
        vectors->VectorType = 0;
        vectors->VectorSize = 15.0;
        // With both thresholds at 0 no vector is left out, as the six glyphs of the first test
        // show.
        vectors->vLowerThreshold = vectors->vUpperThreshold = 0.0;
        vectors->LineWidth = 3;
        vectors->color = Qt::red;
        vectors->m_currentDateTime = project.dis->GetEndDateTime();
        vectors->layer = 0;
        // Zero-based and inclusive: from 1 to 9 in steps of 3 gives columns 1, 4 and 7.
        vectors->ColumnStart = 1;
        vectors->ColumnEnd = kColumns - 1;
        vectors->ColumnInterval = 3;
        vectors->RowStart = 0;
        vectors->RowEnd = kRows - 1;
        vectors->RowInterval = 1;
    }
    // A failed ASSERT returns from this helper only, so SetUp carries on with the failure
    // recorded.
    void store(const char* name, int layer, double value)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(project.model->m_id, "ModelData", name, layer, -1, -1,
                                                     QVector<double>(kCells, value).toList()));
    }
    // Number of line cells in the plan actor; 0 also when there is not exactly one prop or it
    // holds no poly data.
    static int planLines(VModflowFlowVector& visual)
    {
        if (visual.m_props1->GetNumberOfItems() != 1)
            return 0;
        auto* actor = vtkActor::SafeDownCast(visual.m_props1->GetItemAsObject(0));
        auto* data = actor ? vtkPolyData::SafeDownCast(actor->GetMapper()->GetInput()) : nullptr;
        return data ? int(data->GetNumberOfLines()) : 0;
    }

    GAppData appData;
    SmallGridProject project{2};
    // Declared after project so that it is destroyed first, as it is built on the project's model.
    std::unique_ptr<ZModflowFlowVector> vectors;
};

TEST_F(FlowVectorDisplay, PlanDrawsTheRegionsStridesAndThePickedGlyphNamesItsCell)
{
    VModflowFlowVector visual(nullptr, vectors.get(), &vectors->model()->grid(), vectors->model());
    EXPECT_FALSE(visual.BuildActors()) << "no vectors yet";
    ASSERT_TRUE(visual.Update(true));
    ASSERT_EQ(vectors->FlowVectors.size(), kCells);
    // Columns 1, 4 and 7 of both rows, in list order.
    EXPECT_EQ(visual.drawnVectors(), (QList<int>{1, 4, 7, 11, 14, 17}));
    // Three line cells make one glyph, so glyph n owns line cells 3n to 3n + 2, and 0 to 17 are
    // valid here.
    EXPECT_EQ(planLines(visual), 3 * 6);

    const QString text = visual.popupText(7);  // line cell 7: the third glyph, column 7 of row 0
    EXPECT_TRUE(text.startsWith("Volumetric Flow Rate [L^3/T] = ")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("Cell [Layer, Row, Col]: [1, 1, 8]")) << text.toStdString();
    EXPECT_TRUE(text.contains("RightFace = 5\n")) << text.toStdString();
    EXPECT_TRUE(visual.popupText(3 * 6).isEmpty()) << "beyond the drawn glyphs";

    // Thresholds: column 9 (2.5) falls below a lower threshold of 3 once it is on the stride.
    vectors->ColumnInterval = 1;
    // Column 9 has 5 on its left face and 0 on its right, hence 2.5; columns 1 to 8 have 5 on both
    // sides and stay.
    vectors->vLowerThreshold = 3.0;
    vectors->vUpperThreshold = 10.0;
    ASSERT_TRUE(visual.Update(false));
    EXPECT_FALSE(visual.drawnVectors().contains(9));
    EXPECT_TRUE(visual.drawnVectors().contains(8));
    EXPECT_EQ(visual.drawnVectors().size(), 2 * 8);  // columns 1..8 of both rows

    // Popups off: the actor is not pickable.
    vectors->ShowPopupText = false;
    ASSERT_TRUE(visual.Update(false));
    auto* actor = vtkActor::SafeDownCast(visual.m_props1->GetItemAsObject(0));
    ASSERT_NE(actor, nullptr);
    EXPECT_FALSE(actor->GetPickable());
}

TEST_F(FlowVectorDisplay, ArrowsShowOnTheMapAndInASection)
{
    auto* canvas = new XCanvas3D(appData.mapView());
    canvas->resize(400, 300);
    canvas->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas));
    // The view centre is the grid centre (100, 20) and 100 m is half the view height: 300 pixels /
    // 200 m = 1.5 pixels per metre.
    canvas->SetCameraView(100, 20, 100);
    appData.mapView().updateViewScaleFactors();

    VModflowFlowVector visual(nullptr, vectors.get(), &vectors->model()->grid(), vectors->model(), &appData.mapView());
    ASSERT_TRUE(visual.Update(true));
    visual.Show(false);
    canvas->render();
    QApplication::processEvents();
    const QImage image = canvas->grab().toImage();
    // Looks for red within three pixels above and below the point; coordinates are scaled to the
    // image, which can be larger than 400 x 300 on a high-density screen.
    auto redNear = [&](int x, int y) {
        for (int dy = -3; dy <= 3; ++dy) {
            const QColor c(image.pixel(x * image.width() / 400, (y + dy) * image.height() / 300));
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90)
                return true;
        }
        return false;
    };
    for (int column : {1, 4, 7})
        EXPECT_TRUE(redNear(65 + 30 * column, 135)) << "arrow of column " << column;
    for (int column : {2, 5})
        EXPECT_FALSE(redNear(65 + 30 * column, 135)) << "no arrow in column " << column;
    // The visual outlives the canvas, so it is hidden before the canvas goes.
    visual.Hide(false);
    delete canvas;

    Section section;
    // An empty section gives 0, so the pixels counted below can only come from arrows.
    EXPECT_EQ(section.drawnPixels(), 0);
    ASSERT_TRUE(visual.UpdateSectionView(0, section));
    EXPECT_EQ(visual.rowSectionActors()->GetNumberOfItems(), 1);
    EXPECT_GT(section.drawnPixels(), 50) << "arrows in the row section";
    ASSERT_TRUE(visual.UpdateSectionView2(4, section));
    // The row actor stays in the renderer when the column actor joins it, hence 2.
    EXPECT_EQ(section.renderer->GetViewProps()->GetNumberOfItems(), 2);
    EXPECT_FALSE(visual.UpdateSectionView2(kColumns + 3, section)) << "no such column";
}

}  // namespace
