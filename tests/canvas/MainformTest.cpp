/*
 * Drives a real Mainform. The first test starts without a settings file, checks the defaults,
 * changes the layout and closes, then expects a second window to come up the same way. The second
 * follows the progress bar's label as notes, a running operation and a resize compete for it.
 * GAppData is always created before the window and so outlives it.
 */
#include "app/GAppData.h"
#include "app/Mainform.h"
#include "common/XCanvas3D.h"
#include "common/XMenu.h"
#include "common/XProgressBar.h"
#include "tree/XObjectDockWindow.h"
#include "tree/XPropertyDockWindow.h"
#include "tree/XSettingDockWindow.h"

#include <QDockWidget>
#include <QFile>
#include <QMenuBar>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace {
QStringList menuTitles(const Mainform& window)
{
    QStringList titles;
    for (QAction* action : window.menuBar()->actions())
        titles << action->text();
    return titles;
}
}  // namespace

TEST(Mainform, FirstStartThenLayoutSurvivesARestart)
{
    // Without stored settings the first window has to fall back on its defaults, being maximised
    // among them.
    QFile::remove(GAppData::settingsFile());
    QByteArray savedState;
    {
        // This scope is the first run: the window and then the application data are gone before
        // the second run creates its own.
        GAppData appData;
        Mainform window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.loadDefaultConfiguration();
        EXPECT_EQ(window.windowTitle(), "Gravale - [untitled]");
        EXPECT_TRUE(window.isMaximized()) << "no stored geometry: maximised";
        EXPECT_EQ(window.centralWidget(), appData.canvas);
        ASSERT_TRUE(window.tocDock() && window.settingsDock() && window.propertiesDock());
        EXPECT_EQ(window.tocDock()->windowTitle(), "Table of Contents");
        EXPECT_EQ(window.tocDock()->objectName(), "TOC");
        EXPECT_EQ(window.settingsDock()->windowTitle(), "Settings");
        EXPECT_EQ(window.propertiesDock()->windowTitle(), "Properties");
        EXPECT_EQ(window.dockWidgetArea(window.propertiesDock()), Qt::LeftDockWidgetArea);
        EXPECT_EQ(menuTitles(window),
                  QStringList({"&File", "&Tools", "&Discretization", "&Parameters", "&Models", "&Help"}));
        for (XMenu* menu : window.modelMenus())
            EXPECT_FALSE(menu->isEnabled()) << "no model is active yet";

        // Leaves the maximised state first, so that the geometry set next becomes the window's
        // actual size.
        window.showNormal();
        window.setGeometry(60, 70, 820, 610);
        // Gives the saved state a dock arrangement to bring back.
        window.tabifyDockWidget(window.tocDock(), window.settingsDock());
        // Lets the event loop finish the new layout before its state is taken.
        QTest::qWait(50);
        savedState = window.saveState(0);
        window.close();
        EXPECT_TRUE(appData.closing);
    }
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    EXPECT_TRUE(settings.contains("11.0.4/MainWindow/geometry"));

    GAppData appData;
    Mainform window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(window.isMaximized());
    EXPECT_EQ(window.size(), QSize(820, 610));
    // Compared byte for byte with the state taken just before the first window closed.
    EXPECT_EQ(window.saveState(0), savedState);
}

TEST(Mainform, NotesAndResolution)
{
    GAppData appData;
    Mainform window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    XProgressBar* progress = appData.progressBar;
    ASSERT_TRUE(progress);
    progress->hide();
    window.showNote("Saved.");
    EXPECT_FALSE(progress->isHidden());
    EXPECT_EQ(progress->m_pLabel->text(), "Saved.");

    // From here the label belongs to a running operation, so the next note must leave it alone.
    progress->SetMessage("Reading: ");
    window.showNote("Ignored while a long operation shows its progress");
    EXPECT_EQ(progress->m_pLabel->text(), "Reading: ");

    // Hiding the bar ends that operation, and the label is free again for the resize message.
    progress->hide();
    window.showNormal();
    window.resize(700, 500);
    QTest::qWait(100);
    // Read after the wait, when the canvas has its final size.
    const QString expected = QStringLiteral("Map Viewer Resolution: %1 x %2")
                                 .arg(appData.canvas->width())
                                 .arg(appData.canvas->height());
    EXPECT_EQ(progress->m_pLabel->text(), expected);
}
