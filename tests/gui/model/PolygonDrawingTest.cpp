#include "support/RecordingInteraction.h"
#include "ImportedModelProject.h"
#include "gui/canvas/MapView.h"
#include "core/model/ModelTestProject.h"
#include "ModalAnswers.h"
#include "gui/model/ModelSelection.h"
#include "support/FixedFilePrompts.h"
#include "support/PopupChooser.h"
#include "gui/shell/FileMenu.h"
#include "gui/app/GAppData.h"
#include "gui/shell/Mainform.h"
#include "core/app/XEnum.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/menus/ParameterMenu.h"
#include "gui/menus/ToolMenu.h"
#include "core/geometry/PlaneGeometry.h"
#include "gui/widgets/ValueInputDialog.h"
#include "gui/model/NewModelDialog.h"
#include "gui/model/XModflowFolder.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/shapes/DrawnShapes.h"
#include "gui/tree/XObjectDockWindow.h"
#include "gui/tree/XObjectList.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkCamera.h>
#include <vtkInteractorObserver.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using testsupport::PopupChooser;

// The main window over a saved project with one model, whose hydraulic heads is edited
// on the map with the mouse.
class PolygonDrawingTest : public ImportedModelProject
{
protected:
    void SetUp() override
    {
        ImportedModelProject::SetUp();
    }

    void TearDown() override
    {
        ImportedModelProject::TearDown();
    }

    // The active model's starting heads, opened for editing from the Parameters menu (a single
    // array; the flow properties open with their parameter numbers).
    ZModflowAquiferProperty* editArray(XModflowItem* item)
    {
        EXPECT_EQ(selection().activeModel(), item);
        auto* menu = window->findChild<ParameterMenu*>();
        if (!menu)
            return nullptr;
        menu->initialHeadAction->trigger();
        return dynamic_cast<ZModflowAquiferProperty*>(item->model()->packageSet().editingData);
    }

    QWidget* mapWidget() const { return appData.mapView().canvas()->vtkWidget(); }

    // Widget position of a map point (the view has no rotation here).
    QPoint widgetPoint(const ZPoint2D& map) const
    {
        double display[3];
        vtkInteractorObserver::ComputeWorldToDisplay(appData.mapView().canvas()->m_renderer, map.x, map.y, 0, display);
        const int height = mapWidget()->height();
        return QPoint(int(std::lround(display[0])), height - 1 - int(std::lround(display[1])));
    }
    ZPoint2D mapPoint(const QPoint& widget) const
    {
        double world[4];
        const int height = mapWidget()->height();
        vtkInteractorObserver::ComputeDisplayToWorld(appData.mapView().canvas()->m_renderer, widget.x(),
                                                     height - 1 - widget.y(), 0, world);
        return ZPoint2D(world[0], world[1]);
    }

    void mouse(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, mapWidget()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(mapWidget(), &event);
        QApplication::processEvents();
    }
    void rightClick(const QPoint& at)
    {
        mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    }
    void leftDrag(const QPoint& from, const QPoint& to)
    {
        mouse(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 6; ++i)
            mouse(QEvent::MouseMove, from + (to - from) * i / 6, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // Ctrl+3 (Polygon Tool), then "Add Polygon" from a right click on the middle of the map;
    // returns what that menu offered.
    QStringList addPolygonWithTheMouse()
    {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_3, Qt::ControlModifier);
        EXPECT_TRUE(toolMenu()->polygonAction->isChecked());
        PopupChooser chooser("Add Polygon");
        rightClick(QPoint(mapWidget()->width() / 2, mapWidget()->height() / 2));
        EXPECT_TRUE(chooser.chosen());
        return chooser.offered();
    }

    // Pixels of the polygon outline colour within r pixels of a widget point.
    int outlinePixelsNear(const QPoint& at, int r)
    {
        appData.mapView().canvas()->render();
        QApplication::processEvents();
        const QImage image = appData.mapView().canvas()->grab().toImage();
        int count = 0;
        for (int y = at.y() - r; y <= at.y() + r; ++y)
            for (int x = at.x() - r; x <= at.x() + r; ++x)
                if (image.rect().contains(x, y) && isOutline(QColor(image.pixel(x, y))))
                    ++count;
        return count;
    }
    // The current polygon is drawn in yellow.
    static bool isOutline(const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() < 80; }

    testsupport::RecordingInteraction keepChanges;  // "Save the changes ...?" answered Yes
};

// Types each text in turn into the value dialogs that open and presses Return; records the
// message boxes that answer (and closes them) and whether the value field had the focus, its
// text selected, when the dialog came back.
class TypedValues
{
public:
    explicit TypedValues(QStringList texts) : m_texts(std::move(texts))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { typeNext(); });
        m_timer.start(20);
    }
    QStringList messages;
    QList<bool> focusBack;

