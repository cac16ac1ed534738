/*
 * Exercises grid editing in the main window with key presses, menu actions and modal dialogs, and
 * checks the discretization, the grid data and the mask afterwards. StartGridEditing() switches
 * the map to interaction mode 2; arrow keys then move the current cell, Space opens the size
 * dialog, and finishEditAction ends the edit according to a Yes, No or Cancel answer. Modal
 * dialogs block the call that opens them, so their answers are queued on timers beforehand. Other
 * tests call the mask directly to check its runs, section highlights and marks by number.
 */
#include "MainWindowProject.h"
#include "gui/canvas/MapView.h"
#include "gui/model/ModelMapRotation.h"
#include "core/model/ModelTestProject.h"
#include "support/ModalWatcher.h"
#include "support/RecordingInteraction.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/dialogs/LocationDialog.h"
#include "gui/widgets/XProgressBar.h"
#include "gui/widgets/XStatusBarLabels.h"
#include "gui/app/XUpdateTimer.h"
#include "gui/menus/PackageMenu.h"
#include "gui/menus/ParameterMenu.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/GridSizeDialog.h"
#include "gui/model/VModflowGridMask.h"
#include "gui/model/XModflowGridItem.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowGridData.h"
#include "core/model/ZModflowPackage.h"
#include "gui/canvas/SectionView.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QVector>

#include <vtkCamera.h>
#include <vtkNew.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <QTimer>

#include <QVTKOpenGLNativeWidget.h>

namespace {

// A model of 6 columns, 5 rows and 2 layers of 100 m cells in the main window, made active.
class GridEditingTest : public MainWindowProject
{
protected:
    // The base SetUp() comes first because it provides the window and appData used below. The
    // coordinate system is set before the model is added, so the model starts out Cartesian.
    void SetUp() override
    {
        MainWindowProject::SetUp();
        appData.session().coordinateSystemId = 1;
        item = models()->AddNewModel(uniformGrid(6, 5, 2, 1));
        ASSERT_NE(item, nullptr);
        model = item->model();
        // The grid is drawn once the model has its basic package.
        model->packageCreatedOnUse(PackageKind::Basic);
        item->CreateGridItem();
        dis = model->grid().discretization;
        ASSERT_NE(item->gridItem(), nullptr);
        mask = item->gridItem()->mask();
        ASSERT_NE(mask, nullptr);
        tools = toolMenu();
    }

    // Presses a key in the map view as the user does.
    void pressInMap(Qt::Key key) { QTest::keyClick(window->canvas()->vtkWidget(), key); }

    // These pointers own nothing and are fetched once. A finished edit changes the discretization
    // in place: after a refinement, dis->NCOL is read through this same pointer.
    XModflowItem* item = nullptr;
    ZModflowData* model = nullptr;
    ZModflowDiscretization* dis = nullptr;
    VModflowGridMask* mask = nullptr;
    ToolMenu* tools = nullptr;
};

// The grid-size dialog that the next Space key opens, edited by `edit` once it shows.
void whenGridSizeDialogShows(const std::function<void(GridSizeDialog&)>& edit)
{
    // A zero timer fires as soon as an event loop runs, which here is the loop of the dialog that
    // the key press opens. It must therefore be queued before the key. The callback is copied into
    // the timer, but what it captures by reference has to live until the dialog closes.
    QTimer::singleShot(0, [edit] {
        auto* dialog = qobject_cast<GridSizeDialog*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves just this lambda; that is enough to keep the null pointer from
        // being dereferenced.
        ASSERT_NE(dialog, nullptr);
        edit(*dialog);
    });
}

// A working file left read-only (by an earlier run, say): the interface asks before the edit
// starts and hands the answer to the model, which asks nothing itself; only after Yes may the
// edit change the file.
TEST_F(GridEditingTest, AReadOnlyWorkingFileIsAskedAboutBeforeTheEditStarts)
{
    // Thirty values, one for each cell of a layer of 6 columns and 5 rows.
    const QList<double> before = QVector<double>(30, 2.0).toList();
    const QList<double> edited = QVector<double>(30, 3.0).toList();
    for (const UserInteraction::Answer answer : {UserInteraction::No, UserInteraction::Yes}) {
        const bool yes = answer == UserInteraction::Yes;
        ASSERT_TRUE(model->WriteLayerBinaryFile("MDT_HK", 0, before));
        // Layer index 0 is written to the file numbered 1, as file names count layers from one.
        const QString path = model->GetBinaryFolderPath(false) + "MDT_HK_Layer1.bin";
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser));
        testsupport::RecordingInteraction person;
        person.answers = {answer};

