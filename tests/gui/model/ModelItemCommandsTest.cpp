/*
 * Tests what keys, mouse and menus do to the current cell of a model shown in the main window.
 * Commands go in through MapKeyPressed, SetCurrentCell, menu actions or mouse events, and results
 * are read from the grid, the edited package, the dialogs and the recorded messages.
 * packageSet().editingData decides what a cell edit works on and the checkable tool actions decide
 * how, so both have to be set up before the cursor moves. Cells are counted from zero and their
 * values are found at column + row * number of columns.
 */
#include "gui/app/InterfaceGlobals.h"
#include "core/model/ModelParts.h"
#include "gui/canvas/MapView.h"
#include "support/RecordingInteraction.h"
#include "MainWindowProject.h"
#include "core/model/ModelTestProject.h"
#include "gui/app/GAppData.h"
#include "gui/shell/Mainform.h"
#include "core/app/XEnum.h"
#include "gui/menus/DiscretizationMenu.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/PackageRecordEdits.h"
#include "gui/model/PackageRequestEditors.h"
#include "gui/model/XModflowFolder.h"
#include "gui/model/XModflowItem.h"
#include "gui/model/XModflowPropertyTable.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/tree/XPropertyDockWindow.h"
#include "gui/canvas/VPushPin.h"
#include "gui/widgets/ValueInputDialog.h"
#include "support/OnModal.h"
#include "support/TestSupport.h"
#include "gui/widgets/TextFileWindow.h"
#include "gui/menus/ModflowMenu.h"
#include <QPlainTextEdit>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/packages/riv/ZModflowRIVPackage.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "gui/canvas/XCanvas3D.h"
#include <vtkRenderer.h>
#include <QVTKOpenGLNativeWidget.h>
#include <cmath>

#include <QAction>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Adds a shortcut to the model under test and an interaction that records messages for the tests
// to read.
class ModelItemCommandsTest : public MainWindowProject
{
protected:
    // Sets model along with the returned item. Both are null when no model could be added, so a
    // test has to assert the item before it uses model.
    XModflowItem* addModel(int ncol, int nrow, int nlay)
    {
        XModflowItem* item = models()->AddNewModel(uniformGrid(ncol, nrow, nlay, 1));
        model = item ? item->model() : nullptr;
        return item;
    }

    // Hands the key straight to the item, past focus and event delivery, and returns whether the
    // item took it.
    bool press(XModflowItem* item, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        return item->MapKeyPressed(&event);
    }

    QString aquiferHeader(XModflowItem* item) const
    {
        // Gives an empty string when the property table is of another type or has no item at row
        // 9, so a comparison fails instead of reading through a null pointer.
        auto* table = dynamic_cast<XModflowPropertyTable*>(item->propertyTable());
        return table && table->item(9, 0) ? table->item(9, 0)->text() : QString();
    }

    // Borrowed from the item. A test that adds its model without addModel has to set this itself
    // before using it.
    ZModflowData* model = nullptr;
    testsupport::RecordingInteraction messages;
};

