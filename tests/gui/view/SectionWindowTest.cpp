// The row and column cross-section windows: opening from the Tools menu, the fitted and stored
// camera, the lists, keys with Copy Cell Data, double-click highlighting and the saved state.
#include "gui/model/MainWindowProject.h"
#include "core/model/ModelParts.h"
#include "support/BlankButtons.h"
#include "core/model/ModelTestProject.h"
#include "core/app/XEnum.h"
#include "gui/widgets/XLabledComboBox.h"
#include "gui/widgets/XLabledComboBox2.h"
#include "gui/widgets/XLabledDoubleSpinBox.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/VModflowGridMask.h"
#include "gui/view/VModflowSliceGrid.h"
#include "gui/view/VModflowSliceGridCursor.h"
#include "gui/model/XModflowGridItem.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowGridData.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/packages/zonebudget/ZModflowZoneBudget.h"
#include "core/packages/riv/ZModflowRIVPackage.h"
#include "gui/view/CXSDialog.h"
#include "gui/view/RXSDialog.h"
#include "gui/contours/VHeadContour.h"
#include "gui/contours/VSWI2Contour.h"
#include "gui/contours/XModflowSWI2ContourItem.h"
#include "core/contours/ZModflowSWI2Contour.h"
#include "core/results/BudgetFileWriter.h"
#include "core/contours/ListContour.h"
#include "gui/contours/XModflowHeadItem.h"
#include "core/contours/ZModflowHead.h"
#include "support/TestSupport.h"
#include <QDataStream>
#include <QFile>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSettings>
#include <QSplitter>
#include <QTableWidgetItem>
#include "gui/model/XModflowPropertyTable.h"
#include <QTimer>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkCamera.h>
#include <vtkCommand.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkActor.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace ModelDataStore;
using namespace ZModflowUtility;

// Fixture for the two section windows, built on the project that MainWindowProject prepares. A
// test adds a uniform model, may put an integer array into edit mode, and then opens CXSDialog
// (along the rows of one column) or RXSDialog (along the columns of one row). Indices in the code
// count from 0, the texts the windows show from 1.
class SectionWindowTest : public MainWindowProject
{
protected:
    // 5 columns of 100 m, 4 rows of 100 m, 2 layers of 10 m below 10.
    XModflowItem* addModel(int columns = 5, int rows = 4, int layers = 2)
    {
        appData.preferences().saveProjectFileOption = 1;
        return models()->AddNewModel(uniformGrid(columns, rows, layers, 2));
    }

    // An integer array in edit mode, every cell 1 except (column 0, row 1, layer 0), which is 7.
    ZModflowAquiferProperty* editZones(ZModflowData* model)
    {
        const int count = model->GetNumberOfColumns() * model->GetNumberOfRows();
        QList<double> first;
        for (int i = 0; i < count; ++i)
            first << 1;
        // Values run row by row, so a cell sits at row * columns + column: with 3 columns, index 3
        // is column 0 of row 1.
        first[model->GetNumberOfColumns()] = 7;
        QList<double> ones;
        for (int i = 0; i < count; ++i)
            ones << 1;
        // One call stores one layer, and just layers 0 and 1 are written, so the model needs two
        // layers. LoadData below is to find these values, so they are stored first.
        EXPECT_TRUE(writeDoubleList(model->m_id, "ModelData", "MDT_NumericZone", 0, -1, -1, first));
        EXPECT_TRUE(writeDoubleList(model->m_id, "ModelData", "MDT_NumericZone", 1, -1, -1, ones));
        zones = std::make_unique<ZModflowZoneBudget>(XEnum::MDT_NumericZone, packagePartsOf(model), nullptr, "Zone Numbers",
                                                     "Zone Numbers [-]", 1, 0, 0, 999);
        zones->LoadData(0, 0, -1, true, false);
        // The model gets a plain pointer while the fixture keeps ownership, so the array must live
        // as long as the pointer is set.
        model->packageSet().editingData = zones.get();
        return zones.get();
    }

    void TearDown() override
    {
        // The order matters: first the pointers, then the array they refer to, then the project.
        // After zones.reset() a pointer still set in a model would refer to a deleted object. The
        // loop also covers a test that left early through an ASSERT.
        for (XModflowItem* item : models()->GetModelItems())
            item->model()->packageSet().editingData = nullptr;
        zones.reset();
        MainWindowProject::TearDown();
    }