private:
    void typeNext()
    {
        auto* dialog = qobject_cast<ValueInputDialog*>(QApplication::activeModalWidget());
        if (!dialog || m_texts.isEmpty())
            return;
        // Back from a message box, the dialog is the active window again once a window manager
        // has handed it back (for five seconds at most).
        if (!messages.isEmpty() && QApplication::activeWindow() != dialog && ++m_ticksInactive < 250)
            return;
        m_ticksInactive = 0;
        if (!messages.isEmpty())
            focusBack << (QApplication::focusWidget() == dialog->le0 && dialog->le0->hasSelectedText()
                          && dialog->le0->selectedText() == dialog->le0->text());
        dialog->le0->setFocus();
        QTest::keyClick(dialog->le0, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog->le0, m_texts.takeFirst());
        QTimer::singleShot(0, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        QTest::keyClick(dialog->le0, Qt::Key_Return);
    }
    QStringList m_texts;
    QTimer m_timer;
    int m_ticksInactive = 0;
};

}  // namespace

TEST_F(PolygonDrawingTest, PolygonDrawnWithTheMouseIsSavedAndReopenedWithTheProject)
{
    XModflowItem* item = models()->AddNewModel(uniformGrid(10, 8, 2, 1));
    ASSERT_NE(item, nullptr);
    item->ZoomTo();
    ZModflowAquiferProperty* heads = editArray(item);
    ASSERT_NE(heads, nullptr);
    EXPECT_EQ(heads->dataType, XEnum::MDT_StartingHead);

    ToolMenu* tools = toolMenu();
    ASSERT_TRUE(tools->polygonAction->isEnabled()) << "the editing tools are on while an array is edited";
    // A right click on the empty map offers the edited array's polygon menu.
    const QStringList offered = addPolygonWithTheMouse();
    EXPECT_TRUE(offered.contains("Add Polygon")) << offered.join("|").toStdString();
    ASSERT_EQ(heads->polygons.size(), 1);
    const QString id = heads->polygons[0].m_id;

    // Drag the first corner (top left) inwards with the left button.
    const QPoint corner = widgetPoint(heads->polygons[0].points.at(0));
    const QPoint target = corner + QPoint(60, 45);
    ASSERT_TRUE(mapWidget()->rect().contains(target));
    const ZPoint2D camera(appData.mapView().canvas()->m_renderer->GetActiveCamera()->GetFocalPoint()[0],
                          appData.mapView().canvas()->m_renderer->GetActiveCamera()->GetFocalPoint()[1]);
    leftDrag(corner, target);
    const ZPoint2D moved = heads->polygons[0].points.at(0);
    const ZPoint2D expected = mapPoint(target);
    const double pixel = appData.mapView().canvas()->GetPixelSize(0);
    EXPECT_NEAR(moved.x, expected.x, 2 * pixel);
    EXPECT_NEAR(moved.y, expected.y, 2 * pixel);
    EXPECT_DOUBLE_EQ(appData.mapView().canvas()->m_renderer->GetActiveCamera()->GetFocalPoint()[0], camera.x)
        << "dragging a vertex does not pan the map";
    EXPECT_GT(outlinePixelsNear(target, 16), 5) << "the outline reaches the dragged corner (under its 20-pixel marker)";
    EXPECT_EQ(outlinePixelsNear(corner, 3), 0) << "and left its old place";

    // Finish the edit keeping the changes, save, close and open the project again.
    tools->finishEditAction->trigger();
    EXPECT_EQ(item->model()->packageSet().editingData, nullptr);
    reopen();

    const QList<XModflowItem*> items = models()->GetModelItems();
    ASSERT_EQ(items.size(), 1);
    ZModflowAquiferProperty* reopened = editArray(items[0]);
    ASSERT_NE(reopened, nullptr);
    ASSERT_EQ(reopened->polygons.size(), 1);
    EXPECT_EQ(reopened->polygons[0].m_id, id);
    EXPECT_NEAR(reopened->polygons[0].points.at(0).x, moved.x, 1e-6);
    EXPECT_NEAR(reopened->polygons[0].points.at(0).y, moved.y, 1e-6);
    EXPECT_TRUE(prompts->messages.isEmpty()) << prompts->messages.join("|").toStdString();
}