        // The start succeeds for both answers: No refuses the change to the file, not the edit
        // itself.
        ASSERT_TRUE(item->StartGridEditing());
        ASSERT_EQ(person.questions.size(), 1) << answer;
        EXPECT_TRUE(person.questions.first().contains(QDir::toNativeSeparators(path)))
            << person.questions.first().toStdString();
        ASSERT_TRUE(QFile::exists(path));
        EXPECT_EQ(bool(QFile::permissions(path) & QFile::WriteOwner), yes) << answer;
        // After No the write returns false and the cell still reads 2.0; after Yes it returns true
        // and reads 3.0.
        EXPECT_EQ(model->WriteLayerBinaryFile("MDT_HK", 0, edited), yes) << answer;
        EXPECT_EQ(model->GetCellValue(0, "MDT_HK"), yes ? 3.0 : 2.0) << answer;
        EXPECT_EQ(person.questions.size(), 1) << "the edit's writes ask nothing";
        EXPECT_TRUE(person.messages.isEmpty()) << "after the person's No the refusal is not told again";

        // Closes the edit so that the next pass can start its own.
        ASSERT_TRUE(item->EndPackageEditing(model->packageSet().editingData, false));
        // After No the file is still read-only, and the first write of the next pass would fail on
        // it.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }
}

TEST_F(GridEditingTest, CellSizeDialogRefusesWidthsThatAreNoPositiveNumbers)
{
    ASSERT_TRUE(item->StartGridEditing());
    EXPECT_EQ(appData.mapView().interactionMode, 2);
    EXPECT_TRUE(tools->gridSizeCopyAction->isEnabled());
    EXPECT_FALSE(tools->getDataMenu()->isEnabled());
    EXPECT_FALSE(tools->getPackageMenu()->isEnabled());
    EXPECT_EQ(appData.statusLabels->m_pDataNameLabel->text(), "Grid");

    // Indices count from zero, so this is the second column, and the dialog's width ends up in
    // DELR[1].
    model->grid().currentColumn = 1;
    testsupport::ModalWatcher watcher;
    QStringList shown;
    bool stillOpen = false;
    whenGridSizeDialogShows([&](GridSizeDialog& dialog) {
        // The size dialog is modal too, so the watcher is told to pass over it and to deal with
        // the message that the refused OK opens.
        watcher.ignore(&dialog);
        shown << dialog.leColumnSize->text() << dialog.leRowSize->text() << dialog.leColumnSize->selectedText();
        dialog.leColumnSize->setText("wide");
        dialog.pb_OK->click();  // refused with a message
        // click() returns after the message has been closed, so the dialog's visibility can be
        // read at once.
        stillOpen = dialog.isVisible();
        dialog.leColumnSize->setText("250");
        dialog.sb_ColumnRefinement->setValue(3);
        dialog.pb_OK->click();
    });
    pressInMap(Qt::Key_Space);
    // The third text is the selection: the column width is preselected, so typing replaces it.
    EXPECT_EQ(shown, QStringList({"100", "100", "100"}));
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(watcher.texts().size(), 1);
    EXPECT_EQ(watcher.texts()[0], "The column width must be a number greater than 0.");
    EXPECT_EQ(dis->DELR[1], 250.0);
    // The split factor is merely recorded at this point; the columns are split when the edit is
    // saved.
    EXPECT_EQ(model->gridData()->columnRefinements[1], 3);

    // Saved with Yes: column 2 is split in three, the split factors are all 1 again.
    testsupport::RecordingInteraction answers;
    answers.answers = {UserInteraction::Yes};
    // Switched on for the sake of the check below that finishing the edit switches it off.
    tools->gridSizeCopyAction->setChecked(true);
    tools->finishEditAction->trigger();
    EXPECT_EQ(answers.questions.size(), 1);
    // One of the 6 columns became three: 6 - 1 + 3 = 8.
    EXPECT_EQ(dis->NCOL, 8);
    EXPECT_EQ(model->gridData()->columnRefinements, QVector<qint32>(8, 1).toList());
    EXPECT_EQ(appData.mapView().interactionMode, 0);
    EXPECT_FALSE(tools->gridSizeCopyAction->isChecked()) << "leaving the grid edit unchecks the copy tools";
    // Width 0 and split factor 1 are the resting values of the copy tools, with nothing left to
    // carry to the next cell.
    EXPECT_EQ(dis->currentColumnWidth, 0.0);
    EXPECT_EQ(dis->currentColumnRefinement, 1);
}

