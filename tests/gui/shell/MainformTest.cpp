/*
 * These tests drive the program's main window from start to close: its stored layout, notes,
 * project state, tree objects and tool bars. Most of them build a Shell, then a Mainform on it,
 * and read the results through the window or the shell's data. Restarts are played by closing a
 * window inside a block, letting the block destroy it with its shell, and building a new pair.
 * What passes from one start to the next is the settings file on disk, so the tests about layout
 * begin by removing it.
 */
#include "support/BlankButtons.h"
#include "gui/shell/Shell.h"
#include "gui/canvas/MapView.h"
#include "support/FixedFilePrompts.h"
#include "gui/shell/FileMenu.h"
#include "gui/shell/FileMenuPrompts.h"
#include "gui/app/GAppData.h"
#include "gui/shell/Mainform.h"
#include "core/storage/ZProjectLock.h"
#include "gui/widgets/ToolBarTexts.h"
#include "gui/widgets/WindowOnScreen.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/widgets/XMenu.h"
#include "gui/widgets/XProgressBar.h"
#include "gui/app/XUpdateTimer.h"
#include "core/geometry/ZComplexPolygon2D.h"
#include "gui/tree/XFolder.h"
#include "gui/tree/XViewFolder.h"
#include "gui/tree/XObjectDockWindow.h"
#include "gui/tree/XObjectList.h"
#include "gui/tree/XPropertyDockWindow.h"
#include "gui/tree/XSettingDockWindow.h"

#include <QDockWidget>
#include <QFile>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// Titles come in menu-bar order with their ampersands, so a comparison also checks the order and
// the shortcut letters.
QStringList menuTitles(const Mainform& window)
{
    QStringList titles;
    for (QAction* action : window.menuBar()->actions())
        titles << action->text();
    return titles;
}

// The window as a start shows it: on the screen, with the default configuration loaded.
void showAsStarted(Mainform& window)
{
    // A failed ASSERT leaves only this helper, before the configuration is loaded. Callers
    // therefore wrap the call in ASSERT_NO_FATAL_FAILURE, which ends the test as well.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.loadDefaultConfiguration();
}
}  // namespace

