/*
 * Checks what the grid and its cursors draw, mostly by counting points in their VTK poly data,
 * with one test that also samples pixels. The usual path is to add a small uniform model, set cell
 * states and drawing settings, call BuildActors() and read the result from m_CellClassActors or
 * builtData(). The camera must show the model first, because nothing wholly outside the view is
 * drawn. Placement tests turn, shift or drag an outline and then call ApplyGeoreferenceEdit(),
 * which carries it into the model's corners and azimuth. Section cursors work on an offscreen
 * window defined here.
 */
#include "MainWindowProject.h"
#include "gui/canvas/MapView.h"
#include "core/model/ModelTestProject.h"
#include "core/packages/base/FixtureImport.h"
#include "gui/app/GAppData.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/widgets/XSliderControl.h"
#include "support/RecordingInteraction.h"
#include "gui/model/VModflowGrid.h"
#include "gui/model/VModflowGridCursor.h"
#include "gui/view/VModflowSliceGridCursor.h"
#include "gui/view/XSDialog.h"
#include "gui/model/XModflowGridItem.h"
#include "gui/model/XModflowGridSettingTable.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowGridData.h"

#include <QDataStream>
#include <QImage>
#include <QFile>
#include <QHeaderView>
#include <QPointer>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCommand.h>
#include <vtkInteractorObserver.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkCellArray.h>
#include <vtkMapper.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>
#include <vtkPropCollection.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using G = ZModflowGridData;

// Gives null for a null prop, for a prop that is no actor and for an actor without a mapper. A
// class missing from the actor map can thus be passed in without a check.
vtkPolyData* dataOf(vtkProp* prop)
{
    auto* actor = vtkActor::SafeDownCast(prop);
    return actor && actor->GetMapper() ? vtkPolyData::SafeDownCast(actor->GetMapper()->GetInputAsDataSet()) : nullptr;
}

// Point counts of the polygons, or of the lines, of poly data.
QList<int> cellSizes(vtkPolyData* data, bool polygons)
{
    // Null data gives the same empty list as data without cells, which is how a case that expects
    // no drawing is compared.
    QList<int> sizes;
    if (!data)
        return sizes;
    vtkCellArray* cells = polygons ? data->GetPolys() : data->GetLines();
    auto ids = vtkSmartPointer<vtkIdList>::New();
    // The traversal position is kept inside the cell array, so it has to be reset before each
    // walk.
    cells->InitTraversal();
    while (cells->GetNextCell(ids))
        sizes << int(ids->GetNumberOfIds());
    return sizes;
}

class GridViewTest : public MainWindowProject
{
protected:
    void SetUp() override
    {
        MainWindowProject::SetUp();
        appData.session().coordinateSystemId = 1;
    }

    // Returns null when the model or its grid is missing. The model is also brought into view
    // here, since BuildActors() depends on what the camera shows.
    XModflowItem* addModel(int ncol, int nrow, int nlay = 1)
    {
        XModflowItem* item = withBasicPackage(models()->AddNewModel(uniformGrid(ncol, nrow, nlay, 1)));
        if (item)
            showWhole(item);
        return item;
    }

    // A new model has its basic package, so its grid is drawn at once.
    static XModflowItem* withBasicPackage(XModflowItem* item)
    {
        // The function returns a value, and gtest's ASSERT macros need a void function, so
        // failures are recorded here and null is returned.
        EXPECT_TRUE(item && item->gridItem());
        if (!item || !item->gridItem())
            return nullptr;
        EXPECT_NE(item->model()->packageSet().typedPackage(PackageKind::Basic), nullptr);
        EXPECT_TRUE(item->gridItem()->settings()) << "the grid of a new model is drawn";
        // The model and the grid item share one settings object, so a change made through
        // settingsOf() is seen by both.
        EXPECT_EQ(item->model()->gridData(), item->gridItem()->settings());
        return item;
    }

    // Takes the bounding box of the corners, which also holds for a turned grid, and sets the
    // extent to 0.6 of the longer side: 240 for 4 by 3 cells of 100 m. The scale factors are
    // updated after the camera has moved, since they describe the new view.
    void showWhole(XModflowItem* item)
    {
        const QList<ZPoint2D> c = item->model()->grid().discretization->GetModelCorners(true);
        double x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (const ZPoint2D& p : c) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        window->canvas()->SetCameraView((x0 + x1) / 2, (y0 + y1) / 2, 0.6 * std::max(x1 - x0, y1 - y0));
        appData.mapView().updateViewScaleFactors();
    }

    static VModflowGrid* gridOf(XModflowItem* item) { return item->gridItem()->grid(); }
    static G* settingsOf(XModflowItem* item) { return item->gridItem()->settings(); }
};

// Settings that leave only the drawing under test.
void onlyClass(G& s, G::GridCellClass cellClass, int option)
{
    // Grid lines and the model box are switched off first, so that what is left to draw comes from
    // the one visible class.
    s.GridDrawingOption = G::DoNotDraw;
    s.isModelBoxVisible = false;
    for (G::GridCellClass c : G::cellClassOrder())
        s.style(c).visible = c == cellClass;
    s.style(cellClass).drawingOption = option;
}