// Traced from column 0, row 3: Ctrl+Right goes to the last column, 99; Home steps diagonally up
// and left to 98, 2; Ctrl+Down goes to the last row, 7. With Shift the page keys change the layer
// and leave the cell alone.
TEST_F(ModelItemCommandsTest, KeysMoveTheCurrentCellInsideTheGridAndShiftPageChangesTheLayer)
{
    XModflowItem* item = addModel(100, 8, 2);
    ASSERT_NE(item, nullptr);
    model->grid().currentColumn = 0;
    model->grid().currentRow = 3;

    EXPECT_TRUE(press(item, Qt::Key_Left));
    EXPECT_EQ(model->grid().currentColumn, 0) << "no cell left of column 0";
    press(item, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(model->grid().currentColumn, 99);
    EXPECT_EQ(model->grid().currentRow, 3);
    press(item, Qt::Key_Home);
    EXPECT_EQ(model->grid().currentColumn, 98);
    EXPECT_EQ(model->grid().currentRow, 2);
    press(item, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(model->grid().currentRow, 7);

    ASSERT_EQ(model->grid().currentLayer, 0);
    press(item, Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_EQ(model->grid().currentLayer, 1);
    EXPECT_EQ(model->grid().currentColumn, 98) << "a layer change moves no cell";
    press(item, Qt::Key_PageUp, Qt::ShiftModifier);
    EXPECT_EQ(model->grid().currentLayer, 0);
    press(item, Qt::Key_PageUp, Qt::ShiftModifier);
    EXPECT_EQ(model->grid().currentLayer, 0) << "no layer above the first";
    EXPECT_FALSE(press(item, Qt::Key_A));
}

TEST_F(ModelItemCommandsTest, CopyCellDataWritesTheTruncatedValueIntoTheBoundaryBuffer)
{
    XModflowItem* item = addModel(6, 5, 1);
    ASSERT_NE(item, nullptr);
    // The action starts the edit of this property and makes it editingData; the copied value is
    // taken from that object.
    window->discretizationMenu()->iboundAction->trigger();
    auto* ibound = dynamic_cast<ZModflowAquiferProperty*>(model->packageSet().editingData);
    ASSERT_NE(ibound, nullptr);
    toolMenu()->cellCopyAction->setChecked(true);

    // Truncation goes towards zero: 2.7 is stored as 2, and -1.5 as -1, where rounding down would
    // give -2.
    const struct {
        double copied;
        int column, row;
        double stored;
    } cases[] = {{2.7, 2, 1, 2.0}, {-1.5, 4, 3, -1.0}};
    for (const auto& c : cases) {
        ibound->currentCellValue = c.copied;
        item->SetCurrentCell(c.column, c.row, true);
        // With six columns, column 2 in row 1 is index 8 and column 4 in row 3 is index 22.
        EXPECT_EQ(model->grid().currentLayerIBOUND.value(c.column + c.row * 6), c.stored) << c.copied;
        EXPECT_TRUE(model->cellMask().cells.contains(c.column + c.row * 6));
        EXPECT_TRUE(item->isEditRefreshPending());
    }
    item->SetCurrentCell(4, 3, true);
    EXPECT_EQ(model->cellMask().cells.size(), 2) << "a cell is marked once";
    item->SetCurrentCell(6, 0, true);
    EXPECT_EQ(model->grid().currentColumn, 4) << "outside the grid: the cursor stays";
}

TEST_F(ModelItemCommandsTest, PropertiesFollowTheCursorOnceItRests)
{
    XModflowItem* item = addModel(6, 5, 1);
    ASSERT_NE(item, nullptr);
    item->SetCurrentCell(1, 1, false);
    item->RequestShowData();
    item->SetCurrentCell(3, 2, false);
    item->RequestShowData();
    EXPECT_TRUE(item->isShowDataPending());
    // 60 ms lie inside the restarted wait; the further 150 ms take it past its end.
    QTest::qWait(60);
    EXPECT_TRUE(item->isShowDataPending()) << "the second request restarted the wait";
    QTest::qWait(150);
    EXPECT_FALSE(item->isShowDataPending());
    // The header counts from one: layer 0, row 2, column 3 reads [1, 3, 4], and the cell number is
    // 3 + 2 * 6 + 1 = 16.
    EXPECT_EQ(aquiferHeader(item), "Aquifer Parameters at [1, 3, 4] - [16]");
    EXPECT_EQ(window->propertiesDock()->currentWidget(), item->propertyTable());
}

// Where no text editor starts, "Lake Gage Output..." shows the file in the program's own viewer
// with no word about the editor, as the import log is shown; a missing file is named.
TEST_F(ModelItemCommandsTest, ViewersShowTheFileWithoutAnEditorAndTellWhichFileIsMissing)
{
    XModflowItem* item = addModel(6, 5, 1);
    ASSERT_NE(item, nullptr);
    const QString path = model->GetModelFolder(true) + "/modflow.list";
    // Makes sure that the listing is missing, whatever adding the model has left in its folder.
    QFile::remove(path);
    item->ShowRunListingFile();
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages.first(), "The file does not exist:\n" + path);
    EXPECT_FALSE(item->ShowZoneBudgetCsvFile());

    messages.messages.clear();
    const QByteArray gages = "\"LAKE 1 STAGE\"\n 1.0 110.275\n";
    const QString gagePath = model->GetModelFolder(true) + "/modflow.poolprobeoutput";
    ASSERT_TRUE(testsupport::writeWholeFile(gagePath, gages));
    appData.engines.textEditor = dir.filePath("no-such-editor");
    item->setAsActiveModel();
    auto* menu = window->findChild<ModflowMenu*>();
    ASSERT_NE(menu, nullptr);
    // The menu is brought up to date after the file is written and the model made active. The
    // action must be enabled by then, because trigger() does nothing on a disabled action.
    menu->updateMenu(item);
    ASSERT_TRUE(menu->poolprobeAction->isEnabled());
    menu->poolprobeAction->trigger();
    TextFileWindow* shown = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<TextFileWindow*>(widget); candidate && candidate->isVisible())
            shown = candidate;
    ASSERT_NE(shown, nullptr) << messages.messages.join('|').toStdString();
    EXPECT_EQ(shown->windowTitle(), "modflow.poolprobeoutput");
    EXPECT_EQ(shown->text()->toPlainText(), QString::fromLatin1(gages));
    EXPECT_TRUE(messages.messages.isEmpty()) << messages.messages.join('|').toStdString();
    shown->close();
}

TEST_F(ModelItemCommandsTest, CopyGridSizeGivesVisitedCellsTheCopiedWidths)
{
    XModflowItem* item = addModel(6, 5, 1);
    ASSERT_NE(item, nullptr);
    ZModflowDiscretization* dis = model->grid().discretization;
    toolMenu()->gridSizeCopyAction->setChecked(true);  // takes the current cell's widths
    // Set after the tool is switched on, since switching it on would replace both widths with
    // those of the current cell.
    dis->currentColumnWidth = 40;
    dis->currentRowWidth = 70;
    // The start cell is set directly and not through a move, so it is not a visited cell and keeps
    // its own widths.
    model->grid().currentColumn = 0;
    model->grid().currentRow = 0;
    for (int step = 0; step < 3; ++step)
        press(item, Qt::Key_PageDown);  // diagonally down to the right
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(dis->DELR[i], 40) << i;
        EXPECT_EQ(dis->DELC[i], 70) << i;
    }
    EXPECT_EQ(dis->DELR[4], 100) << "not visited";
    // Columns 1 to 3 are now 40 wide, while 0, 4 and 5 keep 100, which makes 420.
    EXPECT_DOUBLE_EQ(dis->GetTotalColumnWidth(true), 3 * 40 + 3 * 100);

    // A cell that has the copied widths already changes nothing and leaves the timer alone.
    EXPECT_TRUE(item->isEditRefreshPending());
    // The refresh asked for by the visits has to run out first; otherwise the check after the next
    // move could not tell a new request from the old one.
    ASSERT_TRUE(QTest::qWaitFor([item] { return !item->isEditRefreshPending(); }, 5000));
    item->SetCurrentCell(3, 3, true);
    EXPECT_FALSE(item->isEditRefreshPending());
    toolMenu()->gridSizeCopyAction->setChecked(false);
}