    // Clicks at a point of the section in world units, x along the section and y the elevation as
    // drawn. The camera and the view size turn it into a pixel, so the window must be laid out
    // first. Two calls in quick succession make a double click.
    static void press(XSDialog& window, double worldX, double worldY)
    {
        vtkRenderer* renderer = window.renderer();
        renderer->SetWorldPoint(worldX, worldY, 0, 1);
        renderer->WorldToDisplay();
        double display[3];
        renderer->GetDisplayPoint(display);
        vtkRenderWindowInteractor* interactor = window.renderWindow()->GetInteractor();
        interactor->SetEventInformation(int(display[0]), int(display[1]));
        interactor->InvokeEvent(vtkCommand::LeftButtonPressEvent);
        interactor->InvokeEvent(vtkCommand::LeftButtonReleaseEvent);
    }

    std::unique_ptr<ZModflowAquiferProperty> zones;
};

TEST_F(SectionWindowTest, ToolMenuOpensAFittedColumnWindowAndReopensWithItsCamera)
{
    XModflowItem* item = addModel();
    ASSERT_NE(item, nullptr);
    ZModflowData* model = item->model();
    model->grid().currentColumn = 2;
    ToolMenu* tools = toolMenu();
    ASSERT_NE(tools, nullptr);
    tools->enterNavigationMode();
    ASSERT_TRUE(tools->columnSliceAction->isEnabled()) << "an opener is registered";

    double fittedScale = 0, expectedScale = 0;
    QString title;
    // The window is modal, so trigger() below returns only after it has closed. The checks are
    // therefore queued beforehand and run in the window's own event loop; without the close() at
    // the end the test would hang. An ASSERT in here leaves just the lambda, so the title and the
    // scales go out through variables.
    QTimer::singleShot(300, [&] {
        auto* window = qobject_cast<CXSDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        title = window->windowTitle();
        EXPECT_EQ(window->GetCurrentColumn(), 2);
        // The section (400 m long, 20 m high) fits with a 5 % margin on the limiting side.
        window->ZoomOutSlot();
        vtkCamera* camera = window->renderer()->GetActiveCamera();
        const int* size = window->renderWindow()->GetSize();
        // Parallel projection: the view is 2 s high and 2 s w / h wide, so the display points
        // 0 and w - 1 lie 2 s (w - 1) / h apart, 0 and h - 1 lie 2 s (h - 1) / h apart.
        const double w = size[0], h = size[1];
        // The direction that needs the larger scale decides. In a view of 600 by 400 pixels the
        // length needs 400 / (2 * 599 / 400) = 133.6 and the height 20 / (2 * 399 / 400) = 10.0,
        // so the length wins and the margin makes it about 140.2.
        expectedScale = std::max(400.0 / (2 * (w - 1) / h), 20.0 / (2 * (h - 1) / h)) * 1.05;
        fittedScale = camera->GetParallelScale();
        double focal[3];
        camera->GetFocalPoint(focal);
        // The fit centres the section: half of 4 rows of 100 m is 200, and elevations from 10 down
        // to -10 have their middle at 0.
        EXPECT_NEAR(focal[0], 200.0, 1e-6);
        EXPECT_NEAR(focal[1], 0.0, 1e-6);
        camera->SetParallelScale(123.0);  // the user zooms
        window->close();
    });
    tools->columnSliceAction->trigger();
    EXPECT_EQ(title, "Column Cross Section");
    EXPECT_NEAR(fittedScale, expectedScale, expectedScale * 1e-3);
    EXPECT_TRUE(model->columnCamera().initialized);
    EXPECT_DOUBLE_EQ(model->columnCamera().parallelScale, 123.0);

    // This window is built but not shown: the stored scale must be in place once the constructor
    // is done, and the fit must not replace it.
    CXSDialog again(window.get(), GAppData::settingsFile(), model);
    EXPECT_DOUBLE_EQ(again.renderer()->GetActiveCamera()->GetParallelScale(), 123.0) << "the stored camera";

    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    settings.beginGroup("Dialogs/CXSDialog");
    EXPECT_TRUE(settings.contains("position"));
    EXPECT_TRUE(settings.contains("spv0"));
    EXPECT_TRUE(settings.contains("spv1"));
}