// One drawing with its cell states, its settings and the expected result. The settings function
// runs after the split factors have been reset, so it may set its own.
struct DrawingCase {
    const char* name;
    QList<double> ibound;  // 4 columns, 3 rows
    std::function<void(G&)> settings;
    QString drawing;  // a class key, or "GridLines" / "RefinementLines"
    bool polygons;
    QList<int> cells;  // point counts of the drawn cells; empty: nothing drawn
};

// Values run row by row, four to a row, which lets each case be read as a small map.
QList<double> grid4x3(std::initializer_list<double> values)
{
    return QList<double>(values);
}

TEST_F(GridViewTest, DrawingsCountedOnTheirPolyData)
{
    // onlyClass() sets the grid lines to DoNotDraw, so the option under test is assigned after it.
    // The class it made visible is hidden again to leave the lines alone.
    const auto gridLines = [](int option) {
        return [option](G& s) {
            onlyClass(s, G::ActiveCell, G::Perimeter);
            s.style(G::ActiveCell).visible = false;
            s.GridDrawingOption = option;
        };
    };
    // Filled cells merge into runs along a row: three neighbours give one polygon of 2(3 + 1) = 8
    // points, while a gap gives two of 4. Perimeters have one two-point line for each straight
    // side, so the L shape gives six. A row split in three needs two extra lines. All Cells gives
    // 5 column and 4 row lines, and a single variable-head cell has 4 sides.
    const QList<DrawingCase> cases = {
        {"L-shaped region as perimeter, one line per side", grid4x3({1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1}),
         [](G& s) { onlyClass(s, G::ActiveCell, G::Perimeter); }, "ActiveCell", false, {2, 2, 2, 2, 2, 2}},
        {"two filled cells split by a no-flow cell", grid4x3({1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         [](G& s) { onlyClass(s, G::ActiveCell, G::ColorFilled); }, "ActiveCell", true, {4, 4}},
        {"three filled neighbours", grid4x3({1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         [](G& s) { onlyClass(s, G::ActiveCell, G::ColorFilled); }, "ActiveCell", true, {8}},
        {"constant-head cells are no variable-head cells", grid4x3({-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}),
         [](G& s) { onlyClass(s, G::ActiveCell, G::Perimeter); }, "ActiveCell", false, {}},
        {"IBOUND 0 with ICBOUND 1 is an inactive concentration cell", grid4x3({0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
         [](G& s) { onlyClass(s, G::InactiveConcentrationCell, G::ColorFilled); }, "InactiveConcentrationCell", true,
         {4}},
        {"Do Not Draw still previews a row split in three", grid4x3({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
         [&](G& s) {
             gridLines(G::DoNotDraw)(s);
             s.rowRefinements = {1, 3, 1};
         },
         "RefinementLines", false, {2, 2}},
        {"All Cells: every row and column line once", grid4x3({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}),
         gridLines(G::AllCells), "GridLines", false, QVector<int>(4 + 5, 2).toList()},
        {"Variable-Head Cells Only leaves out lines between constant-head cells",
         grid4x3({-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1}), gridLines(G::VariableHeadCellsOnly), "GridLines",
         false, {2, 2, 2, 2}},
    };
    XModflowItem* item = addModel(4, 3);
    ASSERT_TRUE(item);
    ZModflowData* model = item->model();
    G& settings = *settingsOf(item);
    VModflowGrid* grid = gridOf(item);
    for (const DrawingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the cell states of the current layer directly; BuildActors() reads them from
        // here.
        model->grid().currentLayerIBOUND = c.ibound;
        model->grid().currentLayerICBOUND = QVector<double>(c.ibound.size(), 1.0).toList();
        // Clears the factors of the case with the split row, which would otherwise add refinement
        // lines to the cases after it.
        settings.ResetSplitFactors();
        c.settings(settings);
        ASSERT_TRUE(grid->BuildActors());
        vtkPolyData* data = nullptr;
        if (c.drawing == "GridLines" || c.drawing == "RefinementLines") {
            data = grid->builtData(c.drawing);
            // With the cell classes hidden, no actor may be left over from the case before.
            EXPECT_EQ(grid->m_CellClassActors.size(), 0);
        } else {
            for (G::GridCellClass k : G::cellClassOrder())
                if (G::cellClassKey(k) == c.drawing)
                    data = dataOf(grid->m_CellClassActors.value(k));
        }
        if (c.drawing == "RefinementLines") {
            EXPECT_EQ(grid->builtData("GridLines"), nullptr);
        }
        EXPECT_EQ(cellSizes(data, c.polygons), c.cells);
        if (data) {
            // Points of every drawing tested here lie at one fixed depth, whichever class or line
            // set they belong to.
            for (vtkIdType i = 0; i < data->GetNumberOfPoints(); ++i)
                ASSERT_EQ(data->GetPoint(i)[2], -20020.0);
        }
    }
}

TEST_F(GridViewTest, LargeNewGridsStartWithoutGridLines)
{
    // The limit applies to columns and rows separately, not to the number of cells: 301 by 1
    // starts without lines, while 300 by 300, with 90000 cells, has them.
    const struct {
        int ncol, nrow, option;
    } cases[] = {{301, 1, G::DoNotDraw}, {1, 301, G::DoNotDraw}, {300, 300, G::VariableHeadCellsOnly}};
    for (const auto& c : cases) {
        XModflowItem* item = withBasicPackage(models()->AddNewModel(uniformGrid(c.ncol, c.nrow, 1, 1)));
        ASSERT_TRUE(item && item->gridItem());
        EXPECT_EQ(settingsOf(item)->GridDrawingOption, c.option) << c.ncol << "x" << c.nrow;
        EXPECT_EQ(item->gridItem()->text(0), "Grid");
    }
}

// Head records in the engine's binary layout: KSTP, KPER, PERTIM, TOTIM, TEXT, NCOL, NROW, ILAY.
void writeHeads(const QString& path, int ncol, int nrow, const QList<float>& heads, float totim)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    // QDataStream writes big-endian and double precision by default; both settings are needed to
    // get four-byte little-endian floats.
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    // The same time is written as period time and total time, which agree within the first stress
    // period.
    out << qint32(1) << qint32(1) << totim << totim;
    // The label takes exactly 16 characters, padded on the left. Raw writing is used because the
    // stream operator for strings would put a length in front.
    out.writeRawData("            HEAD", 16);
    out << qint32(ncol) << qint32(nrow) << qint32(1);
    for (float h : heads)
        out << h;
}

TEST_F(GridViewTest, DryCellsComeFromTheHeadsAtTheModelTime)
{
    XModflowItem* item = addModel(3, 1);
    ZModflowData* model = item->model();
    model->runSettings().HDRY = -1e30;
    model->grid().currentLayerIBOUND = {1, 0, 1};
    onlyClass(*settingsOf(item), G::DryCell, G::ColorFilled);
    VModflowGrid* grid = gridOf(item);
    // Differs from HDRY by 5 parts in a million and is rounded to float, so the cell counts as dry
    // only if the comparison allows a tolerance.
    const float dry = float(-1e30 * (1 + 5e-6));

    // Collects messages from all three builds; the last check shows that missing heads are passed
    // over in silence.
    testsupport::RecordingInteraction recorder;
    ASSERT_TRUE(grid->BuildActors());
    EXPECT_FALSE(grid->m_CellClassActors.contains(G::DryCell)) << "no head file";

    const double end = model->grid().discretization->GetSimulationLength();
    // Cell 0 is variable-head and dry, cell 1 is dry but no-flow, and cell 2 has a head of 5. One
    // polygon of four points must result.
    writeHeads(model->GetModelFolderPath(true) + "modflow.head", 3, 1, {dry, dry, 5.0f}, float(end));
    // Moves the model time to the end of the simulation, which is the time of the record just
    // written.
    model->m_currentDateTime = model->grid().discretization->GetEndDateTime();
    ASSERT_TRUE(grid->BuildActors());
    EXPECT_EQ(cellSizes(dataOf(grid->m_CellClassActors.value(G::DryCell)), true), QList<int>({4}))
        << "dry in the variable-head cell only";

    model->m_currentDateTime = model->grid().discretization->GetEndDateTime().addYears(5);
    ASSERT_TRUE(grid->BuildActors());
    EXPECT_FALSE(grid->m_CellClassActors.contains(G::DryCell)) << "a time outside the simulation";
    EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join("|").toStdString();
}

TEST_F(GridViewTest, SettingTableSectionsAndDirectOpacity)
{
    XModflowItem* item = addModel(3, 2);
    XModflowGridItem* gridItem = item->gridItem();
    window->tocDock()->objectList()->setCurrentItem(gridItem);
    gridItem->showSettings();
    XModflowGridSettingTable* table = gridItem->gridSettingTable();
    ASSERT_TRUE(table);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table));
    // Clicks the middle of the cell as it is laid out now, so hidden rows above it are taken into
    // account.
    auto click = [&](int row) {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(row, 0)).center());
    };
    // Collects the rows that are not hidden, whether or not they are scrolled into view.
    auto shownRows = [&] {
        QList<int> rows;
        for (int row = 0; row < table->rowCount(); ++row)
            if (!table->isRowHidden(row))
                rows << row;
        return rows;
    };
    // Three closed sections of five rows each leave 54 - 15 = 39 rows.
    ASSERT_EQ(shownRows().size(), 54 - 3 * 5);  // the concentration sections start closed
    // Row 24 is the heading of the dry cells. Its five property rows 25 to 29 close, while row 30
    // outside the section stays.
    click(24);
    for (int row = 25; row <= 29; ++row)
        EXPECT_TRUE(table->isRowHidden(row)) << row;
    EXPECT_FALSE(table->isRowHidden(24));
    EXPECT_FALSE(table->isRowHidden(30));
    EXPECT_FALSE(settingsOf(item)->style(G::DryCell).expanded);
    const QList<int> afterClosing = shownRows();
    click(31);
    EXPECT_EQ(shownRows(), afterClosing) << "a property row opens nothing";

    QHeaderView* header = table->horizontalHeader();
    // The first click on the header closes every section down to its heading; the second opens all
    // of them, including those that started closed.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(0) + 20, header->height() / 2));
    EXPECT_EQ(shownRows(), XModflowGridSettingTable::sectionRows());
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(0) + 20, header->height() / 2));
    EXPECT_EQ(shownRows().size(), 54);

    // Opacity 100 on the drawn no-flow class: its actor, not a rebuild.
    vtkProp* before = gridOf(item)->m_CellClassActors.value(G::InactiveCell);
    // Makes the second cell no-flow and redraws, so that the class has an actor for the opacity
    // test.
    item->model()->grid().currentLayerIBOUND = {1, 0, 1, 1, 1, 1};
    gridItem->updateObject(false);
    vtkProp* drawn = gridOf(item)->m_CellClassActors.value(G::InactiveCell);
    ASSERT_NE(drawn, nullptr);
    EXPECT_NE(drawn, before);
    auto* slider = qobject_cast<XSliderControl*>(table->cellWidget(20, 1));
    ASSERT_TRUE(slider);
    // Setting the value in code is no drag, so the release is sent by hand.
    slider->setValue(100);
    slider->sliderReleased();
    // The same pointer means that the existing actor was altered and the drawing was not built
    // again.
    EXPECT_EQ(gridOf(item)->m_CellClassActors.value(G::InactiveCell), drawn);
    // The setting stores 100 but the actor is held at 0.99, so VTK still treats it as translucent.
    EXPECT_DOUBLE_EQ(vtkActor::SafeDownCast(drawn)->GetProperty()->GetOpacity(), 0.99);
    EXPECT_EQ(settingsOf(item)->style(G::InactiveCell).opacity, 100.0);
}

TEST_F(GridViewTest, StoredGridComesBackUnderTheNameItWasMadeWith)
{
    XModflowItem* item = addModel(301, 1);
    ASSERT_TRUE(item->gridItem());
    EXPECT_EQ(item->gridItem()->text(0), "Grid");
    // A grid of 301 columns starts as DoNotDraw, so finding AllCells after loading proves a stored
    // value and not a default.
    settingsOf(item)->GridDrawingOption = G::AllCells;
    settingsOf(item)->style(G::FixedHeadCell).color = QColor(1, 2, 3);
    reopen();
    ASSERT_EQ(models()->GetModelItems().size(), 1);
    // The model item is fetched anew after reopening instead of going on with the earlier pointer.
    XModflowItem* loaded = models()->GetModelItems().first();
    ASSERT_TRUE(loaded->gridItem());
    EXPECT_EQ(loaded->gridItem()->text(0), "Grid") << "as a new model names it";
    EXPECT_EQ(settingsOf(loaded)->GridDrawingOption, int(G::AllCells));
    EXPECT_EQ(settingsOf(loaded)->style(G::FixedHeadCell).color, QColor(1, 2, 3));
    EXPECT_EQ(loaded->model()->gridData(), settingsOf(loaded));
}

TEST_F(GridViewTest, TheGridItemDeletesWhatItOwnsOnce)
{
    XModflowItem* item = addModel(3, 2);
    ZModflowData* model = item->model();
    // A QPointer turns null when its object is destroyed, which makes the deletion of the table
    // visible without touching it.
    QPointer<QObject> table = item->gridItem()->gridSettingTable();
    ASSERT_TRUE(table);
    // Deleting the grid item must also clear the pointers that the model and the model item hold
    // to it or its settings.
    delete item->gridItem();
    EXPECT_EQ(model->gridData(), nullptr);
    EXPECT_EQ(item->gridItem(), nullptr);
    EXPECT_TRUE(table.isNull());

    XModflowItem* second = addModel(3, 2);
    QPointer<QObject> secondTable = second->gridItem()->gridSettingTable();
    delete second;  // the model goes before its folders' items
    EXPECT_TRUE(secondTable.isNull());
}

TEST_F(GridViewTest, CursorIsOneCellOrTwoStripsInGridEditing)
{
    XModflowItem* item = addModel(4, 3);
    ZModflowData* model = item->model();
    VModflowGridCursor* cursor = item->gridItem()->cursor();
    ASSERT_TRUE(cursor->DrawCursor(1, 2));
    ASSERT_EQ(cursor->m_props2->GetNumberOfItems(), 1);
    vtkPolyData* cell = dataOf(vtkProp::SafeDownCast(cursor->m_props2->GetItemAsObject(0)));
    EXPECT_EQ(cellSizes(cell, true), QList<int>({4}));
    // The depth follows the model's display order, 20 units for each step.
    EXPECT_EQ(cell->GetPoint(0)[2], -20.0 * (model->getDisplayOrder() - 100));

    // Having the grid settings as the edited data is what makes the cursor draw a row strip and a
    // column strip in place of one cell.
    model->packageSet().editingData = settingsOf(item);
    ASSERT_TRUE(cursor->DrawCursor(1, 2));
    ASSERT_EQ(cursor->m_props2->GetNumberOfItems(), 1);
    vtkPolyData* strips = dataOf(vtkProp::SafeDownCast(cursor->m_props2->GetItemAsObject(0)));
    EXPECT_EQ(cellSizes(strips, true), QList<int>({4, 4}));
    double bounds[6];
    strips->GetBounds(bounds);
    EXPECT_DOUBLE_EQ(bounds[1] - bounds[0], 400.0);  // the row strip spans the grid
    EXPECT_DOUBLE_EQ(bounds[3] - bounds[2], 300.0);  // the column strip too
    // Taken back so that no edit appears to be open when the window is torn down.
    model->packageSet().editingData = nullptr;
}

TEST_F(GridViewTest, ImportedModelDrawsItsCellClassesPerLayer)
{
    QTemporaryDir folder;
    const QString copy = folder.filePath("l1a2k");
    ASSERT_TRUE(testsupport::copyFixtureFolder("mf2005/l1a2k", copy));
    // Declared outside the block so that the model outlives the recorder, which is meant for the
    // import notes alone.
    std::unique_ptr<ZModflowData> model;
    {
        testsupport::RecordingInteraction importNotes;  // the file's unit notes
        model = importFixtureModel(nameFileIn(copy), "l1a2k_1", dir.path());
    }
    ASSERT_TRUE(model);
    // Built by hand without a model item. Locals are destroyed in reverse order, so the grid goes
    // before its settings and the settings before the model they point to.
    G settings(model.get());
    VModflowGrid grid(nullptr, &settings, {model.get(), &model->grid(), &model->packageSet(), &model->results()},
                      &appData.mapView());
    showAtProgramSize();
    const QList<ZPoint2D> c = model->grid().discretization->GetModelCorners(true);
    ASSERT_EQ(c.size(), 4);
    window->canvas()->SetCameraView((model->m_x1 + model->m_x2) / 2, (model->m_y1 + model->m_y2) / 2,
                                    0.6 * std::max(model->m_x2 - model->m_x1, model->m_y2 - model->m_y1));
    appData.mapView().updateViewScaleFactors();

    model->grid().currentLayer = 0;
    // The cell states belong to one layer and must be loaded again after currentLayer changes.
    model->LoadCurrentLayerIBOUND();
    ASSERT_TRUE(grid.BuildActors());
    // Five runs of 12 points, and 12 = 2(5 + 1), so the no-flow lake is five rows of five cells.
    EXPECT_EQ(cellSizes(dataOf(grid.m_CellClassActors.value(G::InactiveCell)), true), QVector<int>(5, 12).toList());
    EXPECT_EQ(cellSizes(dataOf(grid.m_CellClassActors.value(G::FixedHeadCell)), true).size(), 32);
    // Eight sides in all: four on the outside of the active cells and four around the lake.
    EXPECT_EQ(cellSizes(dataOf(grid.m_CellClassActors.value(G::ActiveCell)), false).size(), 8);

    // On the map: the no-flow grey and the constant-head blue are there to be seen.
    grid.AddToMainRenderer(true);
    const QImage picture = window->canvas()->grab().toImage();
    double centre[3];
    vtkInteractorObserver::ComputeWorldToDisplay(window->canvas()->m_renderer, (model->m_x1 + model->m_x2) / 2,
                                                 (model->m_y1 + model->m_y2) / 2, -20020, centre);
    // The picture may have more pixels than the render window has units, so display positions are
    // scaled by the ratio of the heights.
    const double ratio = picture.height() / double(window->canvas()->m_interactor->GetSize()[1]);
    // VTK counts display rows from the bottom and QImage from the top, hence the flip of y.
    const QColor lake = picture.pixelColor(int(centre[0] * ratio), picture.height() - 1 - int(centre[1] * ratio));
    // A pixel in the corner of the picture, outside the grid, serves as the background colour.
    const QColor ground = picture.pixelColor(2, 2);
    EXPECT_LT(lake.lightness(), ground.lightness() - 20) << "the no-flow lake is shaded";
    EXPECT_LT(lake.saturation(), ground.saturation()) << "in grey";
    int blue = 0;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2) {
            const QColor p = picture.pixelColor(x, y);
            // Adds 1 for a pixel whose blue exceeds both red and green by more than 40. Every
            // second pixel is sampled in both directions.
            blue += p.blue() > p.red() + 40 && p.blue() > p.green() + 40;
        }
    EXPECT_GT(blue, 50) << "the constant-head border";
    // Optional: the picture is saved to the path in this variable for viewing, with no effect on
    // the result.
    const QString pictureFile = qEnvironmentVariable("GV_GRID_PICTURE");
    if (!pictureFile.isEmpty())
        picture.save(pictureFile);
    grid.Hide(true);

    model->grid().currentLayer = 1;
    model->LoadCurrentLayerIBOUND();
    ASSERT_TRUE(grid.BuildActors());
    // The second layer has a smaller lake of three rows with three cells each, and 2(3 + 1) = 8
    // points.
    EXPECT_EQ(cellSizes(dataOf(grid.m_CellClassActors.value(G::InactiveCell)), true), QVector<int>(3, 8).toList());

    // Wholly outside the view nothing is drawn, not even the box.
    window->canvas()->SetCameraView(model->m_x2 + 1e6, model->m_y2 + 1e6, 10);
    ASSERT_TRUE(grid.BuildActors());
    EXPECT_EQ(grid.m_props1->GetNumberOfItems(), 0);
}