TEST(Mainform, FirstStartThenLayoutSurvivesARestart)
{
    // Without this the first window could find geometry left by an earlier run, and the check that
    // it starts maximised would depend on the order of the tests.
    QFile::remove(GAppData::settingsFile());
    QByteArray savedState;
    QPoint corner;
    {
        // The shell is declared before the window that refers to it, so the window is destroyed
        // first when the block ends.
        Shell shell;
        GAppData& appData = shell.data();
        Mainform window(shell);
        ASSERT_NO_FATAL_FAILURE(showAsStarted(window));
        EXPECT_EQ(window.windowTitle(), "Gravale - [untitled]");
        EXPECT_TRUE(window.isMaximized()) << "no stored geometry: maximised";
        EXPECT_EQ(window.centralWidget(), appData.mapView().canvas());
        ASSERT_TRUE(window.tocDock() && window.settingsDock() && window.propertiesDock());
        EXPECT_EQ(window.tocDock()->windowTitle(), "Table of Contents");
        EXPECT_EQ(window.tocDock()->objectName(), "TOC");
        EXPECT_EQ(window.settingsDock()->windowTitle(), "Settings");
        EXPECT_EQ(window.propertiesDock()->windowTitle(), "Properties");
        EXPECT_EQ(window.dockWidgetArea(window.propertiesDock()), Qt::LeftDockWidgetArea);
        EXPECT_EQ(menuTitles(window),
                  QStringList({"&File", "&Tools", "&Discretization", "&Parameters", "&Models", "&Help"}));
        for (QMenu* menu : window.modelMenus())
            EXPECT_FALSE(menu->isEnabled()) << "no model is active yet";

        // A window manager may decorate the maximised window more thinly: the frame's corner is
        // read once the window wears its normal frame.
        const QMargins maximised = window.windowHandle()->frameMargins();
        window.showNormal();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isMaximized(); }));
        // The result is dropped on purpose: under some window managers both states have the same
        // margins, and then the wait runs out after two seconds and the test goes on. With no
        // margins at all it ends at once.
        static_cast<void>(QTest::qWaitFor(
            [&] { return maximised.isNull() || window.windowHandle()->frameMargins() != maximised; }, 2000));
        window.setGeometry(60, 70, 820, 610);
        // Tabbing the two docks makes a deliberate change to the arrangement, so the equal state
        // after the restart shows that it was restored.
        window.tabifyDockWidget(window.tocDock(), window.settingsDock());
        // A window manager takes the new state and geometry in its own time.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isMaximized() && window.geometry() == QRect(60, 70, 820, 610); }));
        // The place kept is the frame's corner: the contents' own under no window manager.
        corner = WindowOnScreen::frameCorner(&window);
        // Taken while the window is still open and in its final place. The 0 is a version number
        // that Qt writes into the state, so states compared with this one must be saved with the
        // same number.
        savedState = window.saveState(0);
        window.close();
        EXPECT_TRUE(appData.session().closing);
    }
    {
        // Reads the file between two starts, so a failure here points to storing and a failure in
        // the next block to restoring.
        QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
        EXPECT_EQ(settings.value("MainWindow/position").toPoint(), corner);
        EXPECT_EQ(settings.value("MainWindow/size").toSize(), QSize(820, 610));
        EXPECT_FALSE(settings.value("MainWindow/maximized").toBool());
    }
    {
        Shell shell;
        Mainform window(shell);
        ASSERT_NO_FATAL_FAILURE(showAsStarted(window));
        EXPECT_FALSE(window.isMaximized());
        EXPECT_EQ(window.size(), QSize(820, 610));
        EXPECT_TRUE(QTest::qWaitFor([&] { return WindowOnScreen::frameCorner(&window) == corner; }))
            << "the frame where it was";
        EXPECT_EQ(window.saveState(0), savedState);
        // Closed maximised: the normal place stays the one stored before.
        window.showMaximized();
        // The close must find the window already maximised; closed too early, it could be stored
        // as a normal window.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMaximized(); }));
        window.close();
    }
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    EXPECT_TRUE(settings.value("MainWindow/maximized").toBool());
    // These are still the values from the first close: a size taken from the maximised window
    // would be about that of the screen instead of 820 x 610.
    EXPECT_EQ(settings.value("MainWindow/position").toPoint(), corner);
    EXPECT_EQ(settings.value("MainWindow/size").toSize(), QSize(820, 610));
    Shell shell;
    Mainform window(shell);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.isMaximized());
    // The stored normal size has to be given to the window as well as the maximised state, or
    // leaving that state would not lead back to 820 x 610.
    window.showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == QSize(820, 610); }))
        << "back to its normal size: " << window.width() << " x " << window.height();
}