TEST_F(SectionWindowTest, EveryToolBarButtonShowsAPictureOrAText)
{
    XModflowItem* item = addModel();
    ASSERT_NE(item, nullptr);
    CXSDialog section(window.get(), GAppData::settingsFile(), item->model());
    section.show();
    EXPECT_EQ(testsupport::blankButtons(section), QStringList());
    EXPECT_TRUE(iconShowsPicture(section.periodList->m_pNextButton->icon()));
}

TEST_F(SectionWindowTest, PeriodsEndingAtMidnightShowThePreviousDay)
{
    // A period ending at 00:00 on 2 January has its last moment on 1 January, and that day is
    // shown. An end at 06:00 keeps its own date, written month first.
    EXPECT_EQ(XSDialog::periodText(1, QDateTime(QDate(2020, 1, 2), QTime(0, 0))), "1 - 01/01/2020");
    EXPECT_EQ(XSDialog::periodText(12, QDateTime(QDate(2020, 1, 2), QTime(6, 0))), "12 - 01/02/2020");
}

TEST_F(SectionWindowTest, ListsAndSectionFollowThePeriodAndTheExaggeration)
{
    XModflowItem* item = addModel(5, 4, 1);
    ZModflowData* model = item->model();
    model->gridData()->GridDrawingOption = ZModflowGridData::AllCells;
    RXSDialog window(this->window.get(), GAppData::settingsFile(), model);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), "Row Cross Section");
    EXPECT_EQ(window.layerList->m_pComboBox->count(), 1);
    EXPECT_EQ(window.columnList->m_pComboBox->count(), 5);
    EXPECT_EQ(window.periodList->m_pComboBox->count(), 2);
    ASSERT_NE(window.sliceGrid, nullptr);
    ASSERT_GT(window.sliceGrid->m_props1->GetNumberOfItems(), 0);
    // Fetches the first prop anew at each call, since an update may replace the actors and a kept
    // pointer could be stale.
    auto gridBounds = [&](double bounds[6]) {
        auto* actor = vtkActor::SafeDownCast(window.sliceGrid->m_props1->GetItemAsObject(0));
        ASSERT_NE(actor, nullptr);
        vtkPolyData::SafeDownCast(actor->GetMapper()->GetInput())->GetBounds(bounds);
    };
    double before[6], after[6];
    gridBounds(before);
    EXPECT_DOUBLE_EQ(before[0], 0.0);
    EXPECT_DOUBLE_EQ(before[1], 500.0);
    window.exaggerationBox->m_pSpinBox->setValue(5.0);
    // Called directly so that the redraw is done before the bounds are read, whatever delay lies
    // between the spin box and this slot.
    window.ExaggerationChangedTimeoutSlot();
    gridBounds(after);
    EXPECT_DOUBLE_EQ(after[0], 0.0);
    EXPECT_DOUBLE_EQ(after[1], 500.0) << "x unchanged";
    // The factor multiplies elevations about 0: the layer from 10 to 0 becomes 50 to 0. The
    // comparison relies on the window starting at factor 1.
    EXPECT_DOUBLE_EQ(after[2], before[2] * 5);
    EXPECT_DOUBLE_EQ(after[3], before[3] * 5);

    // A pixel of the view spans 2 s / h world units (parallel projection).
    const int* size = window.renderWindow()->GetSize();
    // With a scale of 100 and a height of 400 pixels, one pixel is 2 * 100 / 400 = 0.5 world
    // units.
    const double pixel = 2 * window.renderer()->GetActiveCamera()->GetParallelScale() / size[1];
    EXPECT_NEAR(window.GetWorldPerPixel(), pixel, pixel * 0.01);

    // A period change refills the time steps and becomes the model's.
    window.periodList->m_pComboBox->setCurrentIndex(1);
    window.StressPeriodChanged();
    EXPECT_EQ(model->grid().currentStressPeriod, 1);
    EXPECT_EQ(window.timeStepList->m_pComboBox->count(), model->grid().discretization->periods[1].nTimeSteps);
    window.close();
}