TEST_F(GridViewTest, RotationKeepsTheOriginAndAzimuthIsClockwiseFromNorth)
{
    XModflowItem* item = addModel(4, 2);
    ZModflowData* model = item->model();
    VModflowGrid* grid = gridOf(item);
    const QList<ZPoint2D> before = model->grid().discretization->GetModelCorners(true);
    // Turns the outline counterclockwise about corner 3, the lower left one. Corner 2, which was
    // 400 m to the east, ends up 400 m to the north.
    grid->DrawRotatedOutline(before[3], 90);
    const QList<ZPoint2D> turned = grid->georeferenceCorners();
    EXPECT_EQ(turned[3], before[3]);
    EXPECT_NEAR(turned[2].x, before[3].x, 1e-9);
    EXPECT_NEAR(turned[2].y, before[3].y + 400, 1e-9) << "corner 2 due north of corner 3";

    // The azimuth is 90 less the turn: 45 gives 45, and -90 gives 180.
    const struct {
        double degrees;
        double azimuth;
    } cases[] = {{0, 90}, {90, 0}, {-90, 180}, {45, 45}};
    for (const auto& c : cases) {
        // Read again for each case, because every applied edit has replaced the model's corners.
        const QList<ZPoint2D> start = model->grid().discretization->GetModelCorners(true);
        grid->DrawRotatedOutline(start[3], c.degrees);
        grid->ApplyGeoreferenceEdit();
        EXPECT_EQ(model->GeoreferencingMethod, 1);
        EXPECT_NEAR(model->ActualGridAzimuth, c.azimuth, 1e-9) << c.degrees;
        // Turns back by the same angle, so the next case starts from an azimuth of 90 again.
        grid->DrawRotatedOutline(model->grid().discretization->GetModelCorners(true)[3], -c.degrees);
        grid->ApplyGeoreferenceEdit();
        EXPECT_NEAR(model->ActualGridAzimuth, 90, 1e-9);
    }
}