TEST_F(GridEditingTest, CopyToolsCarryWidthsAndSplitFactorsToTheNextCells)
{
    ASSERT_TRUE(item->StartGridEditing());
    // DELR holds column widths and DELC row widths. These writes come after the edit began, so
    // answering No at the end has to undo them as well.
    dis->DELR[0] = 40;
    dis->DELC[0] = 60;
    model->gridData()->columnRefinements[0] = 2;
    // The cell is chosen before the tools are checked, because checking them captures the sizes
    // and split factor of the current cell.
    item->SetCurrentCell(0, 0, false);
    tools->gridSizeCopyAction->setChecked(true);
    tools->gridSplitCopyAction->setChecked(true);
    EXPECT_EQ(dis->currentColumnWidth, 40.0);
    EXPECT_EQ(dis->currentRowWidth, 60.0);
    EXPECT_EQ(dis->currentColumnRefinement, 2);

    // From cell (0, 0), Right gives column 1 the width 40 and factor 2, and Down gives row 1 the
    // width 60. The third entries show that cells not visited keep 100 and 1.
    pressInMap(Qt::Key_Right);
    pressInMap(Qt::Key_Down);
    EXPECT_EQ(dis->DELR.mid(0, 3), (QList<double>{40, 40, 100}));
    EXPECT_EQ(dis->DELC.mid(0, 3), (QList<double>{60, 60, 100}));
    EXPECT_EQ(model->gridData()->columnRefinements.mid(0, 3), (QList<qint32>{2, 2, 1}));
    EXPECT_TRUE(model->gridData()->m_bChanged);

    // Cancel keeps the edit and every state of the menu.
    testsupport::RecordingInteraction answers;
    answers.answers = {UserInteraction::Cancel};
    tools->finishEditAction->trigger();
    EXPECT_EQ(appData.mapView().interactionMode, 2);
    EXPECT_TRUE(tools->finishEditAction->isEnabled());
    EXPECT_TRUE(tools->gridSizeCopyAction->isChecked());
    // Cancel leaves the grid data registered as the data being edited, which is why the next
    // trigger can ask again.
    EXPECT_EQ(model->packageSet().editingData, model->gridData());

    // Answered No: the widths are those of the start, nothing is refined.
    answers.answers = {UserInteraction::No};
    tools->finishEditAction->trigger();
    // One question from the cancelled attempt and one from this one.
    EXPECT_EQ(answers.questions.size(), 2);
    EXPECT_EQ(dis->NCOL, 6);
    EXPECT_EQ(dis->DELR, QVector<double>(6, 100).toList());
    EXPECT_EQ(dis->DELC, QVector<double>(5, 100).toList());
    EXPECT_EQ(dis->currentRowWidth, 0.0);
    EXPECT_EQ(dis->currentRowRefinement, 1);
}

