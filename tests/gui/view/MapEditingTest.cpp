/*
 * Drives the map of a whole main window with synthetic mouse, key and menu events and checks what
 * reaches the model: the array in edit, the current cell and the status bar. The fixture saves a
 * new project, adds one small model and borrows pointers to the canvas, its interactor and the
 * tool menu. Tests choose a tool by triggering its action, turn world points into pixels with
 * toDisplay and pass those to send. The trackball style keeps its click count between events, so a
 * left press that must count as the first one needs ResetClicks before it.
 */
#include "gui/view/MapInteraction.h"
#include "core/model/ModelParts.h"
#include "gui/shell/Shell.h"
#include "gui/packages/base/VModflowPackage.h"
#include "gui/canvas/MapView.h"
#include "core/model/ModelTestProject.h"
#include "gui/model/ModelSelection.h"
#include "support/FixedFilePrompts.h"
#include "support/InertPackage.h"
#include "gui/shell/FileMenu.h"
#include "gui/app/GAppData.h"
#include "gui/shell/Mainform.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/widgets/XStatusBarLabels.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/XModflowFolder.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPackage.h"
#include "gui/shapes/VPolygon2D.h"
#include "gui/tree/XObjectDockWindow.h"
#include "gui/tree/XObjectList.h"
#include "gui/view/XInteractorStyleTrackball.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <QVTKOpenGLNativeWidget.h>

#include <vtkCommand.h>
#include <vtkInteractorObserver.h>
#include <vtkRenderWindowInteractor.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// An array of the model in edit: one polygon, and a record of the map's context menu.
class EditedArray : public testsupport::InertPackage
{
public:
    explicit EditedArray(const PackageParts& parts) : InertPackage(parts)
    {
        m_qsDisplayName = QStringLiteral("Edited array");
        polygons = {ZPolygon2D(QRectF(100, 300, 200, 150), 1.0, 1)};
    }
    // Returns true for each kind of end and asks nothing, so no question of this package holds up
    // the test.
    bool FinishEdit(EditEnd) override { return true; }
    // Counts the call instead of opening a popup, which would wait for a choice.
    void showContextMenu() override { ++contextMenus; }

    int contextMenus = 0;
};

// The main window with a project holding one active 5 x 4 model.
class MapEditingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("site.gvproj");
        window = std::make_unique<Mainform>(shell);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->loadDefaultConfiguration();
        // The prompts have to be replaced before fileSaveAs runs, so that the path comes from them
        // and not from a file dialog.
        window->fileMenu()->setPrompts(std::make_unique<FixedFilePrompts>(path));
        ASSERT_TRUE(window->fileMenu()->fileSaveAs());
        auto* models = dynamic_cast<XModflowFolder*>(window->tocDock()->objectList()->folderOfType("Modflow Model"));
        ASSERT_NE(models, nullptr);
        item = models->AddNewModel(uniformGrid(5, 4, 2, 1));
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(shell.selection().activeModel(), item);
        canvas = window->canvas();
        interactor = canvas->m_interactor;
        tools = ToolMenu::of(appData.mapView());
    }
    void TearDown() override
    {
        // Goes first because the file menu is reached through the window. After the reset the raw
        // pointers taken from the window must not be used.
        window->fileMenu()->discardOrKeep(-1);
        window.reset();
    }
    void send(unsigned long event, double x, double y)
    {
        // The position is stored before the event is invoked because observers read it from the
        // interactor. Pixels count from the lower left corner of the view.
        interactor->SetEventInformation(int(std::lround(x)), int(std::lround(y)));
        interactor->InvokeEvent(event);
    }
    void toDisplay(const ZPoint2D& p, double& x, double& y)
    {
        double display[3];
        vtkInteractorObserver::ComputeWorldToDisplay(canvas->m_renderer, p.x, p.y, 0, display);
        // Rounded to whole pixels as send does, so 239.7 becomes 240 here and the same pixel is
        // sent. This is what lets a test compare the end of a drag exactly.
        x = std::round(display[0]);
        y = std::round(display[1]);
    }

    Shell shell;
    // A reference into shell, which therefore has to be declared above it. Shell also outlives the
    // window built on it.
    GAppData& appData = shell.data();
    QTemporaryDir dir;
    std::unique_ptr<Mainform> window;
    XModflowItem* item = nullptr;
    XCanvas3D* canvas = nullptr;
    vtkRenderWindowInteractor* interactor = nullptr;
    ToolMenu* tools = nullptr;
};