TEST_F(GridViewTest, MarkersTakeTheCurrentPlacementAndKeepTheirPixelSize)
{
    XModflowItem* item = addModel(4, 2);
    ZModflowData* model = item->model();
    ASSERT_EQ(model->GeoreferencingMethod, 0);
    const QList<ZPoint2D> placed = model->grid().discretization->GetModelCorners(true);
    // With method 0 these corners do not place the grid. Starting the edit switches to method 1,
    // where they do, so they have to be replaced by the current placement or the grid would jump
    // to a 10 m square.
    model->Corners = {ZPoint2D(-5, 5), ZPoint2D(5, 5), ZPoint2D(5, -5), ZPoint2D(-5, -5)};  // stale
    item->SetGeoreferenceEditing(true);
    EXPECT_EQ(model->GeoreferencingMethod, 1);
    EXPECT_EQ(model->Corners, placed);
    EXPECT_EQ(model->grid().discretization->GetModelCorners(true), placed);

    VModflowGrid* grid = gridOf(item);
    auto markerWidthInPixels = [&] {
        vtkPolyData* markers = grid->builtData("CornerMarkers");
        EXPECT_TRUE(markers);
        if (!markers)
            return 0.0;
        double bounds[6];
        markers->GetCell(0)->GetBounds(bounds);
        // The parallel scale is half the height of the view in world units, so twice the scale
        // over the height in pixels gives the size of one pixel.
        const double pixel = 2 * window->canvas()->m_camera->GetParallelScale() /
                             window->canvas()->m_interactor->GetSize()[1];
        return (bounds[1] - bounds[0]) / pixel;
    };
    EXPECT_NEAR(markerWidthInPixels(), 20.0, 0.5);
    // Zooming in by a factor of three means that the markers must shrink to a third in world units
    // to stay 20 pixels wide.
    window->canvas()->SetCameraView(200, 100, window->canvas()->m_camera->GetParallelScale() / 3);
    window->canvas()->UpdateView();
    EXPECT_NEAR(markerWidthInPixels(), 20.0, 0.5);

    // A corner marker dragged, then released: the corners go into the model.
    double to[3] = {placed[1].x + 30, placed[1].y + 40, 0};
    // Moves corner 1 by 30 and 40 m. Valid corner indices are 0 to 3, so the call with 4 is
    // refused.
    ASSERT_TRUE(grid->PickPoint(1, to, false, 0));
    EXPECT_FALSE(grid->PickPoint(4, to, false, 0));
    grid->ApplyGeoreferenceEdit();
    EXPECT_EQ(model->Corners[1], ZPoint2D(to[0], to[1]));
    // The other corners stay where they were: dragging a marker does not move the whole grid.
    EXPECT_EQ(model->Corners[3], placed[3]);

    item->SetGeoreferenceEditing(false);
    EXPECT_EQ(grid->markerProps()->GetNumberOfItems(), 0);
    EXPECT_EQ(grid->outlineProps()->GetNumberOfItems(), 0);
}