TEST_F(ModelItemCommandsTest, DateTimeFindsItsPeriodAndLocationZoomPinsOnlyWhenAsked)
{
    XModflowItem* item = models()->AddNewModel(uniformGrid(6, 5, 1, 3));
    ASSERT_NE(item, nullptr);
    model = item->model();
    const QDateTime start = model->grid().discretization->GetTimeStepStartDateTime(1, 0);
    const QDateTime end = model->grid().discretization->GetTimeStepEndDateTime(1, 0);
    // The middle of the second period lies clear of both its ends. The date has to select period 1
    // and step 0, while m_currentDateTime keeps the exact moment and is not moved to the start of
    // the step.
    const QDateTime inSecond = start.addMSecs(start.msecsTo(end) / 2);
    ASSERT_LT(start, inSecond);
    item->setDateTime(inSecond.date(), inSecond.time());
    EXPECT_EQ(model->grid().currentStressPeriod, 1);
    EXPECT_EQ(model->grid().currentTimeStep, 0);
    EXPECT_EQ(model->m_currentDateTime, inSecond);

    VPushPin* pin = gAppData->mapView().pushPin();
    ASSERT_NE(pin, nullptr);
    // Cleared so that the changed state seen afterwards comes from ZoomToLocation.
    gAppData->session().setChanged(false);
    item->ZoomToLocation(250, 350, false);
    EXPECT_TRUE(gAppData->session().isChanged());
    EXPECT_EQ(pin->TimerId, 0) << "no pin without asking";
    item->ZoomToLocation(250, 350, true);
    EXPECT_NE(pin->TimerId, 0);
    EXPECT_EQ(pin->Point.x, 250);
    EXPECT_EQ(pin->Point.y, 350);
}