TEST_F(MapEditingTest, AnArrayInEditTakesTheMapsMenuAndVertexDragsUntilFinishEdit)
{
    // Navigation: the input tools wait for an edit.
    EXPECT_FALSE(tools->polygonAction->isEnabled());
    EXPECT_TRUE(tools->rowSliceAction->isEnabled()) << "a model is active";

    auto* array = new EditedArray(packagePartsOf(item->model()));
    ASSERT_TRUE(item->StartPackageEditing(array, true));
    EXPECT_TRUE(tools->modelEditorToolBar()->isEnabled());
    EXPECT_TRUE(tools->finishEditAction->isEnabled());
    ASSERT_TRUE(tools->polygonAction->isEnabled());
    tools->polygonAction->trigger();
    // The third number is half the height of the view in world units: around the centre y = 225
    // the map shows y from 25 to 425.
    canvas->SetCameraView(200, 225, 200);
    array->DrawPolygons();

    // A right click on the empty map opens the edited array's menu.
    const int* size = interactor->GetSize();
    // A spot 40 pixels in from the right edge and 30 up from the bottom, away from the polygon.
    // The move comes first so that the hover state belongs to this spot when the button goes down.
    send(vtkCommand::MouseMoveEvent, size[0] - 40, 30);
    send(vtkCommand::RightButtonPressEvent, size[0] - 40, 30);
    send(vtkCommand::RightButtonReleaseEvent, size[0] - 40, 30);
    EXPECT_EQ(array->contextMenus, 1);

    // Its polygon's corner follows a left drag.
    double x, y;
    toDisplay(array->polygons[0].points[0], x, y);
    MapInteraction::of(*canvas)->trackballStyle()->ResetClicks();
    send(vtkCommand::MouseMoveEvent, x, y);
    // Fatal on purpose: unless the polygon is under the pointer, the drag below would not act on
    // its corner and the later checks would mean nothing.
    ASSERT_EQ(MapInteraction::of(*canvas)->trackballStyle()->HoverVisual, VModflowPackage::of(*array)->polygonVisual);
    send(vtkCommand::LeftButtonPressEvent, x, y);
    // Four steps of (10, -5) end at (x + 40, y - 20), the pixel of the release.
    for (int i = 1; i <= 4; ++i)
        send(vtkCommand::MouseMoveEvent, x + 10 * i, y - 5 * i);
    send(vtkCommand::LeftButtonReleaseEvent, x + 40, y - 20);
    double ex, ey;
    toDisplay(array->polygons[0].points[0], ex, ey);
    EXPECT_DOUBLE_EQ(ex, x + 40);
    EXPECT_DOUBLE_EQ(ey, y - 20);

    // Keys typed on the map move the model's current cell.
    canvas->vtkWidget()->setFocus();
    const int column = item->model()->grid().currentColumn;
    // This goes through the Qt widget, which needs the focus, while the mouse events above are
    // invoked on the interactor itself.
    QTest::keyClick(canvas->vtkWidget(), Qt::Key_Right);
    EXPECT_EQ(item->model()->grid().currentColumn, column + 1);

    // Finish Edit ends the edit with the save question allowed and returns to navigation.
    tools->finishEditAction->trigger();
    EXPECT_EQ(item->model()->packageSet().editingData, nullptr);
    EXPECT_FALSE(tools->finishEditAction->isEnabled());
    EXPECT_FALSE(tools->polygonAction->isEnabled());
    EXPECT_TRUE(tools->cellByCellAction->isChecked());
    EXPECT_EQ(appData.mapView().interactionMode, 0);
    // Once the edit has ended, the view must not keep pointing at the polygon that was dragged.
    EXPECT_EQ(appData.mapView().lastPickedVisual, nullptr);
}

TEST_F(MapEditingTest, EveryMapToolShowsTheCellUnderTheMouseInTheStatusBar)
{
    XStatusBarLabels* labels = canvas->statusLabels();
    ASSERT_NE(labels, nullptr);
    // Centred on the 500 x 400 grid with a half height of 300, so y runs from -100 to 500 and the
    // grid has a margin above and below.
    canvas->SetCameraView(250, 200, 300);
    canvas->render();
    double x, y;
    toDisplay(ZPoint2D(150, 250), x, y);  // column 2, row 2 (counted from 1)
    for (QAction* tool : {tools->zoomAction, tools->measureAction, tools->panAction}) {
        // Emptied for each tool, or the text left by the tool before would satisfy the check.
        labels->SetCellPosition(QString());
        tool->trigger();
        send(vtkCommand::MouseMoveEvent, x, y);
        EXPECT_TRUE(labels->m_pCellLabel->text().endsWith("Cell: (1, 2, 2)"))
            << tool->text().toStdString() << ": " << labels->m_pCellLabel->text().toStdString();
    }
}