TEST_F(GridViewTest, FailedConversionKeepsThePlacement)
{
    XModflowItem* item = addModel(2, 2);
    ZModflowData* model = item->model();
    VModflowGrid* grid = gridOf(item);
    // In geographic mode the dragged corners have to be converted before they can be stored.
    appData.session().coordinateSystemId = 0;  // corners are longitude and latitude from here on
    const QList<ZPoint2D> corners = model->Corners;
    const double azimuth = model->ActualGridAzimuth;
    // A coordinate that is not a number cannot be converted, which makes the edit fail as a whole.
    double beyond[3] = {std::nan(""), 0, 0};
    // A shift by nothing puts up an outline at the present place, so that there is a corner to
    // drag.
    grid->DrawShiftedOutline(true, ZPoint2D(0, 0));
    ASSERT_TRUE(grid->PickPoint(0, beyond, false, 0));
    grid->ApplyGeoreferenceEdit();
    // Method, corners and azimuth must all be unchanged; a partial write would leave the model
    // with a mixed placement.
    EXPECT_EQ(model->GeoreferencingMethod, 0);
    EXPECT_EQ(model->Corners, corners);
    EXPECT_EQ(model->ActualGridAzimuth, azimuth);
    appData.session().coordinateSystemId = 1;
}

TEST_F(GridViewTest, ShiftDragOfTheGridCursorInGridEditMovesTheGrid)
{
    XModflowItem* item = addModel(4, 3);
    ZModflowData* model = item->model();
    VModflowGrid* grid = gridOf(item);
    const QList<ZPoint2D> before = model->grid().discretization->GetModelCorners(true);
    // The edited data and interaction mode 2 together put the window into the state of a grid edit
    // without going through the menu. Both are reset at the end.
    model->packageSet().editingData = settingsOf(item);
    appData.mapView().interactionMode = 2;
    model->grid().currentColumn = 0;
    model->grid().currentRow = 1;
    ASSERT_TRUE(item->gridItem()->cursor()->UpdateCursor());

    XCanvas3D* canvas = window->canvas();
    vtkRenderWindowInteractor* interactor = canvas->m_interactor;
    // Feeds events straight to the VTK interactor in whole pixels; the fourth argument of
    // SetEventInformation is the Shift key.
    auto send = [&](unsigned long event, double x, double y, bool shift) {
        interactor->SetEventInformation(int(std::lround(x)), int(std::lround(y)), 0, shift ? 1 : 0);
        interactor->InvokeEvent(event);
    };
    double display[3];
    // The centre of cell (row 1, column 0): 50 m right of and 150 m below the upper left corner.
    vtkInteractorObserver::ComputeWorldToDisplay(canvas->m_renderer, before[0].x + 50, before[0].y - 150, -20000,
                                                 display);
    const double x0 = display[0], y0 = display[1], x1 = x0 + 60, y1 = y0;
    send(vtkCommand::MouseMoveEvent, x0, y0, false);
    send(vtkCommand::LeftButtonPressEvent, x0, y0, true);
    bool outlineShown = false;
    // Six moves of 10 pixels each. The outline is looked for during the drag because it is gone
    // after the release.
    for (int i = 1; i <= 6; ++i) {
        send(vtkCommand::MouseMoveEvent, x0 + (x1 - x0) * i / 6, y1, true);
        outlineShown = outlineShown || grid->outlineProps()->GetNumberOfItems() > 0;
    }
    send(vtkCommand::LeftButtonReleaseEvent, x1, y1, true);
    EXPECT_TRUE(outlineShown) << "the moved outline follows the drag";

    double a[4], b[4];
    // The result is homogeneous, so x is divided by the fourth component. Start and end differ by
    // exactly 60 pixels and round alike, so dx matches the distance the events covered.
    vtkInteractorObserver::ComputeDisplayToWorld(canvas->m_renderer, x0, y0, display[2], a);
    vtkInteractorObserver::ComputeDisplayToWorld(canvas->m_renderer, x1, y1, display[2], b);
    const double dx = b[0] / b[3] - a[0] / a[3];
    // Without a real shift the corner checks below would pass even if nothing had moved.
    ASSERT_GT(dx, 1.0);
    EXPECT_EQ(model->GeoreferencingMethod, 1);
    ASSERT_EQ(model->Corners.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(model->Corners[i].x, before[i].x + dx, 1e-6 * std::abs(dx) + 1e-6) << i;
        EXPECT_NEAR(model->Corners[i].y, before[i].y, 1e-6) << i;
    }
    EXPECT_EQ(grid->outlineProps()->GetNumberOfItems(), 0) << "the outline goes at the release";
    EXPECT_EQ(grid->markerProps()->GetNumberOfItems(), 0);
    EXPECT_FALSE(item->gridItem()->cursor()->moving);
    model->packageSet().editingData = nullptr;
    appData.mapView().interactionMode = 0;
}