TEST_F(GridEditingTest, EqualValueRunsMergeAlongRows)
{
    QList<double> values = QVector<double>(30, 5.0).toList();
    // Row 0: three matching cells, then none; row 1: matches with gaps; 1.00002 is no match.
    for (int c = 0; c < 6; ++c) {
        values[c] = c < 3 ? 1.0 : 2.0;
        values[6 + c] = QList<double>{1.0, 2.0, 1.000005, 1.00002, 1.0, 1.0}[c];
    }
    // The view is given as x min, y min, x max, y max; these values put every cell inside it.
    const double everywhere[4] = {-1e300, -1e300, 1e300, 1e300};
    const VModflowGridMask::Highlight found =
        VModflowGridMask::collectEqualValueRuns(model->grid(), values, 1.0, everywhere, {}, {});
    // Three matches in row 0 and four in row 1, where 1.000005 is within the tolerance.
    EXPECT_EQ(found.count, 7);
    EXPECT_DOUBLE_EQ(found.area, 7 * 100.0 * 100.0);
    QList<int> sizes;
    for (const QList<ZPoint2D>& polygon : found.polygons)
        sizes << polygon.size();
    // A run of n cells gives one polygon of 2(n + 1) points, since the grid nodes along its edges
    // are kept: 3 cells give 8, single cells 4, and 2 cells 6.
    EXPECT_EQ(sizes, (QList<int>{8, 4, 4, 6}));

    // A matching cell outside the view counts but ends the run.
    const QList<ZPoint2D> first = dis->GetCellCornersWorld(0, 0);
    // Corner 0 is on the left and corner 1 on the right of the cell. The view ends 1 m short of
    // the right edge of column 0, so column 1 is outside it.
    const double leftOnly[4] = {first[0].x - 1, -1e300, first[1].x - 1, 1e300};
    const VModflowGridMask::Highlight clipped =
        VModflowGridMask::collectEqualValueRuns(model->grid(), values, 1.0, leftOnly, {}, {});
    EXPECT_EQ(clipped.count, 7);
    // One polygon from column 0 of each of the first two rows.
    EXPECT_EQ(clipped.polygons.size(), 2) << "only column 0 is in view";

    // A stop ends the walk after the row it was asked in, however early.
    const auto stopAtOnce = [] { return true; };
    EXPECT_EQ(VModflowGridMask::collectEqualValueRuns(model->grid(), values, 1.0, everywhere, {}, stopAtOnce).count, 3);

    // A list of the wrong size or a zero reference finds nothing it should not.
    EXPECT_EQ(VModflowGridMask::collectEqualValueRuns(model->grid(), values.mid(1), 1.0, everywhere, {}, {}).count, 0);
    // Against a reference of 0 just the exact 0.0 matches; even 1e-300 is a different value.
    values[29] = 0.0;
    values[28] = 1e-300;
    EXPECT_EQ(VModflowGridMask::collectEqualValueRuns(model->grid(), values, 0.0, everywhere, {}, {}).count, 1);
}

TEST_F(GridEditingTest, InsertHighlightsEqualStartingHeadsAndEscStopsAtTheNextRow)
{
    ParameterMenu* parameters = window->findChild<ParameterMenu*>();
    ASSERT_NE(parameters, nullptr);
    parameters->initialHeadAction->trigger();
    ASSERT_NE(model->packageSet().editingData, nullptr);
    // The camera is centred on the model with its whole width as the extent. Cells outside the
    // view would be counted but not drawn.
    window->canvas()->SetCameraView((model->m_x1 + model->m_x2) / 2, (model->m_y1 + model->m_y2) / 2,
                                    model->m_x2 - model->m_x1);
    appData.mapView().updateViewScaleFactors();
    appData.mapView().render();
    // A grid redraw clears the highlights (auto clear): the deferred redraws that starting the
    // edit asked for run first, as they would long before a modeller presses Insert.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !item->isEditRefreshPending() && !item->isShowDataPending() && !appData.updateTimer->isActive(); },
        5000));

    // Esc comes as soon as the highlight says it is drawing, within its first row.
    QTimer escape;
    // The timer has no interval, so it runs whenever the highlight lets events through. It is
    // stopped before the key press, which makes Esc arrive once.
    QObject::connect(&escape, &QTimer::timeout, [&] {
        if (appData.progressBar->m_pLabel->text() == QStringLiteral("Drawing Highlights. Press Esc to Stop.")) {
            escape.stop();
            pressInMap(Qt::Key_Escape);
        }
    });
    escape.start(0);
    // The key press returns when the highlight has ended, so the label can be read right after it.
    // Six cells of 100 m by 100 m give the area 60000.
    pressInMap(Qt::Key_Insert);
    EXPECT_EQ(appData.progressBar->m_pLabel->text().toStdString(), "Number of cells = 6; Area of cells = 60000")
        << "the first row only";
    EXPECT_EQ(mask->m_props1->GetNumberOfItems(), 1);

    // The Esc timer has stopped by now, so this walk reaches the last row and counts all 30 cells.
    pressInMap(Qt::Key_Insert);
    EXPECT_EQ(appData.progressBar->m_pLabel->text().toStdString(), "Number of cells = 30; Area of cells = 300000");
    EXPECT_EQ(mask->m_props1->GetNumberOfItems(), 2) << "the earlier highlight stays";

    // Marked cells are listed once; Finish Edit removes highlights and marks.
    EXPECT_TRUE(mask->AddCell(7));
    EXPECT_FALSE(mask->AddCell(7));
    EXPECT_EQ(mask->markedCells, QList<int>{7});
    // Draws the marked cells, which go into m_props2, apart from the highlights in m_props1.
    EXPECT_TRUE(mask->Create());
    EXPECT_EQ(mask->m_props2->GetNumberOfItems(), 1);
    tools->finishEditAction->trigger();
    EXPECT_EQ(mask->m_props1->GetNumberOfItems(), 0);
    EXPECT_EQ(mask->m_props2->GetNumberOfItems(), 0);
    EXPECT_TRUE(mask->markedCells.isEmpty());
}