TEST_F(MapEditingTest, AClickOnTheGridMovesTheCurrentCellUnlessAnArrayIsEditedByShapes)
{
    // The 5 x 4 grid of 100 m cells; the map shows it whole.
    canvas->SetCameraView(250, 200, 300);
    double x, y;
    toDisplay(ZPoint2D(350, 50), x, y);  // column 4, row 4 (counted from 1, row 1 at the top)
    MapInteraction::of(*canvas)->trackballStyle()->ResetClicks();
    send(vtkCommand::LeftButtonPressEvent, x, y);
    send(vtkCommand::LeftButtonReleaseEvent, x, y);
    // Indices count from 0: x = 350 gives 350 / 100 = 3.5, column 3. Rows count down from the top
    // edge at 400: (400 - 50) / 100 = 3.5, row 3.
    EXPECT_EQ(item->model()->grid().currentColumn, 3);
    EXPECT_EQ(item->model()->grid().currentRow, 3);

    // Outside the grid nothing moves.
    toDisplay(ZPoint2D(700, 50), x, y);
    MapInteraction::of(*canvas)->trackballStyle()->ResetClicks();
    send(vtkCommand::LeftButtonPressEvent, x, y);
    send(vtkCommand::LeftButtonReleaseEvent, x, y);
    EXPECT_EQ(item->model()->grid().currentColumn, 3);

    // With an array edited through its polygons a click leaves the cell alone.
    auto* array = new EditedArray(packagePartsOf(item->model()));
    ASSERT_TRUE(item->StartPackageEditing(array, true));
    tools->polygonAction->trigger();
    // The cell in the top left corner, column 0 and row 0, so a click that got through would
    // change the column from 3.
    toDisplay(ZPoint2D(50, 350), x, y);
    MapInteraction::of(*canvas)->trackballStyle()->ResetClicks();
    send(vtkCommand::LeftButtonPressEvent, x, y);
    send(vtkCommand::LeftButtonReleaseEvent, x, y);
    EXPECT_EQ(item->model()->grid().currentColumn, 3);
    // The array is still in edit and the pixel is the same; only the tool differs. The cell moving
    // now shows that the polygon tool held the first click back.
    tools->cellByCellAction->trigger();
    MapInteraction::of(*canvas)->trackballStyle()->ResetClicks();
    send(vtkCommand::LeftButtonPressEvent, x, y);
    send(vtkCommand::LeftButtonReleaseEvent, x, y);
    EXPECT_EQ(item->model()->grid().currentColumn, 0);
    EXPECT_EQ(item->model()->grid().currentRow, 0);
}

TEST_F(MapEditingTest, ADoubleClickMovesTheCurrentCellEvenWhileShapesAreEdited)
{
    canvas->SetCameraView(250, 200, 300);
    auto* array = new EditedArray(packagePartsOf(item->model()));
    ASSERT_TRUE(item->StartPackageEditing(array, true));
    tools->polygonAction->trigger();
    const auto doubleClick = [this](const ZPoint2D& p) {
        double x, y;
        toDisplay(p, x, y);
        MapInteraction::of(*canvas)->trackballStyle()->ResetClicks();
        // Two presses at one pixel with no reset between them make the double click. The resets
        // around the loop keep clicks of an earlier or later call from being counted with it.
        for (int i = 0; i < 2; ++i) {
            send(vtkCommand::LeftButtonPressEvent, x, y);
            send(vtkCommand::LeftButtonReleaseEvent, x, y);
        }
        MapInteraction::of(*canvas)->trackballStyle()->ResetClicks();
    };
    const int column = item->model()->grid().currentColumn, row = item->model()->grid().currentRow;
    // Without an active model the double click does nothing.
    shell.selection().clear();
    // The same point moves the cell further down once the model is active again, so the missing
    // model is what stops it here.
    doubleClick(ZPoint2D(350, 50));
    shell.selection().setActiveModel(item);
    EXPECT_EQ(item->model()->grid().currentColumn, column);
    EXPECT_EQ(item->model()->grid().currentRow, row);

    doubleClick(ZPoint2D(350, 50));  // column 4, row 4 (counted from 1)
    EXPECT_EQ(item->model()->grid().currentColumn, 3);
    EXPECT_EQ(item->model()->grid().currentRow, 3);
    // Outside the grid the cell stays.
    doubleClick(ZPoint2D(700, 50));
    EXPECT_EQ(item->model()->grid().currentColumn, 3);
    EXPECT_EQ(item->model()->grid().currentRow, 3);
    // Ends the edit so that TearDown closes the window with no array in edit.
    tools->finishEditAction->trigger();
}

}  // namespace
