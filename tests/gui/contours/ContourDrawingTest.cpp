/*
 * Checks contour drawing in three stages, from pure geometry up to pixels on screen. The first
 * tests feed small synthetic planes to the static band builder and compare the band indexes stored
 * on the resulting cells, then check label text and which levels get traced. The last group loads
 * a stored model, gives its head contour a set of levels and a tree item, and lets Update fill the
 * visual's prop collections. The helpers then read line points straight from those collections, or
 * draw the actors in a shown OpenGL widget and sample pixels at cell centres. Update must
 * therefore come before the geometry helpers, and draw before pixelAt, which relies on the camera
 * that draw sets.
 */
#include "gui/contours/VModflowContour.h"
#include "gui/tree/XItem.h"
#include "gui/contours/XModflowContourItem.h"
#include "core/contours/ZModflowContour.h"
#include "core/contours/HeadFileContour.h"
#include "core/contours/ListContour.h"
#include "core/results/ResultFixtureModel.h"

#include <QDir>
#include <QTest>
#include <QTreeWidget>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCellData.h>
#include <vtkDataArray.h>
#include <vtkFloatArray.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkMapper.h>
#include <vtkPlaneSource.h>
#include <vtkPointData.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <algorithm>
#include <cmath>

namespace {

// Looks at the first prop alone and gives null for a null or empty collection, or when that prop
// is not an actor. The pointer is borrowed from the mapper, so the caller must not delete it or
// keep it past a rebuild.
vtkPolyData* collectionData(vtkPropCollection* props)
{
    if (!props || props->GetNumberOfItems() == 0)
        return nullptr;
    // GetNextProp walks a cursor kept inside the collection, so it has to be rewound before each
    // read.
    props->InitTraversal();
    auto* actor = vtkActor::SafeDownCast(props->GetNextProp());
    return actor ? vtkPolyData::SafeDownCast(actor->GetMapper()->GetInput()) : nullptr;
}

// Cell scalars (band indexes) of a band polydata, each once, and the value range its points cover.
QList<int> bandIndexes(vtkPolyData* bands)
{
    QList<int> result;
    vtkDataArray* scalars = bands->GetCellData()->GetScalars();
    // A polydata without cell scalars gives an empty list instead of a crash.
    for (vtkIdType k = 0; scalars && k < scalars->GetNumberOfTuples(); ++k) {
        const int index = int(scalars->GetTuple1(k));
        if (!result.contains(index))
            result.append(index);
    }
    std::sort(result.begin(), result.end());
    return result;
}

// A plane of 2 x 2 quads whose node values run from `low` at x = 0 to `high` at x = 2.
vtkSmartPointer<vtkPolyData> ramp(double low, double high)
{
    // Resolution 2 x 2 gives nine points in three columns. For ramp(5, 25) the nodes at x = 0, 1
    // and 2 hold 5, 15 and 25.
    auto plane = vtkSmartPointer<vtkPlaneSource>::New();
    plane->SetOrigin(0, 0, 0);
    plane->SetPoint1(2, 0, 0);
    plane->SetPoint2(0, 2, 0);
    plane->SetResolution(2, 2);
    plane->Update();
    auto data = vtkSmartPointer<vtkPolyData>::New();
    // The deep copy separates the data from the plane source, which goes away when the function
    // returns.
    data->DeepCopy(plane->GetOutput());
    auto values = vtkSmartPointer<vtkFloatArray>::New();
    for (vtkIdType k = 0; k < data->GetNumberOfPoints(); ++k)
        values->InsertNextValue(float(low + (high - low) * data->GetPoint(k)[0] / 2));
    data->GetPointData()->SetScalars(values);
    return data;
}

TEST(ContourBands, OpenEndedLevelsGiveThreeBands)
{
    // Four levels bound three bands, and a band's index is the position of its lower level. The
    // node values 5, 15 and 25 put one node column in each, with the huge outer levels acting as
    // open ends.
    const auto bands = VModflowContour::BuildColorBands(ramp(5, 25), {-1e20, 10, 20, 1e20}, {true, true, true, true});
    EXPECT_EQ(bandIndexes(bands), QList<int>({0, 1, 2}));
}

TEST(ContourBands, ValuesOutsideClosedLevelsStayUnfilled)
{
    // The nodes hold 5, 20 and 35, so both outer quad columns straddle a limit and must be cut at
    // 10 and at 30 rather than kept or dropped whole.
    const auto bands = VModflowContour::BuildColorBands(ramp(5, 35), {10, 20, 30}, {true, true, true});
    EXPECT_EQ(bandIndexes(bands), QList<int>({0, 1}));
    // The filled area spans the values from 10 to 30.
    double lo = 1e300, hi = -1e300;
    vtkDataArray* values = bands->GetPointData()->GetScalars();
    // Points are reached through the cells, so a point that no cell uses cannot widen the measured
    // range.
    for (vtkIdType c = 0; c < bands->GetNumberOfCells(); ++c) {
        vtkIdType count = 0;
        const vtkIdType* ids = nullptr;
        bands->GetCellPoints(c, count, ids);
        for (vtkIdType k = 0; k < count; ++k) {
            lo = std::min(lo, values->GetTuple1(ids[k]));
            hi = std::max(hi, values->GetTuple1(ids[k]));
        }
    }
    EXPECT_NEAR(lo, 10, 1e-3);
    EXPECT_NEAR(hi, 30, 1e-3);
}

TEST(ContourBands, UnsetFlagLeavesAHoleAndMissingFlagsCountAsSet)
{
    // Flag k rules the band between level k and level k + 1, so the second flag removes band 1.
    // The fourth flag belongs to the top level, which has no band above it.
    auto bands = VModflowContour::BuildColorBands(ramp(-5, 35), {0, 10, 20, 30}, {true, false, true, false});
    EXPECT_EQ(bandIndexes(bands), QList<int>({0, 2}));
    bands = VModflowContour::BuildColorBands(ramp(-5, 35), {0, 10, 20, 30}, {true});
    EXPECT_EQ(bandIndexes(bands), QList<int>({0, 1, 2}));
    // A single level encloses no interval, so there is nothing to fill even though its flag is
    // set.
    EXPECT_EQ(VModflowContour::BuildColorBands(ramp(0, 1), {5}, {true})->GetNumberOfCells(), 0);
}

TEST(ContourLabels, NumberFormats)
{
    // With 2 as the second argument the third counts significant digits, so 12.3456 becomes 12.35
    // and tiny values turn to exponent form. With 0 it counts decimals, and trailing zeros are
    // kept.
    EXPECT_EQ(VModflowContour::LabelText(12.3456, 2, 4), "12.35");
    EXPECT_EQ(VModflowContour::LabelText(0.000012, 2, 4), "1.2E-05");
    EXPECT_EQ(VModflowContour::LabelText(12.3456, 0, 4), "12.3456");
    EXPECT_EQ(VModflowContour::LabelText(2, 0, 4), "2.0000");
}

class ContourLevelsTest : public ResultFixtureModel
{
};

TEST_F(ContourLevelsTest, TracedLevelsFollowTheFlagsAndTheShownBands)
{
    ASSERT_TRUE(importFixture("fhb"));
    ListContour contour(model.get());
    for (double level : {0.0, 10.0, 20.0, 30.0})
        contour.m_Classification.ValueColorMap.insert(level, Qt::red);
    contour.m_Classification.PlotFlags = {true, false, true, false};
    contour.ContourColorFill = true;
    contour.m_contourLabelFontSize = 2;
    contour.m_contourLabelFontSizeFactor = 3;
    VModflowContour visual(nullptr, &contour);
    QList<double> traced;
    for (const ContourLevel& level : visual.TracedLevels()) {
        traced.append(level.value);
        // The label height is the font size times its factor, here 2 x 3.
        EXPECT_DOUBLE_EQ(level.labelHeight, 6);
    }
    // With fill on, the top level 30 is traced although its own flag is off, while the equally
    // unflagged 10 is left out. With fill off, the flags alone decide and 30 drops out as well.
    EXPECT_EQ(traced, QList<double>({0, 20, 30}));
    contour.ContourColorFill = false;
    traced.clear();
    for (const ContourLevel& level : visual.TracedLevels())
        traced.append(level.value);
    EXPECT_EQ(traced, QList<double>({0, 20}));
    contour.m_Classification.PlotFlags = {true};  // shorter than the levels: the rest are shown
    EXPECT_EQ(visual.TracedLevels().size(), 4);
}

// swtex4's heads of layer 1 at the end of the first step (15 columns, 20 rows of 2000 m cells,
// HNOFLO 0) drawn with levels every 10 in a real map view.
class SwtexDrawingTest : public ResultFixtureModel
{
    // Its items stand in no object tree: they have none of the shell's parts.
    XItem::BareItemsForTests bareItems;
protected:
    void SetUp() override
    {
        ASSERT_TRUE(importFixture("swtex4"));
        ASSERT_TRUE(place("swtex4.hed", model->results().headFileName));
        model->runSettings().HNOFLOW = 0;
        contour = std::make_unique<HeadFileContour>(model.get());
        ClassificationParameters& classes = contour->m_Classification;
        // The two outer levels leave the lowest and highest bands open. Between them lie 90 to 150
        // in steps of 10, so nine levels bound eight bands.
        classes.ValueColorMap.insert(-1e20, QColor(40, 40, 40));
        for (int i = 0; i <= 6; ++i)
            classes.ValueColorMap.insert(90 + 10 * i, QColor::fromHsv(40 * i, 200, 230));
        classes.ValueColorMap.insert(1e20, QColor(250, 250, 250));
        classes.PlotFlags = QVector<bool>(classes.ValueColorMap.size(), true).toList();
        contour->ContourColorFill = true;
        contour->m_contourLabelVisible = false;
        tree = std::make_unique<QTreeWidget>();
        // The tree widget owns the item, which is why the fixture holds it as a plain pointer and
        // never deletes it.
        item = new XModflowContourItem(tree.get(), "heads");
        visual = std::make_unique<VModflowContour>(item, contour.get());

        canvas = std::make_unique<QVTKOpenGLNativeWidget>();
        window = vtkSmartPointer<vtkGenericOpenGLRenderWindow>::New();
        canvas->setRenderWindow(window);
        canvas->resize(360, 440);
        renderer = vtkSmartPointer<vtkRenderer>::New();
        renderer->SetBackground(1, 1, 1);
        // Parallel projection gives one fixed scale over the whole view, independent of the
        // camera's distance.
        renderer->GetActiveCamera()->ParallelProjectionOn();
        window->AddRenderer(renderer);
        canvas->show();
        // The widget gets its OpenGL context when it is first shown, so rendering has to wait
        // until the window is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas.get()));
    }
    void TearDown() override
    {
        // The visual was built on the item and the contour, so it goes before both. The base class
        // is torn down last because the contour was made from its model.
        visual.reset();
        tree.reset();
        contour.reset();
        canvas.reset();
        ResultFixtureModel::TearDown();
    }