TEST_F(ModelItemCommandsTest, ReturnEditsTheCurrentCellWithTheCellByCellTool)
{
    XModflowItem* item = addModel(6, 5, 1);
    ASSERT_NE(item, nullptr);
    window->discretizationMenu()->iboundAction->trigger();
    auto* ibound = dynamic_cast<ZModflowAquiferProperty*>(model->packageSet().editingData);
    ASSERT_NE(ibound, nullptr);
    ASSERT_TRUE(toolMenu()->cellByCellAction->isChecked());
    item->SetCurrentCell(2, 1, false);
    bool asked = false;
    // The dialog is modal and holds up press() until it is closed, so its answer has to be queued
    // before the key is pressed. If another window or none is up by then, asked stays false and
    // the test fails.
    QTimer::singleShot(50, [&asked] {
        if (auto* dialog = qobject_cast<ValueInputDialog*>(QApplication::activeModalWidget())) {
            asked = true;
            dialog->le0->setText("-1");
            dialog->accept();
        }
    });
    // Cleared first, so that true at the end comes from the key press.
    model->setStopDrawing(false);
    EXPECT_TRUE(press(item, Qt::Key_Return));
    EXPECT_TRUE(asked);
    EXPECT_EQ(ibound->currentValues().value(2 + 1 * 6), -1);
    EXPECT_TRUE(model->stopDrawing()) << "then as Escape";
}

TEST_F(ModelItemCommandsTest, ReturnEditsTheRiversAtTheCurrentCellWithTheCellByCellTool)
{
    XModflowItem* item = addModel(6, 5, 1);
    ASSERT_NE(item, nullptr);
    auto* riv = new ZModflowRIVPackage(packagePartsOf(model));  // owned by the model
    model->packageSet().editingData = riv;
    toolMenu()->cellByCellAction->setChecked(true);
    item->SetCurrentCell(2, 1, false);
    QList<int> edited;
    // Takes the place of the river editor. It notes the cell it was called for and then goes
    // through the package's own request and apply steps with one instance, so the storing is
    // tested along with the call.
    PackageRecordEdits::set(PackageKind::RIV, [&edited, riv, this](ZModflowPackage& package, CellEditPlace place,
                                                                 int layer, int row, int column, QWidget* over) {
        EXPECT_EQ(&package, riv);
        EXPECT_EQ(place, CellEditPlace::CurrentCell);
        EXPECT_EQ(over, window.get()) << "the cell editor opens over the main window";
        edited << layer << row << column;
        ZModflowRIVPackage::CellEditRequest request = riv->cellEditRequest(place, layer, row, column);
        request.instances = {ZModflowRIVCell(0, 0, 0, 5, 2, 1, 0)};
        riv->applyCellEdit(request);
        return true;
    });
    model->setStopDrawing(false);
    EXPECT_TRUE(press(item, Qt::Key_Return));
    // The editor refers to the local list and to riv, so it is taken out of the registry before
    // the test ends.
    PackageRecordEdits::set(PackageKind::RIV, {});
    model->packageSet().editingData = nullptr;
    // The order is layer, row, column, so column 2 in row 1 of layer 0 reads 0, 1, 2.
    EXPECT_EQ(edited, QList<int>({0, 1, 2}));
    ASSERT_EQ(riv->CellInstances(0, 1, 2).size(), 1);
    EXPECT_EQ(riv->m_CurrentCellInstances.size(), 1);
}