// A second polygon added where the first lies has its vertices on the first one's: each keeps its
// own, and a drag of the shared corner moves the new one, whose marker is on top, never the one under it.
TEST_F(PolygonDrawingTest, ASecondPolygonOnTheFirstOnesVerticesIsDraggedAlone)
{
    XModflowItem* item = models()->AddNewModel(uniformGrid(10, 8, 2, 1));
    ASSERT_NE(item, nullptr);
    item->ZoomTo();
    ZModflowAquiferProperty* heads = editArray(item);
    ASSERT_NE(heads, nullptr);
    addPolygonWithTheMouse();
    addPolygonWithTheMouse();
    ASSERT_EQ(heads->polygons.size(), 2);
    const double pixel = appData.mapView().canvas()->GetPixelSize(0);
    ASSERT_NEAR(heads->polygons[1].points.at(0).x, heads->polygons[0].points.at(0).x, pixel) << "on the old corner";
    ASSERT_NEAR(heads->polygons[1].points.at(0).y, heads->polygons[0].points.at(0).y, pixel);
    const QList<ZPoint2D> first = heads->polygons[0].points;

    const QPoint corner = widgetPoint(first.at(0));
    const QPoint target = corner + QPoint(60, 45);
    leftDrag(corner, target);
    EXPECT_EQ(heads->polygons[0].points, first) << "the old polygon is where it was";
    const ZPoint2D expected = mapPoint(target);
    EXPECT_NEAR(heads->polygons[1].points.at(0).x, expected.x, 2 * pixel);
    EXPECT_NEAR(heads->polygons[1].points.at(0).y, expected.y, 2 * pixel);
    EXPECT_EQ(heads->currentPolygon, 1) << "the dragged polygon is the current one";
    toolMenu()->finishEditAction->trigger();
}

// The first edit of a new user: File > Create Model, Parameters > Starting Hydraulic Head, a polygon with the value
// 5 applied with Replace. The cells inside hold 5 at once, after Finish Edit and after the
// project is saved and opened again; the others keep the default.
TEST_F(PolygonDrawingTest, PolygonAppliedToAJustCreatedModelReachesItsCells)
{
    ModalAnswers answers("20", "15", "5");
    window->fileMenu()->createModelAction()->trigger();
    ASSERT_EQ(models()->GetModelItems().size(), 1) << answers.texts().join("|").toStdString();
    XModflowItem* item = models()->GetModelItems().first();
    ZModflowDiscretization* dis = item->model()->grid().discretization;
    ASSERT_NE(dis, nullptr);
    ASSERT_EQ(dis->NCOL, 20);
    ASSERT_EQ(dis->NROW, 15);
    ZModflowAquiferProperty* heads = editArray(item);
    ASSERT_NE(heads, nullptr);
    const double defaultValue = heads->currentValues().value(0);
    ASSERT_EQ(heads->currentValues().size(), 300);

    addPolygonWithTheMouse();
    ASSERT_EQ(heads->polygons.size(), 1);
    // The upper-left corner dragged to the middle of the grid: the polygon covers part of it.
    double cx = 0, cy = 0;
    ASSERT_TRUE(dis->GetCellCenter(10, 7, cx, cy)) << "the grid's nodes are there at once";
    leftDrag(widgetPoint(heads->polygons[0].points.at(0)), widgetPoint(ZPoint2D(cx, cy)));
    const QPoint vertex = widgetPoint(heads->polygons[0].points.at(0));
    {
        PopupChooser chooser("Edit Polygon Data");
        rightClick(vertex);
        ASSERT_TRUE(chooser.chosen());
    }
    ASSERT_EQ(heads->polygons[0].values.value(0), 5.0);
    {
        PopupChooser chooser("Apply Polygon/Replace");
        rightClick(vertex);
        ASSERT_TRUE(chooser.chosen());
    }

    // The cells whose centres the polygon holds, from a freshly built list of centres.
    const ZPolygon2D polygon = heads->polygons[0];
    dis->UpdateGridPoints();
    QList<int> inside;
    for (int i = 0; i < dis->cellCenters.size(); ++i)
        if (isPointInPolygon(polygon, dis->cellCenters.at(i)))
            inside << i;
    ASSERT_GT(inside.size(), 0);
    ASSERT_LT(inside.size(), 300);
    auto expectFiveInside = [&](const QList<double>& values, const char* when) {
        ASSERT_EQ(values.size(), 300) << when;
        int fives = 0;
        for (int i = 0; i < values.size(); ++i) {
            EXPECT_EQ(values[i], inside.contains(i) ? 5.0 : defaultValue) << when << ", cell " << i;
            fives += values[i] == 5.0;
        }
        EXPECT_EQ(fives, inside.size()) << when;
    };
    expectFiveInside(heads->currentValues(), "at once");

    keepChanges.messages.clear();  // the statistics come as a message to the person
    {
        PopupChooser chooser("Cell Statistics");
        rightClick(vertex);
        ASSERT_TRUE(chooser.chosen());
    }
    ASSERT_EQ(keepChanges.messages.size(), 1);
    EXPECT_TRUE(keepChanges.messages[0].startsWith(QString("Number of cells = %1\n").arg(inside.size())))
        << keepChanges.messages[0].toStdString();

    toolMenu()->finishEditAction->trigger();
    ASSERT_EQ(item->model()->packageSet().editingData, nullptr);
    QList<double> stored;
    ASSERT_TRUE(ModelDataStore::readDoubleList(item->model()->m_id, "ModelData", "MDT_StartingHead", 0, -1, -1, stored));
    expectFiveInside(stored, "after Finish Edit");

    reopen();
    ASSERT_EQ(models()->GetModelItems().size(), 1);
    ZModflowAquiferProperty* reopened = editArray(models()->GetModelItems().first());
    ASSERT_NE(reopened, nullptr);
    expectFiveInside(reopened->currentValues(), "after saving and opening the project");
}