    QImage draw()
    {
        // The renderer keeps its props between calls, so actors of an earlier pass would otherwise
        // be drawn along with the new ones.
        renderer->RemoveAllViewProps();
        for (vtkPropCollection* props : {visual->m_props1, visual->m_props4})
            visual->AddActors(props, renderer, window, false);
        const double* b = visual->bounds;
        vtkCamera* camera = renderer->GetActiveCamera();
        const double cx = (b[0] + b[1]) / 2, cy = (b[2] + b[3]) / 2;
        camera->SetFocalPoint(cx, cy, 0);
        camera->SetPosition(cx, cy, 1e6);
        camera->SetViewUp(0, 1, 0);
        // The parallel scale is half the view height in world units. The view thus spans 44000 m
        // over 440 pixels, which leaves a margin around the 40000 m of rows and makes a 2000 m
        // cell about 20 pixels wide at a pixel ratio of 1.
        camera->SetParallelScale(22000);
        // The camera stands 1e6 above the plane, so the clipping range must be fitted to the
        // actors or they could be cut away.
        renderer->ResetCameraClippingRange();
        window->Render();
        QCoreApplication::processEvents();
        return canvas->grabFramebuffer();
    }

    // Column and row count from zero. The renderer must still have the camera and size used for
    // the image, or the sampled pixel belongs to another place.
    QColor pixelAt(const QImage& image, int column, int row)
    {
        double x = 0, y = 0;
        EXPECT_TRUE(dis().GetCellCenterWorld(column, row, x, y));
        renderer->SetWorldPoint(x, y, 0, 1);
        renderer->WorldToDisplay();
        const double* p = renderer->GetDisplayPoint();
        // The image and the render window may differ in pixel size on a scaled display, so the
        // ratio converts from one to the other.
        const double ratio = image.width() / double(window->GetSize()[0]);
        // VTK counts display rows from the bottom and QImage from the top, hence the flipped y.
        return image.pixelColor(int(p[0] * ratio), int((window->GetSize()[1] - 1 - p[1]) * ratio));
    }