TEST_F(GridEditingTest, LocationToolZoomsToTheCentreOfTheChosenCell)
{
    ASSERT_TRUE(tools->locationAction->isEnabled());
    // Queued before the trigger because the location dialog is modal and the trigger returns after
    // it has closed.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<LocationDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->tabWidget->setCurrentIndex(LocationDialog::ModelCellTab);
        // The spin boxes count from 1, whereas GetCellCenter() below counts from 0; both mean the
        // first cell.
        dialog->sbRow->setValue(1);
        dialog->sbColumn->setValue(1);
        dialog->accept();
    });
    tools->locationAction->trigger();
    double x = 0, y = 0;
    ASSERT_TRUE(dis->GetCellCenter(0, 0, x, y));
    // The camera works in view coordinates, so the centre of the cell is converted from map
    // coordinates before the comparison.
    const ZPoint2D expected = appData.mapView().mapToView(ZPoint2D(x, y));
    double focal[3];
    window->canvas()->m_camera->GetFocalPoint(focal);
    EXPECT_NEAR(focal[0], expected.x, 1e-6);
    EXPECT_NEAR(focal[1], expected.y, 1e-6);
}

// A section window as the mask sees it: a renderer, a pick map and no exaggeration.
class SectionStandIn : public SectionView
{
public:
    SectionStandIn() { window->AddRenderer(renderer); }
    vtkRenderer* sectionRenderer() override { return renderer; }
    PropMap& sectionPickMap() override { return picks; }
    double verticalExaggeration() const override { return 2.0; }
    // Counts everything in the renderer, so highlights and marks both have to be gone for 0.
    int shown() { return renderer->GetViewProps()->GetNumberOfItems(); }

    vtkNew<vtkRenderWindow> window;
    vtkNew<vtkRenderer> renderer;
    PropMap picks;
};

TEST_F(GridEditingTest, SectionHighlightsAndMarksFollowTheSectionCursor)
{
    SectionStandIn section;
    // Lets the section be drawn without a window on the screen.
    section.window->SetOffScreenRendering(1);
    // Column 0, rows 0 to 4, layers 0 and 1: the value at row 1 of layer 0 repeats twice more.
    const QList<double> values{3, 7, 7, 3, 3, /* layer 1 */ 7, 3, 3, 3, 3};
    // Arguments after the section are column 0, row 1 and layer 0. The reference is values[0 * 5 +
    // 1] = 7, found at indices 1, 2 and 5.
    EXPECT_EQ(mask->HighlightColumnSection(section, 0, 1, 0, values), 3);
    EXPECT_EQ(section.shown(), 1);
    EXPECT_EQ(mask->HighlightColumnSection(section, 0, 1, 0, values.mid(1)), 0) << "not NLAY x NROW values";
    EXPECT_EQ(mask->HighlightColumnSection(section, -1, 1, 0, values), 0) << "no section cursor";
    EXPECT_EQ(mask->HighlightRowSection(section, 2, 0, 1, QVector<double>(12, 1.0).toList()), 12);

    // A section cell is numbered layer * NROW + row: layer 1, row 2 gives 1 * 5 + 2 = 7. A second
    // call with the same number returns false and adds nothing.
    EXPECT_TRUE(mask->AddColumnSectionCell(1 * 5 + 2));
    EXPECT_FALSE(mask->AddColumnSectionCell(1 * 5 + 2));
    EXPECT_TRUE(mask->DrawColumnSectionMarks(section, 0));
    EXPECT_EQ(mask->columnSectionMarks, QList<int>{7});
    mask->ClearColumnSection(section, false);
    mask->ClearRowSection(section, false);
    EXPECT_EQ(section.shown(), 0);
    EXPECT_EQ(mask->columnSectionMarks, QList<int>{7}) << "clearing the drawing keeps the marks";
}