// The point of the map widget over the centre of a cell.
QPoint canvasPointOfCell(XModflowItem* item, int column, int row)
{
    double x = 0, y = 0;
    EXPECT_TRUE(item->model()->grid().discretization->GetCellCenter(column, row, x, y));
    // The way from a cell to the widget has three steps: map to view coordinates, view coordinates
    // to the renderer's display pixels, and display pixels to widget points.
    const ZPoint2D view = gAppData->mapView().mapToView(ZPoint2D(x, y));
    vtkRenderer* renderer = gAppData->mapView().canvas()->m_renderer;
    renderer->SetWorldPoint(view.x, view.y, 0.0, 1.0);
    renderer->WorldToDisplay();
    const double* d = renderer->GetDisplayPoint();
    QWidget* canvas = gAppData->mapView().canvas()->vtkWidget();
    const double ratio = canvas->devicePixelRatioF();
    // VTK counts device pixels from the bottom, Qt counts device-independent points from the top,
    // so both values are divided by the pixel ratio and y is turned over. With height 400, ratio 2
    // and display y 100 the result is 400 - 1 - 50 = 349.
    const QPoint at(int(std::lround(d[0] / ratio)), int(std::lround(canvas->height() - 1 - d[1] / ratio)));
    // A cell outside the view would give a click that misses the map, so callers zoom to the model
    // and render before they ask for a point.
    EXPECT_TRUE(canvas->rect().contains(at));
    return at;
}

// Two clicks on a cell of the map, as the Pan Tool sees them: the second press makes the double click.
void doubleClickCell(XModflowItem* item, int column, int row)
{
    const QPoint at = canvasPointOfCell(item, column, row);
    QWidget* canvas = gAppData->mapView().canvas()->vtkWidget();
    // Both clicks fall on the same point with no wait between them, which makes them a pair.
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, at);
}

// A double click on a cell as the window system delivers it: the second press comes as a
// double-click event alone.
void windowDoubleClickCell(QWidget* window, XModflowItem* item, int column, int row)
{
    const QPoint at = canvasPointOfCell(item, column, row);
    // The event goes to the native window and Qt finds the widget under the point itself, so the
    // canvas point is first mapped to window coordinates. The window must already have its native
    // handle.
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       gAppData->mapView().canvas()->vtkWidget()->mapTo(window, at));
}

TEST_F(ModelItemCommandsTest, ADoubleClickOnTheMapOpensTheCellEditorWhereReturnDoes)
{
    XModflowItem* item = addModel(6, 5, 1);
    ASSERT_NE(item, nullptr);
    item->ZoomTo();
    gAppData->mapView().render();
    auto* riv = new ZModflowRIVPackage(packagePartsOf(model));  // owned by the model
    model->packageSet().editingData = riv;
    toolMenu()->cellByCellAction->setChecked(true);
    QList<int> edited;
    PackageRecordEdits::set(PackageKind::RIV, [&edited](ZModflowPackage&, CellEditPlace, int layer, int row, int column,
                                                        QWidget*) {
        edited << layer << row << column;
        // The editor only notes the cell and reports that nothing was edited.
        return false;
    });
    doubleClickCell(item, 3, 2);
    EXPECT_EQ(edited, QList<int>({0, 2, 3})) << "the editor of the double-clicked cell";
    EXPECT_EQ(model->grid().currentColumn, 3);
    EXPECT_EQ(model->grid().currentRow, 2);

    // Without the cell-by-cell tool Return opens nothing, and neither does a double click.
    edited.clear();
    toolMenu()->cellByCellAction->setChecked(false);
    QTest::qWait(600);  // the two clicks above are no longer a pair with the next ones
    doubleClickCell(item, 1, 1);
    EXPECT_TRUE(edited.isEmpty());
    // The clicks still move the current cell, so the empty list means that they reached the map
    // and the editor alone was held back.
    EXPECT_EQ(model->grid().currentColumn, 1);
    PackageRecordEdits::set(PackageKind::RIV, {});
    model->packageSet().editingData = nullptr;
}