    QColor levelColour(double level) const { return contour->m_Classification.ValueColorMap.value(level); }

    static bool near(const QColor& a, const QColor& b)
    {
        // Each channel may differ by up to 3, which absorbs rounding on the way through the
        // framebuffer.
        return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
    }

    // Every point of the drawn lines lies on an edge between two neighbouring nodes, where the
    // linear interpolation of their values gives one of the traced levels.
    void expectPointsOnBracketingEdges()
    {
        vtkPolyData* lines = collectionData(visual->m_props4);
        ASSERT_NE(lines, nullptr);
        // Without a minimum count, an almost empty line set would pass the loop below unnoticed. A
        // failed ASSERT leaves this helper but not the test that called it.
        ASSERT_GT(lines->GetNumberOfPoints(), 20);
        QList<double> levels;
        for (const ContourLevel& level : visual->TracedLevels())
            levels.append(level.value);
        const int nc = contour->nncol, nr = contour->nnrow;
        // Nodes are stored row by row with nc values in each, so i runs along a row and j selects
        // the row.
        auto X = [&](int i, int j) { return contour->m_x[j * nc + i]; };
        auto Y = [&](int i, int j) { return contour->m_y[j * nc + i]; };
        auto Z = [&](int i, int j) { return contour->m_z[j * nc + i]; };
        auto onEdge = [&](double px, double py, double ax, double ay, double av, double bx, double by, double bv) {
            const double length = std::hypot(bx - ax, by - ay);
            // Projects the point onto the edge: t is 0 at the first end and 1 at the second, and
            // off is the distance from the edge's line.
            const double t = ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / (length * length);
            const double off = std::hypot(px - (ax + t * (bx - ax)), py - (ay + t * (by - ay)));
            if (t < -1e-6 || t > 1 + 1e-6 || off > 1e-3 || av > 1e25 || bv > 1e25)
                return false;
            // For end values 130.579 and 129.724 with t = 0.677, this gives 130.000, which matches
            // level 130. The level must also lie between the two end values.
            const double value = av + t * (bv - av);
            for (double level : levels)
                if (std::fabs(value - level) < 1e-3 && (std::min(av, bv) <= level + 1e-3 && level - 1e-3 <= std::max(av, bv)))
                    return true;
            return false;
        };
        // Node columns and rows are straight lines of this unrotated grid: find the cell of
        // nodes around each point by its coordinates.
        int checked = 0;
        for (vtkIdType k = 0; k < lines->GetNumberOfPoints(); ++k) {
            const double* p = lines->GetPoint(k);
            int i = 0, j = 0;
            // Stopping at nc - 2 keeps i + 1 a valid node even for points on the far border. The
            // row search does the same, with y falling as j grows.
            while (i + 2 < nc && X(i + 1, 0) <= p[0])
                ++i;
            while (j + 2 < nr && Y(0, j + 1) >= p[1])
                ++j;
            bool found = false;
            // Tries the two edges that join row j to row j + 1, then the two that run along the
            // rows. One match is enough.
            for (int di = 0; di <= 1 && !found; ++di)
                found = onEdge(p[0], p[1], X(i + di, j), Y(i + di, j), Z(i + di, j), X(i + di, j + 1), Y(i + di, j + 1),
                               Z(i + di, j + 1));
            for (int dj = 0; dj <= 1 && !found; ++dj)
                found = onEdge(p[0], p[1], X(i, j + dj), Y(i, j + dj), Z(i, j + dj), X(i + 1, j + dj), Y(i + 1, j + dj),
                               Z(i + 1, j + dj));
            EXPECT_TRUE(found) << "point " << k << " at " << p[0] << ", " << p[1];
            // Stops at the first bad point, so one broken line does not flood the log with a
            // failure per point.
            if (!found)
                return;
            ++checked;
        }
        EXPECT_EQ(checked, lines->GetNumberOfPoints());
    }