TEST_F(SectionWindowTest, ArrowKeysPaintTheCopiedValueAndSaveAfterTheLastPaste)
{
    XModflowItem* item = addModel(3, 4, 2);
    ZModflowData* model = item->model();
    model->grid().currentColumn = 0;
    model->grid().currentRow = 1;
    model->grid().currentLayer = 0;
    editZones(model);
    CXSDialog window(this->window.get(), GAppData::settingsFile(), model);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(window.copyCellAction->isEnabled());
    // The cursor must stand on row 1 before the action is checked, because checking it takes the
    // value to paste from the cursor cell.
    window.UpdateCursor();
    ASSERT_EQ(window.cursor->row, 1);
    window.copyCellAction->setChecked(true);  // copies 7, the cursor cell's value
    QTest::keyClick(window.vtkwidget, Qt::Key_Right);
    QTest::keyClick(window.vtkwidget, Qt::Key_Right);
    QTest::keyClick(window.vtkwidget, Qt::Key_Down);
    EXPECT_EQ(window.GetCurrentRow(), 3);
    EXPECT_EQ(window.GetCurrentLayer(), 1);
    // The section lists layer after layer, 4 rows each, so a cell is at layer * 4 + row. The keys
    // go from row 1 to rows 2 and 3 and then down to layer 1, which are indices 2, 3 and 7. Index
    // 1 held the 7 from the start; it is the source and gets no mark below.
    EXPECT_EQ(zones->columnSectionValues(), (QList<double>{1, 7, 7, 7, 1, 1, 1, 7}));
    XModflowGridItem* grid = item->gridItem();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->mask()->columnSectionMarks, (QList<int>{2, 3, 7})) << "cells reached are marked";

    // The window's table shows the cursor cell's value from the section (row 4, layer 2: 7).
    window.ShowCellValues();
    QStringList rows;
    for (int r = 0; r < window.table->rowCount(); ++r)
        if (QTableWidgetItem* cell = window.table->item(r, 0))
            rows << cell->text() + "=" + (window.table->item(r, 1) ? window.table->item(r, 1)->text() : QString());
    // The label gives layer, row and column, counted from 1: layer 1, row 3, column 0 reads [2, 4,
    // 1].
    EXPECT_TRUE(rows.contains("Cell [2, 4, 1]=")) << rows.join('|').toStdString();
    EXPECT_TRUE(rows.contains("Zone Number=7")) << rows.join('|').toStdString();

    QList<double> stored;
    // This reads the stored array, not the one in memory that the window edits, so it can tell a
    // pasted value from a saved one.
    readColumnSection(model->m_id, "ModelData", "MDT_NumericZone", 2, 4, 3, 0, -1, -1, stored, 0.0);
    EXPECT_EQ(stored.value(2), 1.0) << "not saved before the second has passed";
    const QList<double> edited{1, 7, 7, 7, 1, 1, 1, 7};
    // qWaitFor keeps the event loop running, which the delayed save needs, and reads the store
    // again until the edit appears or 5 seconds are over.
    const bool saved = QTest::qWaitFor(
        [&] {
            readColumnSection(model->m_id, "ModelData", "MDT_NumericZone", 2, 4, 3, 0, -1, -1, stored, 0.0);
            return stored == edited;
        },
        5000);
    EXPECT_TRUE(saved) << "the pasted values are not saved";
    EXPECT_EQ(stored, edited);

    // A double click on the first cell highlights the cells equal to it.
    window.copyCellAction->setChecked(false);
    press(window, 50.0, 5.0);
    press(window, 50.0, 5.0);
    EXPECT_EQ(window.cursor->row, 0);
    EXPECT_EQ(window.cursor->layer, 0);
    EXPECT_GT(grid->mask()->columnSectionActors->GetNumberOfItems(), 0);
    window.close();
}

TEST_F(SectionWindowTest, CopySliceDataWritesTheShownColumnIntoTheChosenOne)
{
    XModflowItem* item = addModel(3, 4, 2);
    ZModflowData* model = item->model();
    model->grid().currentColumn = 0;
    editZones(model);
    CXSDialog window(this->window.get(), GAppData::settingsFile(), model);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.copyCellAction->setChecked(true);
    window.copySliceAction->setChecked(true);
    // QComboBox reports no change when the current index is set again, so neither the copy nor the
    // end of Copy Cell Data may follow.
    window.columnList->m_pComboBox->setCurrentIndex(0);  // the same column: nothing happens
    EXPECT_TRUE(window.copyCellAction->isChecked());
    window.columnList->m_pComboBox->setCurrentIndex(2);
    EXPECT_FALSE(window.copyCellAction->isChecked()) << "a section change ends Copy Cell Data";
    QList<double> stored;
    readColumnSection(model->m_id, "ModelData", "MDT_NumericZone", 2, 4, 3, 2, -1, -1, stored, 0.0);
    EXPECT_EQ(stored, (QList<double>{1, 7, 1, 1, 1, 1, 1, 1})) << "column 1's values in column 3";
    // The copy was found in the store before this call, so writing it does not wait for the
    // section to be redrawn.
    window.SectionChangedTimeoutSlot();
    EXPECT_EQ(window.cursor->column, 2);
    window.close();
}