// The builds before kept the window's place and docks in the version's group, beside the
// preferences: the place and docks move out of it once, the preferences stay where they were.
TEST(Mainform, LayoutKeptUnderTheVersionIsTakenOverAndThePreferencesStay)
{
    QFile::remove(GAppData::settingsFile());
    QByteArray docks;
    {
        // This window is never shown; it serves to produce real state bytes with the two docks
        // tabbed, which the next block stores under the version's group.
        Shell shell;
        Mainform window(shell);
        window.tabifyDockWidget(window.tocDock(), window.settingsDock());
        docks = window.saveState(0);
    }
    {
        QSettings earlier(GAppData::settingsFile(), QSettings::IniFormat);
        // Drops whatever the first window may have stored, so that the file holds the version's
        // keys alone and nothing under the lasting group can hide a missing move.
        earlier.clear();
        earlier.setValue("11.0.4/MainWindow/position", QPoint(90, 80));
        earlier.setValue("11.0.4/MainWindow/size", QSize(700, 540));
        earlier.setValue("11.0.4/MainWindow/maximized", false);
        earlier.setValue("11.0.4/MainWindow/state", docks);
        // A preference stored beside the layout keys. The 6 is looked for twice below: as the
        // loaded preference and under this same key, which must not move.
        earlier.setValue("11.0.4/MainWindow/NumberofBackups", 6);
    }
    {
        Shell shell;
        GAppData& appData = shell.data();
        Mainform window(shell);
        ASSERT_NO_FATAL_FAILURE(showAsStarted(window));
        EXPECT_FALSE(window.isMaximized());
        EXPECT_EQ(window.size(), QSize(700, 540));
        EXPECT_TRUE(window.tabifiedDockWidgets(window.tocDock()).contains(window.settingsDock()))
            << "the docks as they were kept";
        EXPECT_EQ(appData.preferences().numberOfBackups, 6);
        // Read while the window is still open, so the move is shown to belong to the start and not
        // to the close. Each key must be present in one group and gone from the other: a copy of
        // "size" that left 11.0.4/MainWindow/size behind would fail.
        QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
        for (const char* key : {"position", "size", "maximized", "state"}) {
            EXPECT_TRUE(settings.contains(QStringLiteral("MainWindow/") + key)) << key;
            EXPECT_FALSE(settings.contains(QStringLiteral("11.0.4/MainWindow/") + key)) << key;
        }
        EXPECT_EQ(settings.value("11.0.4/MainWindow/NumberofBackups").toInt(), 6);
        EXPECT_FALSE(settings.contains("MainWindow/NumberofBackups"));
        window.close();
    }
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    EXPECT_EQ(settings.value("MainWindow/size").toSize(), QSize(700, 540));
    EXPECT_FALSE(settings.contains("11.0.4/MainWindow/size")) << "a close stores the lasting key only";
}

TEST(Mainform, NotesAndResolution)
{
    Shell shell;
    GAppData& appData = shell.data();
    Mainform window(shell);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    XProgressBar* progress = appData.progressBar;
    ASSERT_TRUE(progress);
    // Hidden first, so that finding the bar shown afterwards proves that the note itself brought
    // it back.
    progress->hide();
    window.showNote("Saved.");
    EXPECT_FALSE(progress->isHidden());
    EXPECT_EQ(progress->m_pLabel->text(), "Saved.");

    // Once an operation has set its message, the label is kept for it: a note arriving meanwhile
    // must leave "Reading: " in place.
    progress->SetMessage("Reading: ");
    window.showNote("Ignored while a long operation shows its progress");
    EXPECT_EQ(progress->m_pLabel->text(), "Reading: ");

    // A note is ignored while the operation's message shows, as just checked. Hiding the bar lets
    // the resolution note expected below reach the label.
    progress->hide();
    window.showNormal();
    // The note is shown from inside the resize, while the window lays itself out: it runs no
    // event of the queue there (one would lay the window out again in the middle).
    bool queuedRan = false;
    // A queued call runs only when the event queue is processed. The flag still being false right
    // after the resize shows that nothing inside it did so, and the wait that follows shows that
    // the call really was waiting.
    QMetaObject::invokeMethod(&window, [&queuedRan] { queuedRan = true; }, Qt::QueuedConnection);
    window.resize(700, 500);
    EXPECT_FALSE(queuedRan);
    EXPECT_TRUE(QTest::qWaitFor([&] { return queuedRan; }));
    // Computed anew at each poll, because the canvas may change size until the layout settles. A
    // canvas of 640 by 480 gives "Map Viewer Resolution: 640 x 480".
    const auto resolution = [&appData] {
        return QStringLiteral("Map Viewer Resolution: %1 x %2").arg(appData.mapView().canvas()->width()).arg(appData.mapView().canvas()->height());
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return progress->m_pLabel->text() == resolution(); }, 5000))
        << progress->m_pLabel->text().toStdString() << " instead of " << resolution().toStdString();
}