    // The level-130 line crosses the centre line of row 15 between the centres of columns 5
    // and 6 (heads 130.579 and 129.724), 0.677 of the way.
    void expectCrossingOfRow15()
    {
        vtkPolyData* lines = collectionData(visual->m_props4);
        ASSERT_NE(lines, nullptr);
        double x5 = 0, y5 = 0, x6 = 0, y6 = 0;
        // Indexes start at zero here, so column 4 and row 14 are column 5 and row 15.
        ASSERT_TRUE(dis().GetCellCenterWorld(4, 14, x5, y5));
        ASSERT_TRUE(dis().GetCellCenterWorld(5, 14, x6, y6));
        bool crossed = false;
        for (vtkIdType k = 0; k < lines->GetNumberOfPoints() && !crossed; ++k) {
            const double* p = lines->GetPoint(k);
            // The first line point on the centre line strictly between the two centres decides,
            // and the search then ends.
            if (std::fabs(p[1] - y5) < 1e-6 && p[0] > x5 && p[0] < x6) {
                EXPECT_NEAR((p[0] - x5) / (x6 - x5), 0.677, 0.002);
                crossed = true;
            }
        }
        EXPECT_TRUE(crossed);
    }

    std::unique_ptr<HeadFileContour> contour;
    std::unique_ptr<QTreeWidget> tree;
    XModflowContourItem* item = nullptr;
    std::unique_ptr<VModflowContour> visual;
    std::unique_ptr<QVTKOpenGLNativeWidget> canvas;
    vtkSmartPointer<vtkGenericOpenGLRenderWindow> window;
    vtkSmartPointer<vtkRenderer> renderer;
};

TEST_F(SwtexDrawingTest, HeadsAtNativeAndMediumResolution)
{
    for (int level : {int(ZModflowContour::Native), int(ZModflowContour::Medium)}) {
        SCOPED_TRACE(level);
        contour->m_ResolutionLevel = level;
        // Both flags are raised so that the second pass rebuilds fill and lines at its own
        // resolution instead of keeping those of the first.
        item->fillRefresh = item->lineRefresh = true;
        ASSERT_TRUE(visual->Update(false));
        // Native has one node per column. Medium splits each of the 14 gaps between 15 centres
        // into 15 steps and adds the closing node, which makes 211.
        EXPECT_EQ(contour->nncol, level == ZModflowContour::Native ? 15 : 14 * 15 + 1);
        expectCrossingOfRow15();
        expectPointsOnBracketingEdges();
        const QImage image = draw();
        // A band takes the colour of its lower level: head 130.579 shows the colour of 130, and
        // 129.724 in the next column that of 120. The corner cell stays background white, so
        // nothing is filled there.
        EXPECT_TRUE(near(pixelAt(image, 4, 14), levelColour(130))) << pixelAt(image, 4, 14).name().toStdString();
        EXPECT_TRUE(near(pixelAt(image, 5, 14), levelColour(120))) << pixelAt(image, 5, 14).name().toStdString();
        EXPECT_TRUE(near(pixelAt(image, 0, 0), Qt::white)) << pixelAt(image, 0, 0).name().toStdString();
        if (level == ZModflowContour::Medium && qEnvironmentVariableIsSet("GV_CONTOUR_PICTURE"))
            image.save(qEnvironmentVariable("GV_CONTOUR_PICTURE"));
    }
}

TEST_F(SwtexDrawingTest, RefreshFlagsDecideWhatIsRebuilt)
{
    ASSERT_TRUE(visual->Update(false));
    // The address is kept so that the next Update can be shown to reuse the same data object and
    // not merely an equal one.
    vtkPolyData* fill = collectionData(visual->m_props1);
    ASSERT_NE(fill, nullptr);
    item->fillRefresh = false;
    item->lineRefresh = false;
    // A changed colour by itself must not trigger a rebuild while both refresh flags are down.
    contour->m_Classification.ValueColorMap.replace(130, Qt::black);
    ASSERT_TRUE(visual->Update(false));
    EXPECT_EQ(collectionData(visual->m_props1), fill);
    EXPECT_EQ(visual->m_props4->GetNumberOfItems(), 1);
    // Labels on: one label actor beside the line actor.
    item->lineRefresh = true;
    contour->m_contourLabelVisible = true;
    contour->m_contourLabelFontSize = 1500;
    contour->m_contourLabelDistance = 10000;
    ASSERT_TRUE(visual->Update(false));
    EXPECT_EQ(visual->m_props5->GetNumberOfItems(), 1);
    // Hiding empties the fill and line collections but keeps the node coordinates, and a later
    // Update with the fill flag raised brings the fill back.
    visual->Hide(false);
    EXPECT_EQ(visual->m_props1->GetNumberOfItems(), 0);
    EXPECT_EQ(visual->m_props4->GetNumberOfItems(), 0);
    EXPECT_FALSE(contour->m_x.isEmpty());
    item->fillRefresh = true;
    ASSERT_TRUE(visual->Update(false));
    EXPECT_EQ(visual->m_props1->GetNumberOfItems(), 1);
}

TEST_F(SwtexDrawingTest, NothingToDrawWithoutLevels)
{
    contour->m_Classification.ValueColorMap.clear();
    // With no levels Update reports false and leaves the fill collection empty, so callers can
    // tell that nothing was drawn.
    EXPECT_FALSE(visual->Update(false));
    EXPECT_EQ(visual->m_props1->GetNumberOfItems(), 0);
}

}  // namespace