TEST_F(SectionWindowTest, SectionGridShowsUnsavedIboundEditsAndWaitsForAShownGridItem)
{
    XModflowItem* item = addModel(3, 2, 2);
    ZModflowData* model = item->model();
    model->grid().currentLayer = 0;
    model->grid().currentRow = 0;
    // The current layer's IBOUND edited but not saved: a constant-head cell in row 1.
    model->grid().currentLayerIBOUND = {1, -1, 1, 1, 1, 1};
    RXSDialog window(this->window.get(), GAppData::settingsFile(), model);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_NE(window.sliceGrid, nullptr);
    // The edited list covers layer 0 with 3 columns by 2 rows, so the -1 at index 1 is column 1 of
    // row 0, the row shown. A section drawn from the stored array alone would have no
    // constant-head cell.
    EXPECT_TRUE(window.sliceGrid->m_CellClassActors.contains(ZModflowGridData::FixedHeadCell));

    // With the grid item unchecked the section grid keeps its last drawing.
    vtkProp* before = window.sliceGrid->m_CellClassActors.value(ZModflowGridData::FixedHeadCell);
    item->gridItem()->setOn(false);
    model->grid().currentLayerIBOUND = {1, 1, 1, 1, 1, 1};
    window.UpdateSection();
    // The same prop pointer means that nothing was redrawn. The edit took away the single
    // constant-head cell, so a redraw would have dropped this class, as the last check shows once
    // the item is on again.
    EXPECT_EQ(window.sliceGrid->m_CellClassActors.value(ZModflowGridData::FixedHeadCell), before);
    item->gridItem()->setOn(true);
    window.UpdateSection();
    EXPECT_FALSE(window.sliceGrid->m_CellClassActors.contains(ZModflowGridData::FixedHeadCell));
    window.close();
}

TEST_F(SectionWindowTest, ClosingMovesTheMapToTheLastSectionCellAndLayer)
{
    XModflowItem* item = addModel(3, 4, 2);
    ZModflowData* model = item->model();
    model->grid().currentColumn = 1;
    model->grid().currentRow = 0;
    model->grid().currentLayer = 0;
    {
        CXSDialog window(this->window.get(), GAppData::settingsFile(), model);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(window.vtkwidget, Qt::Key_Right);
        QTest::keyClick(window.vtkwidget, Qt::Key_Right);
        QTest::keyClick(window.vtkwidget, Qt::Key_Down);
        QTest::keyClick(window.vtkwidget, Qt::Key_Home);  // up and left: layer 1, row 2
        // A diagonal step is taken whole or not at all: there is no layer above, so the row stays
        // 1 instead of moving on to 0.
        QTest::keyClick(window.vtkwidget, Qt::Key_Home);  // at layer 1: nothing
        EXPECT_EQ(window.GetCurrentLayer(), 0);
        EXPECT_EQ(window.GetCurrentRow(), 1);
        QTest::keyClick(window.vtkwidget, Qt::Key_End);  // down and left: layer 2, row 1
        EXPECT_EQ(window.GetCurrentLayer(), 1);
        EXPECT_EQ(window.GetCurrentRow(), 0);
        QTest::keyClick(window.vtkwidget, Qt::Key_PageUp);  // right and up
        EXPECT_EQ(window.GetCurrentLayer(), 0);
        EXPECT_EQ(window.GetCurrentRow(), 1);
        QTest::keyClick(window.vtkwidget, Qt::Key_PageDown);  // right and down
        window.close();
    }
    // The keys move within the section, so the column stays. The last step went from row 1, layer
    // 0 right and down to row 2, layer 1, and closing hands that cell to the map.
    EXPECT_EQ(model->grid().currentColumn, 1);
    EXPECT_EQ(model->grid().currentRow, 2) << "the map's cursor goes to the last section cell";
    EXPECT_EQ(model->grid().currentLayer, 1) << "and the map view to the window's layer";
}