TEST(Mainform, CloseProjectEmptiesTheViewAndTheState)
{
    QTemporaryDir dir;
    Shell shell;
    GAppData& appData = shell.data();
    Mainform window(shell);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The session is filled by hand, as if a project were open; no project file is written or
    // read. The title does not follow these fields by itself, hence the explicit update.
    appData.session().projectPath = dir.path() + "/site.gvproj";
    appData.session().projectFileName = "site.gvproj";
    window.updateWindowTitle();
    EXPECT_EQ(window.windowTitle(), "Gravale - [site.gvproj]");
    ZProjectLock::writeLockFile(appData.session().projectPath, ZProjectLock::ownIdentity());
    ASSERT_TRUE(QFile::exists(ZProjectLock::lockPath(appData.session().projectPath)));
    OSMData map;
    appData.mapView().baseMaps.insert(map.id, map);
    appData.session().activeModelId = "m";
    // Every folder state is switched on first, so the check of one that is off afterwards shows a
    // reset.
    appData.folderStates.on.fill(true);

    // The test does not update the title after this call, so closing the project has to do that
    // itself.
    appData.closeProject();
    EXPECT_EQ(window.windowTitle(), "Gravale - [untitled]");
    EXPECT_TRUE(appData.mapView().baseMaps.isEmpty());
    EXPECT_TRUE(appData.session().activeModelId.isEmpty());
    EXPECT_FALSE(appData.folderStates.on[0]);
    EXPECT_FALSE(QFile::exists(ZProjectLock::lockPath(appData.session().projectPath)));
    EXPECT_TRUE(appData.mapView().blinkTimer().isActive());
    EXPECT_EQ(appData.mapView().blinkTimer().interval(), 1000) << "blinking resumes one second later";
}

TEST(Mainform, ViewRefreshesOnceAfterTheDocksStopResizing)
{
    Shell shell;
    GAppData& appData = shell.data();
    Mainform window(shell);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy refreshes(appData.updateTimer, &XUpdateTimer::viewUpdateNeeded);
    const auto timerEnded = [&appData] { return !appData.updateTimer->isActive(); };
    // Three starts in quick succession stand for docks still being resized. They must end in one
    // refresh, so a new start has to replace the running wait of 60 ms instead of adding another.
    for (int i = 0; i < 3; ++i)
        appData.startCanvasResizeTimer(60, true);
    ASSERT_TRUE(QTest::qWaitFor(timerEnded, 5000));
    EXPECT_EQ(refreshes.count(), 1);
    // The size remembered at the refresh is the canvas's present one, which is why the next run of
    // the timer finds nothing to do.
    EXPECT_EQ(appData.updateTimer->m_LastSize, appData.mapView().canvas()->size());

    appData.startCanvasResizeTimer(60, true);
    ASSERT_TRUE(QTest::qWaitFor(timerEnded, 5000));
    EXPECT_EQ(refreshes.count(), 1) << "an unchanged canvas size refreshes nothing";
}

TEST(Mainform, CartesianDefaultLeavesBaseMapsSwitchedOff)
{
    Shell shell;
    GAppData& appData = shell.data();
    Mainform window(shell);
    XFolder* baseMaps = nullptr;
    // Folders are found by the text of their first column, so renaming "Base Maps" in the tree
    // stops the test at the assertion below.
    for (XFolder* folder : appData.objectTree->folders())
        if (folder->text(0) == "Base Maps")
            baseMaps = folder;
    ASSERT_TRUE(baseMaps);

    // The preference takes effect when the default configuration is loaded, so it is set first. Id
    // 1 comes before id 0 so that the second load must also undo the disabled state left by the
    // first.
    appData.preferences().defaultCoordinateSystemId = 1;
    window.loadDefaultConfiguration();
    EXPECT_EQ(appData.session().coordinateSystemId, 1);
    EXPECT_FALSE(baseMaps->isOn());
    EXPECT_FALSE(baseMaps->isExpanded());
    EXPECT_TRUE(baseMaps->isDisabled());

    appData.preferences().defaultCoordinateSystemId = 0;
    window.loadDefaultConfiguration();
    EXPECT_TRUE(baseMaps->isOn());
    EXPECT_FALSE(baseMaps->isDisabled());
    EXPECT_EQ(window.windowTitle(), "Gravale - [untitled]");
    // Loading defaults is no edit by the person: it must not leave the project marked as changed.
    EXPECT_FALSE(appData.session().isChanged());
}