// A section window as the section cursor sees it: its own offscreen view.
class StandInSection : public XSDialog
{
public:
    // The model is borrowed, not owned. In the tests kind 0 is a section along a row and kind 1
    // one along a column.
    StandInSection(ZModflowData* model, int kind) : XSDialog(nullptr, QString(), nullptr), m_model(model), m_kind(kind)
    {
        m_window->SetOffScreenRendering(1);
        m_window->AddRenderer(m_renderer);
    }
    int kind() const override { return m_kind; }
    ZModflowData* model() const override { return m_model; }
    vtkRenderer* renderer() const override { return m_renderer; }
    vtkRenderWindow* renderWindow() const override { return m_window; }
    PropMap& pickMap() override { return m_pickMap; }
    double GetExaggeration() const override { return 2.0; }

    PropMap m_pickMap;

private:
    ZModflowData* m_model;
    int m_kind;
    vtkNew<vtkRenderer> m_renderer;
    vtkNew<vtkRenderWindow> m_window;
};

TEST_F(GridViewTest, SectionCursorsMarkAndPickTheSectionCell)
{
    XModflowItem* item = addModel(3, 2, 2);  // 100 m cells; layers 10 to 0 and 0 to -10
    ZModflowData* model = item->model();
    StandInSection rows(model, 0);
    VModflowSliceGridCursor rowCursor(&rows, item->gridItem(), 0);
    EXPECT_EQ(rowCursor.className(), "VModflowSliceGridCursor");
    EXPECT_EQ(rowCursor.exaggeration, 2.0);
    // Puts the cursor on layer 1, row 1, column 2. In the section that is 200 to 300 across and,
    // with elevations doubled, -20 to 0 upwards.
    rowCursor.SetCell(1, 1, 2);
    ASSERT_EQ(rowCursor.m_props2->GetNumberOfItems(), 1);
    vtkPolyData* quad = dataOf(vtkProp::SafeDownCast(rowCursor.m_props2->GetItemAsObject(0)));
    double bounds[6];
    quad->GetBounds(bounds);
    EXPECT_DOUBLE_EQ(bounds[0], 200.0);
    EXPECT_DOUBLE_EQ(bounds[1], 300.0);
    EXPECT_DOUBLE_EQ(bounds[2], -20.0);  // bottom -10 times the exaggeration
    EXPECT_DOUBLE_EQ(bounds[3], 0.0);
    EXPECT_DOUBLE_EQ(bounds[4], 100.0);
    EXPECT_EQ(rows.m_pickMap.size(), 1);

    // The order matters, since a refused pick keeps the cell of the pick before. The left edge at
    // 0 and the point at 301 are refused and leave column 2, layer 1. Height 15 is elevation 7.5
    // after dividing by 2, so layer 0. Height -5 is -2.5, in layer 1, and -25 is -12.5, below the
    // grid bottom at -10.
    const struct {
        double h, v;
        bool picked;
        int column, layer;
    } picks[] = {{0.0, 5.0, false, 2, 1},     {301.0, 5.0, false, 2, 1}, {150.0, 15.0, true, 1, 0},
                 {150.0, 15.0, true, 1, 0},   {50.0, -5.0, true, 0, 1},  {50.0, -25.0, false, 0, 1}};
    for (const auto& p : picks) {
        double xy[2] = {p.h, p.v};
        EXPECT_EQ(rowCursor.PickPoint(0, xy, false, 0), p.picked) << p.h << "," << p.v;
        EXPECT_EQ(rowCursor.column, p.column);
        EXPECT_EQ(rowCursor.layer, p.layer);
        EXPECT_EQ(rowCursor.row, 1);
    }

    StandInSection columns(model, 1);
    VModflowSliceGridCursor columnCursor(&columns, item->gridItem(), 1);
    columnCursor.SetCell(0, 0, 2);
    double xy[2] = {150.0, 5.0};
    // In a column section the horizontal position selects the row: 150 lies in the second 100 m
    // strip, so row 1. The column stays as SetCell() left it.
    EXPECT_TRUE(columnCursor.PickPoint(0, xy, false, 0));
    EXPECT_EQ(columnCursor.row, 1);
    EXPECT_EQ(columnCursor.column, 2);
}

}  // namespace
