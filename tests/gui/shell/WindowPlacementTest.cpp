// Windows whose place is kept, under a real window manager: these tests run in the entries
// gui_shell_<manager> (own-display.sh --window-manager, GV_AREA_WINDOW_MANAGER_TESTS), once under
// each manager of GV_TEST_WINDOW_MANAGERS, which read the place asked of a new window each in its
// own way. A dialog opened from the program comes back where it was closed however often it
// opens, the main window where it was after a restart, and a place kept off the screen comes back
// onto it. Every measure is of the frame, once the manager has framed the window.
#include "gui/model/MainWindowProject.h"
#include "gui/runs/RunSupport.h"
#include "core/model/ModelTestProject.h"
#include "support/OnModal.h"
#include "gui/shell/Startup.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "gui/runs/ModflowRunDialog.h"
#include "gui/tree/XPropertyDockWindow.h"
#include "gui/view/CXSDialog.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::onModal;

bool managerRuns()
{
    return !qEnvironmentVariableIsEmpty("GV_WINDOW_MANAGER");
}

// The window shown and framed: the manager has reparented it into a frame with a title bar.
bool waitUntilFramed(const QWidget& window)
{
    return QTest::qWaitFor([&] {
        const QWindow* handle = window.windowHandle();
        return handle && handle->isExposed() && handle->frameMargins().top() > 0;
    });
}

QPoint frameCorner(const QWidget& window)
{
    return window.windowHandle()->framePosition();
}

QRect frameOf(const QWidget& window)
{
    return window.windowHandle()->frameGeometry();
}

// Where the frame stands once framed: at `expected` as soon as it gets there, else where it is
// when the wait ends.
QPoint settledCorner(const QWidget& window, const QPoint& expected)
{
    if (!waitUntilFramed(window))
        return QPoint(-1, -1);
    // The caller's comparison says whether it got there.
    static_cast<void>(QTest::qWaitFor([&] { return frameCorner(window) == expected; }, 2000));
    return frameCorner(window);
}

// The main window as the program starts it, over a project with one model whose pre-run dialog
// opens (its engine is a script that is never run: the dialog is cancelled).
class WindowPlacementTest : public MainWindowProject
{
protected:
    void SetUp() override
    {
        if (!managerRuns())
            GTEST_SKIP() << "no window manager: these tests run in the entries gui_shell_<manager> "
                            "(tests/support/own-display.sh --window-manager)";
        Startup::applyApplicationLook(*qApp);
        QSettings(GAppData::settingsFile(), QSettings::IniFormat).clear();
        MainWindowProject::SetUp();
        ASSERT_TRUE(waitUntilFramed(*window));
        item = models()->AddNewModel(uniformGrid(4, 3, 2, 1));
        ASSERT_NE(item, nullptr);
        item->setAsActiveModel();
        appData.engines.modflow2005 = writeScript(dir.filePath("mf2005"), "exit 0\n");
    }

    void TearDown() override
    {
        if (managerRuns())
            MainWindowProject::TearDown();
    }

    QRect availableArea() const { return window->windowHandle()->screen()->availableGeometry(); }

    XModflowItem* item = nullptr;
};

// A modal window opened from the program: `open` opens it, `act` is done once it is framed, and
// the window is then closed as the person closes it (Escape: reject).
template <class Dialog>
void openAndClose(const std::function<void()>& open, const std::function<void(Dialog&)>& act)
{
    bool acted = false;
    onModal<Dialog>([&](Dialog& dialog) {
        act(dialog);
        acted = true;
        dialog.reject();
    });
    open();
    EXPECT_TRUE(acted);
}

// The frame corners of `times` openings of a window first moved by the person to `placed`.
template <class Dialog>
QList<QPoint> cornersOfOpenings(const std::function<void()>& open, const QPoint& placed, int times)
{
    openAndClose<Dialog>(open, [&](Dialog& dialog) {
        EXPECT_TRUE(waitUntilFramed(dialog));
        dialog.move(placed);
        EXPECT_TRUE(QTest::qWaitFor([&] { return frameCorner(dialog) == placed; }))
            << "the manager took the move: the frame is at " << frameCorner(dialog).x() << "," << frameCorner(dialog).y();
    });
    QList<QPoint> corners;
    for (int opening = 0; opening < times; ++opening)
        openAndClose<Dialog>(open, [&](Dialog& dialog) { corners << settledCorner(dialog, placed); });
    return corners;
}

std::string cornersText(const QList<QPoint>& corners)
{
    QStringList texts;
    for (const QPoint& corner : corners)
        texts << QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y());
    return texts.join(' ').toStdString();
}