namespace {

QStringList viewNames(Mainform& window)
{
    QStringList names;
    XFolder* views = window.tocDock()->objectList()->folderOfType("View");
    // The folder is tested in the loop's condition, so a missing one gives an empty list instead
    // of a null access.
    for (int i = 0; views && i < views->childCount(); ++i)
        names << views->child(i)->text(0);
    return names;
}

}  // namespace

// The program's own File menu stores what the object tree holds and an opened project fills it.
TEST(Mainform, FileMenuSavesAndReopensTheTreeObjects)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("site.gvproj");
    Shell shell;
    Mainform window(shell);
    ASSERT_NO_FATAL_FAILURE(showAsStarted(window));
    auto prompts = std::make_unique<FixedFilePrompts>(path);
    // The menu takes ownership of the prompts; this plain pointer is kept to read their messages
    // and is valid only while the menu holds them. They are set before the first file command, so
    // that it meets these answers.
    FixedFilePrompts* answers = prompts.get();
    window.fileMenu()->setPrompts(std::move(prompts));

    auto* views = dynamic_cast<XViewFolder*>(window.tocDock()->objectList()->folderOfType("View"));
    ASSERT_NE(views, nullptr);
    ZComplexPolygon2D outline;
    // A square of 4 by 4 with a single part, which starts at point 0. Using it twice shows that
    // views are numbered by creation, not told apart by shape.
    outline.points = {{0, 0}, {0, 4}, {4, 4}, {4, 0}};
    outline.partStarts = {0};
    views->createViewFromPolygon(outline);
    views->createViewFromPolygon(outline);
    ASSERT_EQ(viewNames(window), (QStringList{"View #1", "View #2"}));

    ASSERT_TRUE(window.fileMenu()->fileSaveAs()) << answers->messages.join("|").toStdString();
    // Emptying the tree here matters: the names found after the project is opened can then come
    // only from the file.
    window.fileMenu()->discardOrKeep(-1);
    EXPECT_TRUE(viewNames(window).isEmpty());

    ASSERT_TRUE(window.fileMenu()->checkProjectFile(path, true));
    // The call's outcome is judged by its effects: the views are back under the same names and the
    // prompts collected no message.
    window.fileMenu()->openProject(path);
    EXPECT_EQ(viewNames(window), (QStringList{"View #1", "View #2"}));
    EXPECT_TRUE(answers->messages.isEmpty()) << answers->messages.join("|").toStdString();
    window.fileMenu()->discardOrKeep(-1);
}