// A text that is no number is refused with a message and the field gets it back to correct, as
// in the cell dialogs; the polygon keeps nothing of it.
TEST_F(PolygonDrawingTest, APolygonValueThatIsNoNumberIsRefused)
{
    ASSERT_NE(importFixture("mf2005/bcf2ss"), nullptr) << importNotes.join('|').toStdString();
    modelItem->ZoomTo();
    ZModflowAquiferProperty* heads = editArray(modelItem);
    ASSERT_NE(heads, nullptr);
    addPolygonWithTheMouse();
    ASSERT_EQ(heads->polygons.size(), 1);
    TypedValues typed({"abc", "7.5"});
    {
        PopupChooser chooser("Edit Polygon Data");
        rightClick(widgetPoint(heads->polygons[0].points.at(0)));
        ASSERT_TRUE(chooser.chosen());
    }
    EXPECT_EQ(typed.messages, QStringList{"Value must be a numeric value."});
    EXPECT_EQ(typed.focusBack, QList<bool>{true});
    EXPECT_EQ(heads->polygons[0].values.value(0), 7.5);
}

// The vertex markers of a polygon are of one size on the screen whatever the model's scale: on a
// laboratory column of centimetre cells as on a basin of kilometre cells.
TEST_F(PolygonDrawingTest, VertexMarkersKeepTheirScreenSizeOnAGridOfAnyScale)
{
    for (const double cell : {0.01, 5000.0}) {
        SCOPED_TRACE(cell);
        XModflowItem* item = models()->AddNewModel([cell](ZModflowDiscretization& dis) {
            dis.NCOL = 10;
            dis.NROW = 8;
            dis.NLAY = 1;
            dis.NPER = 1;
            dis.newTotalWidthOfColumns = 10 * cell;
            dis.newTotalWidthOfRows = 8 * cell;
            dis.newTotalThickness = cell;
            dis.newTopElevation = cell;
            dis.newSimulationLength = 1;
            return true;
        });
        ASSERT_NE(item, nullptr);
        item->setAsActiveModel();
        item->ZoomTo();
        ZModflowAquiferProperty* heads = editArray(item);
        ASSERT_NE(heads, nullptr);
        addPolygonWithTheMouse();
        ASSERT_EQ(heads->polygons.size(), 1);

        // The marker's white disc around the first corner, within 40 pixels of it.
        const QPoint corner = widgetPoint(heads->polygons[0].points.at(0));
        appData.mapView().canvas()->render();
        QApplication::processEvents();
        const QImage image = appData.mapView().canvas()->grab().toImage();
        QRect disc;
        for (int y = corner.y() - 40; y <= corner.y() + 40; ++y)
            for (int x = corner.x() - 40; x <= corner.x() + 40; ++x) {
                const QColor c = image.rect().contains(x, y) ? QColor(image.pixel(x, y)) : QColor();
                if (c.red() > 240 && c.green() > 240 && c.blue() > 240)
                    disc |= QRect(x, y, 1, 1);
            }
        EXPECT_GE(disc.width(), 8) << "a marker is drawn";
        EXPECT_LE(disc.width(), 24) << "the marker is " << disc.width() << " x " << disc.height() << " pixels";
        EXPECT_LE(disc.height(), 24);
        toolMenu()->finishEditAction->trigger();
    }
}