TEST_F(WindowPlacementTest, DialogsComeBackWhereTheyWereClosed)
{
    const QPoint placed(300, 255);
    const QList<QPoint> tenTimes = QVector<QPoint>(10, placed).toList();

    const QList<QPoint> runDialog = cornersOfOpenings<ModflowRunDialog>([this] { item->RunModflow(); }, placed, 10);
    EXPECT_EQ(cornersText(runDialog), cornersText(tenTimes)) << "Run Modflow, opened ten times";

    ToolMenu* tools = toolMenu();
    tools->enterNavigationMode();
    ASSERT_TRUE(tools->columnSliceAction->isEnabled());
    // A large window: placed where the whole of it is on the screen.
    const QPoint nearTheCorner(40, 30);
    const QList<QPoint> section =
        cornersOfOpenings<CXSDialog>([tools] { tools->columnSliceAction->trigger(); }, nearTheCorner, 3);
    EXPECT_EQ(cornersText(section), cornersText(QVector<QPoint>(3, nearTheCorner).toList()))
        << "the column section window";
}

TEST_F(WindowPlacementTest, TheMainWindowAndAFloatingDockComeBackWhereTheyWereAfterARestart)
{
    // A manager may decorate a maximised window more thinly: the person moves the window once it
    // wears its normal frame (a frame corner read before that is of the old decoration).
    if (window->isMaximized()) {
        const QMargins maximised = window->windowHandle()->frameMargins();
        window->showNormal();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isMaximized(); }));
        static_cast<void>(QTest::qWaitFor(
            [&] { return maximised.isNull() || window->windowHandle()->frameMargins() != maximised; }, 2000));
    }
    const QPoint placed(60, 45);
    window->resize(820, 610);
    window->move(placed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isMaximized() && frameCorner(*window) == placed; }))
        << frameCorner(*window).x() << "," << frameCorner(*window).y();
    const QSize size = window->size();
    const QPoint dockPlaced(900, 120);
    window->propertiesDock()->setFloating(true);
    // A floating dock draws its own title bar: the manager puts no frame around it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->propertiesDock()));
    window->propertiesDock()->move(dockPlaced);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frameCorner(*window->propertiesDock()) == dockPlaced; }));
    for (int restart = 1; restart <= 3; ++restart) {
        // The model made for the dialogs is no change the program's end should ask about.
        appData.session().setChanged(false);
        window->close();
        window = std::make_unique<Mainform>(shell);
        window->show();
        EXPECT_EQ(settledCorner(*window, placed), placed) << "restart " << restart;
        EXPECT_EQ(window->size(), size);
        EXPECT_FALSE(window->isMaximized());
        window->loadDefaultConfiguration();
        QDockWidget* dock = window->propertiesDock();
        ASSERT_TRUE(dock->isFloating());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dock));
        static_cast<void>(QTest::qWaitFor([&] { return frameCorner(*dock) == dockPlaced; }, 2000));
        const QPoint dockCorner = frameCorner(*dock);
        EXPECT_EQ(dockCorner, dockPlaced) << "the floating dock, restart " << restart << ": " << dockCorner.x() << ","
                                          << dockCorner.y();
    }
}

TEST_F(WindowPlacementTest, ADialogKeptOffTheScreenComesBackOntoIt)
{
    const QRect area = availableArea();
    const QSize size(709, 431);
    struct Case
    {
        const char* what;
        QPoint position;
        QSize size;
        // Where the frame is brought: no farther than it has to go.
        std::function<bool(const QRect& frame)> broughtBack;
    };
    const Case cases[] = {
        {"on no screen", QPoint(9000, 7000), size,
         [&](const QRect& frame) {
             // Centred as closely as the frame could be foreseen before the manager drew it.
             const QPoint off = frame.center() - area.center();
             return qAbs(off.x()) <= 10 && qAbs(off.y()) <= 10;
         }},
        {"past the right edge", QPoint(area.right() - 100, 200), size,
         [&](const QRect& frame) { return frame.right() == area.right() && frame.top() == 200; }},
        {"its buttons below the foot", QPoint(200, area.bottom() - 100), size,
         [&](const QRect& frame) { return frame.bottom() == area.bottom() && frame.left() == 200; }},
        {"its title bar above the top", QPoint(200, area.top() - 300), size,
         [&](const QRect& frame) { return frame.top() == area.top() && frame.left() == 200; }},
        {"larger than the screen", QPoint(0, 0), QSize(area.width() + 400, area.height() + 300),
         [&](const QRect& frame) { return frame.topLeft() == area.topLeft(); }},
    };
    for (const Case& stored : cases) {
        {
            QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
            settings.setValue("Dialogs/ModflowRunDialog/position", stored.position);
            settings.setValue("Dialogs/ModflowRunDialog/size", stored.size);
        }
        QRect frame;
        openAndClose<ModflowRunDialog>([this] { item->RunModflow(); }, [&](ModflowRunDialog& dialog) {
            EXPECT_TRUE(waitUntilFramed(dialog));
            static_cast<void>(QTest::qWaitFor(
                [&] { return area.contains(frameOf(dialog)) && stored.broughtBack(frameOf(dialog)); }, 2000));
            frame = frameOf(dialog);
        });
        const std::string shown = QStringLiteral("the frame %1,%2 %3x%4 on the screen's %5,%6 %7x%8")
                                      .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                                      .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())
                                      .toStdString();
        EXPECT_TRUE(area.contains(frame)) << stored.what << ": " << shown;
        EXPECT_TRUE(stored.broughtBack(frame)) << stored.what << ": " << shown;
    }
}

}  // namespace