// Every tool-bar button of the main window shows its picture; a button whose action has none
// would show the action's text. GV_TOOLBAR_PICTURE names a file to save the tool bars in.
TEST(Mainform, ToolBarButtonsShowTheirPictures)
{
    Shell shell;
    Mainform window(shell);
    window.showNormal();
    window.resize(1200, 700);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(testsupport::blankButtons(window), QStringList());

    // A button that shows text does not count as blank, so the check above would let a lost
    // picture pass. Here the icons themselves are examined.
    QStringList pictured;
    for (QToolBar* bar : window.findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions())
            if (iconShowsPicture(action->icon()))
                pictured << action->text();
    }
    // Texts must match exactly, including the full stop in "Pin Tool." and "Rotation Tool.".
    for (const char* text : {"Pan Tool", "Zoom Tool", "Measure Tool", "Row Cross-Section Tool",
                             "Column Cross-Section Tool", "Pin Tool.", "Rotation Tool.", "Location Tool",
                             "Finish Edit", "Remove highlight", "Cell-By-Cell Tool", "Polyline Tool",
                             "Polygon Tool", "Copy Cell Data", "Copy Layer Data", "Copy Grid Size",
                             "Copy Grid Split Factor", "Previous Stress Period", "Next Stress Period",
                             "Previous Time Step", "Next Time Step", "Layer Up", "Layer Down"})
        EXPECT_TRUE(pictured.contains(text)) << text;

    const QString pictureFile = qEnvironmentVariable("GV_TOOLBAR_PICTURE");
    if (!pictureFile.isEmpty()) {
        // Two rows, so that no tool bar folds its buttons away.
        const QList<QToolBar*> all = window.findChildren<QToolBar*>();
        // The break goes before the middle bar: with four bars, the one at index 2 begins the
        // second row. The wait below lets the layout carry this out before the places are read.
        window.insertToolBarBreak(all.value(all.size() / 2));
        ASSERT_TRUE(QTest::qWaitFor([&] { return all.first()->geometry().top() != all.last()->geometry().top(); }, 5000));
        // Starts empty and grows to the smallest rectangle around all the bars, in the window's
        // own coordinates, which grab expects.
        QRect shown;
        for (QToolBar* bar : all)
            shown |= bar->geometry();
        EXPECT_TRUE(window.grab(shown).save(pictureFile)) << pictureFile.toStdString();
    }
}

TEST(Mainform, AToolBarActionWithoutPictureShowsItsText)
{
    QToolBar bar;
    QAction* pictured = bar.addAction(QIcon(":/images/gv/polygon.png"), "Polygon Tool");
    QAction* missing = bar.addAction(QIcon(":/images/no-such-picture.png"), "Reload");
    // A separator is an action too, but its widget is no QToolButton. It is here so that both
    // helpers have to cope with one.
    bar.addSeparator();
    showTextsWhereNoPicture(bar);
    EXPECT_EQ(qobject_cast<QToolButton*>(bar.widgetForAction(pictured))->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(qobject_cast<QToolButton*>(bar.widgetForAction(missing))->toolButtonStyle(), Qt::ToolButtonTextOnly);
    EXPECT_EQ(testsupport::blankButtons(bar), QStringList());
}

// A Properties dock floated beside the main window comes back floating after a restart, on the
// screen where the person put it.
TEST(Mainform, AFloatedDockIsShownAgainAfterARestart)
{
    QFile::remove(GAppData::settingsFile());
    QRect floated;
    {
        Shell shell;
        Mainform window(shell);
        ASSERT_NO_FATAL_FAILURE(showAsStarted(window));
        // A window manager may decorate the maximised window more thinly: the frame's corner is
        // read once the window wears its normal frame.
        const QMargins maximised = window.windowHandle()->frameMargins();
        window.showNormal();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isMaximized(); }));
        static_cast<void>(QTest::qWaitFor(
            [&] { return maximised.isNull() || window.windowHandle()->frameMargins() != maximised; }, 2000));
        window.setGeometry(60, 70, 820, 610);
        QDockWidget* dock = window.propertiesDock();
        // Floated before it is placed, since the main window's layout decides the geometry of a
        // docked widget. The main window's contents end at x = 60 + 820 = 880, so a dock at 900
        // stands clear to their right.
        dock->setFloating(true);
        dock->setGeometry(900, 100, 300, 400);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dock));
        // Read back after the dock is exposed rather than assumed, as a window manager may have
        // adjusted the place asked for.
        floated = dock->geometry();
        window.close();
    }
    Shell shell;
    Mainform window(shell);
    // The window has only been constructed here: the floating state must already be restored,
    // while showing the dock waits for the main window.
    QDockWidget* dock = window.propertiesDock();
    EXPECT_TRUE(dock->isFloating());
    // Shown before its main window, a window manager may keep it unmapped for good.
    EXPECT_FALSE(dock->isVisible()) << "held back until the main window is on the screen";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dock)) << "then the floating dock is on the screen";
    EXPECT_TRUE(dock->isFloating());
    EXPECT_EQ(dock->geometry(), floated);
}