// One head record of a one-layer model in the engine's binary layout.
void writeLayerHeads(const QString& path, int ncol, int nrow, const QList<float>& heads, float totim)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    // QDataStream writes big-endian numbers and 8-byte floats by default; either would spoil the
    // record.
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    // Time step and period, then the time within the period and the total time. In the first
    // period the two times are the same.
    out << qint32(1) << qint32(1) << totim << totim;
    // The label takes exactly 16 bytes, 12 blanks and 4 letters. It is written raw because the
    // stream operator would put a length in front of it.
    out.writeRawData("            HEAD", 16);
    out << qint32(ncol) << qint32(nrow) << qint32(1);
    for (float h : heads)
        out << h;
}

TEST_F(SectionWindowTest, DryCellsOfTheSectionComeFromTheWindowsTimeStep)
{
    XModflowItem* item = addModel(3, 1, 1);
    ZModflowData* model = item->model();
    model->runSettings().HDRY = -1e30;
    ZModflowGridData* settings = model->gridData();
    // With the other classes hidden, an actor found for the dry cells comes from the head file
    // alone.
    for (ZModflowGridData::GridCellClass c : ZModflowGridData::cellClassOrder())
        settings->style(c).visible = c == ZModflowGridData::DryCell;
    settings->style(ZModflowGridData::DryCell).drawingOption = ZModflowGridData::ColorFilled;
    RXSDialog window(this->window.get(), GAppData::settingsFile(), model);
    EXPECT_FALSE(window.sliceGrid->m_CellClassActors.contains(ZModflowGridData::DryCell)) << "no head file";

    // Slightly off HDRY, by 5 parts in a million, which a float can still tell apart. The cell
    // must count as dry all the same, so the comparison needs a relative tolerance.
    const float dry = float(-1e30 * (1 + 5e-6));
    const double end = model->grid().discretization->GetSimulationLength();
    writeLayerHeads(model->GetModelFolderPath(true) + "modflow.head", 3, 1, {dry, 5.0f, dry}, float(end));
    window.UpdateSection();
    vtkProp* fill = window.sliceGrid->m_CellClassActors.value(ZModflowGridData::DryCell);
    ASSERT_NE(fill, nullptr);
    double bounds[6];
    vtkActor::SafeDownCast(fill)->GetMapper()->GetInput()->GetBounds(bounds);
    EXPECT_DOUBLE_EQ(bounds[0], 0.0);
    EXPECT_DOUBLE_EQ(bounds[1], 300.0) << "the first and the last cell";
    // The bounds would be 0 to 300 with three dry cells as well. The count settles it: 4 triangles
    // for two cells, where a filled middle cell would make 6.
    EXPECT_EQ(vtkPolyData::SafeDownCast(vtkActor::SafeDownCast(fill)->GetMapper()->GetInput())->GetNumberOfCells(), 4)
        << "two cells, two triangles each";
}

// A seawater-interface map: one value per cell at the native resolution.
class ZetaStandIn : public ListContour
{
public:
    using ListContour::ListContour;
    // Fills the node arrays as a real map would, layer by layer with the columns inside. Nodes lie
    // at cell centres: column 1 at x = 150, layer 1 at elevation 5 - 10 = -5 times the
    // exaggeration. A row without an entry in rowSections gets no values.
    bool UpdateRowSection(int row, double exaggeration) override
    {
        resolutionsAsked << m_ResolutionLevel;
        const ZModflowDiscretization* dis = grid()->discretization;
        rowSectionX.clear();
        rowSectionZ.clear();
        rowSectionValues = rowSections.value(row);
        for (int l = 0; l < dis->NLAY; ++l)
            for (int c = 0; c < dis->NCOL; ++c) {
                rowSectionX << 100.0 * c + 50;
                rowSectionZ << exaggeration * (5.0 - 10.0 * l);
            }
        rowSectionNodeColumns = dis->NCOL;
        rowSectionNodeRows = dis->NLAY;
        return true;
    }
    QList<int> resolutionsAsked;
};