TEST_F(GridEditingTest, CopyCellDataWritesTheCapturedValueAndMarksTheCells)
{
    ParameterMenu* parameters = window->findChild<ParameterMenu*>();
    ASSERT_NE(parameters, nullptr);
    parameters->initialHeadAction->trigger();
    auto* heads = model->packageSet().editedPackage();
    ASSERT_NE(heads, nullptr);
    ASSERT_EQ(heads->currentValues().size(), 30);
    // Read before any edit, so the later checks compare with what the model really held.
    const double untouched = heads->currentValues()[8];
    heads->setCurrentValue(0, 12.5);
    item->SetCurrentCell(0, 0, false);
    tools->cellCopyAction->setChecked(true);  // takes the value of cell (0, 0)

    // Right leads to cell (0, 1), index 1, and Down to cell (1, 1), index 1 * 6 + 1 = 7. The cell
    // the value was taken from is not marked.
    pressInMap(Qt::Key_Right);
    pressInMap(Qt::Key_Down);
    EXPECT_EQ(heads->currentValues()[1], 12.5);
    EXPECT_EQ(heads->currentValues()[7], 12.5);
    EXPECT_EQ(heads->currentValues()[2], untouched);
    EXPECT_EQ(mask->markedCells, (QList<int>{1, 7}));
    EXPECT_EQ(mask->m_props2->GetNumberOfItems(), 1);

    // Without the tool the cells keep their values.
    tools->cellCopyAction->setChecked(false);
    pressInMap(Qt::Key_Right);
    EXPECT_EQ(heads->currentValues()[8], untouched);
    EXPECT_EQ(mask->markedCells.size(), 2);
}

TEST_F(GridEditingTest, RotationToolTurnsTheMapWithTheActiveGrid)
{
    MapView& view = appData.mapView();
    EXPECT_EQ(&model->mapRotation(), &view.rotation()) << "the model item gives its model the view's rotation";
    model->ActualGridAzimuth = 60;
    ASSERT_TRUE(tools->rotationAction->isEnabled());
    tools->rotationAction->trigger();
    EXPECT_TRUE(view.rotationToolChecked);
    // The map turns by the azimuth less 90 degrees: 60 gives -30, and 120 further down gives 30.
    // An azimuth of 90 leaves it unturned.
    EXPECT_DOUBLE_EQ(view.rotation().angle(), -30.0);
    const ZPoint2D corner = dis->gridNodes[0];
    EXPECT_EQ(dis->worldGridNodes[0], view.mapToView(corner)) << "the grid is drawn turned with the map";
    EXPECT_NE(dis->worldGridNodes[0], corner);

    // Only the active model's grid turns the map: a georeference applied while the active id
    // names no open model leaves the map as it is.
    const QString activeId = appData.session().activeModelId;
    appData.session().activeModelId = QStringLiteral("no such model");
    model->ActualGridAzimuth = 120;
    ModelMapRotation::applyGeoreference(*model);
    EXPECT_DOUBLE_EQ(view.rotation().angle(), -30.0);
    appData.session().activeModelId = activeId;
    ModelMapRotation::applyGeoreference(*model);
    EXPECT_DOUBLE_EQ(view.rotation().angle(), 30.0);

    // The second trigger switches the tool off, and the drawn nodes must fall back to the unturned
    // ones.
    tools->rotationAction->trigger();
    EXPECT_FALSE(view.rotationToolChecked);
    EXPECT_FALSE(view.rotation().isTurned());
    EXPECT_EQ(dis->worldGridNodes[0], dis->gridNodes[0]);
}

}  // namespace