TEST_F(ModelItemCommandsTest, ReturnAndDoubleClickOpenTheReachEditorOfTheStreamflowRouting)
{
    XModflowItem* item = addModel(6, 5, 1);
    ASSERT_NE(item, nullptr);
    item->ZoomTo();
    gAppData->mapView().render();
    auto* sfr = new ZModflowSFR2Package(packagePartsOf(model), nullptr);  // owned by the model
    model->packageSet().editingData = sfr;
    toolMenu()->cellByCellAction->setChecked(true);
    QList<QList<int>> asked;
    // Kept so that the editor registered before the test can be put back at its end.
    const PackageRecordEdits::Editor before = PackageRecordEdits::of(PackageKind::SFR2);
    // requestCellEditor turns a function that works on a reach request into the form the registry
    // holds, so the test sees the request the package has filled for the cell.
    PackageRecordEdits::set(PackageKind::SFR2,
                            requestCellEditor<ZModflowSFR2Package, ZModflowSFR2Package::ReachEditRequest>(
                                [&asked](ZModflowSFR2Package&, ZModflowSFR2Package::ReachEditRequest& request, QWidget*) {
                                    // A request without reaches is not noted; it would show as a
                                    // missing entry in asked instead of a read past the end of an
                                    // empty list.
                                    if (!request.reaches.isEmpty())
                                        asked << QList<int>{request.reaches[0].Layer, request.reaches[0].Row,
                                                            request.reaches[0].Column};
                                    return false;
                                }));
    item->SetCurrentCell(4, 3, false);
    EXPECT_TRUE(press(item, Qt::Key_Return));
    doubleClickCell(item, 2, 1);
    PackageRecordEdits::set(PackageKind::SFR2, before);
    model->packageSet().editingData = nullptr;
    // The first entry comes from Return at column 4, row 3, the second from the double click at
    // column 2, row 1.
    EXPECT_EQ(asked, (QList<QList<int>>{{0, 3, 4}, {0, 1, 2}}));
}


// The edit of a package started from the menu: it opens on the period the map shows, and a
// double click on a cell opens the cell's dialog at once.
TEST_F(ModelItemCommandsTest, AnEditKeepsTheShownPeriodAndADoubleClickOpensTheCellDialog)
{
    XModflowItem* item = models()->AddNewModel(uniformGrid(6, 5, 1, 3));
    ASSERT_NE(item, nullptr);
    model = item->model();
    item->ZoomTo();
    gAppData->mapView().render();
    item->setAsActiveModel();
    // The combo box needs the periods of this model before index 2 can be chosen in it.
    window->discretizationMenu()->updatePeriodComboBox();
    window->discretizationMenu()->periodComboBox->setCurrentIndex(2);
    ASSERT_EQ(model->grid().currentStressPeriod, 2);

    window->discretizationMenu()->iboundAction->trigger();
    auto* ibound = dynamic_cast<ZModflowAquiferProperty*>(model->packageSet().editingData);
    ASSERT_NE(ibound, nullptr);
    EXPECT_EQ(model->grid().currentStressPeriod, 2) << "the edit starts on the shown period";
    EXPECT_EQ(window->discretizationMenu()->periodComboBox->currentIndex(), 2);
    ASSERT_TRUE(toolMenu()->cellByCellAction->isChecked());

    QStringList asked;
    // Set up before the double click, because the dialog is modal and has to be answered while it
    // is open.
    testsupport::onModal<ValueInputDialog>([&asked](ValueInputDialog& dialog) {
        asked << dialog.windowTitle();
        dialog.le0->setText("-1");
        dialog.accept();
    });
    windowDoubleClickCell(window.get(), item, 3, 2);
    // The dialog need not have been answered when the click call returns, so up to 3 s are allowed
    // for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty(); }, 3000)) << "no cell dialog after a double click";
    EXPECT_EQ(model->grid().currentColumn, 3);
    EXPECT_EQ(model->grid().currentRow, 2);
    // Column 3 in row 2 of six columns is index 15.
    EXPECT_EQ(ibound->currentValues().value(3 + 2 * 6), -1) << "the dialog edited the double-clicked cell";
    // Ends the edit that the menu action began, so that none is left open when the fixture is torn
    // down.
    EXPECT_TRUE(item->EndPackageEditing(ibound, false));
}

}  // namespace