TEST_F(SectionWindowTest, ZetaMapsMarkTheCellsTheInterfaceCrosses)
{
    XModflowItem* item = addModel(3, 2, 2);  // layers 10 to 0 and 0 to -10
    ZModflowData* model = item->model();
    RXSDialog window(this->window.get(), GAppData::settingsFile(), model);
    ZetaStandIn zeta(model);
    zeta.m_Classification.ValueColorMap.insert(0.0, Qt::blue);
    zeta.m_ResolutionLevel = ZModflowContour::Medium;
    // Layer 1: crossing, at its top (still marked in the first layer), no value; layer 2: at its
    // top (no marker), crossing, no value.
    zeta.rowSections.insert(0, {5, 10, -1e20, 0, -5, -1e20});
    // The visual keeps a pointer to the map, so it is declared after it and destroyed before it.
    VSWI2Contour visual(nullptr, &zeta);
    EXPECT_TRUE(visual.UpdateSectionView(0, window));
    // Markers need one value per cell, so the native resolution is asked for, once, whatever the
    // user has chosen for the map.
    EXPECT_EQ(zeta.resolutionsAsked, QList<int>{ZModflowContour::Native});
    EXPECT_EQ(zeta.m_ResolutionLevel, ZModflowContour::Medium) << "restored";
    ASSERT_EQ(visual.rowSectionActors->GetNumberOfItems(), 1);
    auto* actor = vtkActor::SafeDownCast(visual.rowSectionActors->GetItemAsObject(0));
    // One line per marker: columns 0 and 1 in layer 1, column 1 in layer 2.
    EXPECT_EQ(vtkPolyData::SafeDownCast(actor->GetMapper()->GetInput())->GetNumberOfCells(), 3);

    // Without markers nothing is left to draw: the call returns false and the actors of the first
    // call must go.
    zeta.m_zetaMarkerVisible = false;
    EXPECT_FALSE(visual.UpdateSectionView(0, window));
    EXPECT_EQ(zeta.resolutionsAsked.size(), 1) << "no grid asked for";
    EXPECT_EQ(visual.rowSectionActors->GetNumberOfItems(), 0);
}

// A zeta file's surface in the column window of a grid of 3 columns and 4 rows: one node per row
// and layer, and the markers where the interface crosses the cells, to be seen.
TEST_F(SectionWindowTest, AZetaMapMarksTheColumnWindow)
{
    XModflowItem* item = addModel(3, 4, 2);  // layers 10 to 0 and 0 to -10
    ZModflowData* model = item->model();
    model->grid().currentColumn = 1;
    QVector<float> zeta(3 * 4 * 2, 20.0f);  // above the model: no crossing
    for (int row = 0; row < 4; ++row) {
        // The index is layer * 12 + row * 3 + column, so row 2 of column 1 is 7 in layer 1 and 19
        // in layer 2. Only column 1 crosses its cells; a section taken from another column would
        // show no marker.
        zeta[row * 3 + 1] = 5.0f;       // layer 1
        zeta[12 + row * 3 + 1] = -5.0f;  // layer 2
    }
    BudgetFileWriter writer;
    writer.full(1, 1, "      ZETASRF  1", 3, 4, 2, zeta);
    // The file must be in the model folder before the map item is made, and the item must be given
    // the same 16-character label, blanks included.
    ASSERT_TRUE(testsupport::writeWholeFile(model->GetModelFolderPath(true) + model->results().zetaFileName, writer.bytes()));
    XItem* folder = item->childFolder("ContourFolder");
    ASSERT_NE(folder, nullptr);
    folder->setOnUpwards(true);
    auto* map = new XModflowSWI2ContourItem(item, folder, "ZETASRF 1 [L]", "      ZETASRF  1",
                                            "Zeta Surface [L] (SWI2)", model);
    ASSERT_NE(map->zeta(), nullptr);
    map->setOn(true);
    map->zeta()->m_zetaMarkerColor = QColor(255, 0, 0);
    map->zeta()->m_zetaMarkerLineWidth = 3;
    auto* visual = dynamic_cast<VSWI2Contour*>(map->contourVisual());
    ASSERT_NE(visual, nullptr);

    CXSDialog window(this->window.get(), GAppData::settingsFile(), model);
    window.resize(600, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The section is 400 m long and 20 m high; stretched 8 times it is 160 high, which gives the
    // markers pixels to count.
    window.exaggerationBox->m_pSpinBox->setValue(8.0);
    window.ExaggerationChangedTimeoutSlot();
    // Rows and columns differ in number on purpose: 4 rows by 2 layers make 8 nodes, while a
    // mix-up with the columns would give 6.
    EXPECT_EQ(map->zeta()->columnSectionX.size(), 4 * 2) << "NROW nodes per layer";
    ASSERT_EQ(visual->columnSectionActors->GetNumberOfItems(), 1);
    auto* actor = vtkActor::SafeDownCast(visual->columnSectionActors->GetItemAsObject(0));
    EXPECT_EQ(vtkPolyData::SafeDownCast(actor->GetMapper()->GetInput())->GetNumberOfCells(), 8) << "every cell crossed";
    const QImage picture = window.vtkwidget->grab().toImage();
    int red = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor p = picture.pixelColor(x, y);
            // The limits are loose because smoothing blends the line colour with the background at
            // the edges.
            red += p.red() > 180 && p.green() < 90 && p.blue() < 90;
        }
    EXPECT_GT(red, 40) << "the markers are drawn";
    window.close();
}

// tr2k_s3's heads (10 x 10 x 3) in the row window: bands of the head map and the water table.
TEST_F(SectionWindowTest, HeadMapDrawsBandsAndTheWaterTableInTheRowWindow)
{
    XModflowItem* item = addModel(10, 10, 3);
    ZModflowData* model = item->model();
    ASSERT_TRUE(QFile::copy(testsupport::fixturesDir() + "/mf2005/tr2k_s3/tr2k_s3.hed",
                            model->GetModelFolderPath(true) + model->results().headFileName));
    model->grid().currentRow = 9;
    XItem* folder = item->childFolder("ContourFolder");
    ASSERT_NE(folder, nullptr);
    folder->setOnUpwards(true);
    auto* map = new XModflowHeadItem(item, folder, "Hydraulic Head [L]", model);
    ASSERT_NE(map->head(), nullptr);
    map->setOn(true);
    ASSERT_TRUE(map->isVisibleInTree());
    auto* visual = dynamic_cast<VHeadContour*>(map->contourVisual());
    ASSERT_NE(visual, nullptr);

    RXSDialog window(this->window.get(), GAppData::settingsFile(), model);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.UpdateSection();
    vtkPropCollection* actors = visual->rowSectionActors;
    ASSERT_GE(actors->GetNumberOfItems(), 2) << "bands and the water table at least";
    // Bands are polygons and have no lines, so they are skipped. What counts is a single line from
    // 0 to 1000, the 10 columns of 100 m. It must occur once, not once for each of the 3 layers.
    int waterTables = 0;
    for (int i = 0; i < actors->GetNumberOfItems(); ++i) {
        auto* actor = vtkActor::SafeDownCast(actors->GetItemAsObject(i));
        vtkPolyData* data = actor ? vtkPolyData::SafeDownCast(actor->GetMapper()->GetInput()) : nullptr;
        if (!data || data->GetNumberOfLines() == 0)
            continue;
        double bounds[6];
        data->GetBounds(bounds);
        // The water table runs across the whole row (no dry cell in tr2k_s3's row 10).
        if (data->GetNumberOfLines() == 1 && bounds[0] == 0.0 && bounds[1] == 1000.0)
            ++waterTables;
    }
    EXPECT_EQ(waterTables, 1);
    window.close();
}

TEST_F(SectionWindowTest, CopySliceDataCopiesARiversColumnOfReaches)
{
    XModflowItem* item = addModel(3, 4, 2);
    ZModflowData* model = item->model();
    model->grid().currentColumn = 0;
    auto* riv = new ZModflowRIVPackage(packagePartsOf(model));  // owned by the model
    // A reach is given as layer, column, row, while CellInstances takes layer, row, column. The
    // first reach is in layer 1, row 2 of the shown column 0; the second is in layer 0, row 1 of
    // column 2, the target.
    riv->m_Cells = {ZModflowRIVCell(1, 0, 2, 5, 3, 1, 0), ZModflowRIVCell(0, 2, 1, 9, 9, 1, 0)};
    model->packageSet().editingData = riv;
    CXSDialog window(this->window.get(), GAppData::settingsFile(), model);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.copySliceAction->setChecked(true);
    window.columnList->m_pComboBox->setCurrentIndex(2);
    // Cleared before the checks, so that a failing ASSERT does not leave the package in edit mode.
    model->packageSet().editingData = nullptr;
    ASSERT_EQ(riv->CellInstances(1, 2, 2).size(), 1) << "column 1's reach copied into column 3";
    EXPECT_TRUE(riv->CellInstances(0, 1, 2).isEmpty()) << "column 3's own reach replaced";
    bool found = false;
    // Two reaches at the start, plus the copy, minus the one replaced in the target column, leave
    // two.
    EXPECT_EQ(riv->LoadCells(model->grid().currentStressPeriod, found).size(), 2);
    EXPECT_TRUE(found);
    window.close();
}

}  // namespace
