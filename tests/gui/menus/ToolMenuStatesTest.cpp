/*
 * Holds the tool menu's actions to their expected enabled and checked states as the menu passes
 * between navigation, data edit and grid edit, with no active model. Each test gets a menu built
 * on the parts of its own shell, moves it with the enter functions or by triggering actions, and
 * reads the states back. The opener for section windows is a static of ToolMenu, so the fixture
 * registers a recorder before each test and clears it afterwards. Order matters inside a test,
 * since what one mode leaves behind carries into the next.
 */
#include "gui/app/GAppData.h"
#include "gui/shell/Shell.h"
#include "gui/app/InterfaceGlobals.h"
#include "gui/menus/PackageMenu.h"
#include "gui/menus/DataMenu.h"
#include "gui/menus/ToolMenu.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>

namespace {

enum class Mode { Navigation, DataEdit, GridEdit };

// One row of the truth table: how to read a control and what the reading must give in each mode.
// Reading through a function lets enabled and checked states share one table.
struct StateRow {
    const char* control;
    std::function<bool(ToolMenu&)> read;
    bool navigation, dataEdit, gridEdit;
};

bool enabled(QAction* action) { return action->isEnabled(); }

class ToolMenuStatesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Notes the column flag of each opening. The registration also affects the states under
        // test: with an opener the section tools are enabled in data edit mode, without one they
        // are not.
        ToolMenu::setSectionWindowOpener([this](const ModelSelection&, bool column, QWidget*) { openedSections << column; });
        menu = new ToolMenu(QStringLiteral("&Tools"), &window, shell.parts().selection, shell.parts().session,
                                shell.parts().mapView, shell.parts().preferences, shell.parts().settingsFile, nullptr);
    }
    void TearDown() override
    {
        // The opener captures this fixture but is held statically, so leaving it registered would
        // let a later call write to a destroyed list.
        ToolMenu::setSectionWindowOpener({});
    }
    void enter(Mode mode)
    {
        switch (mode) {
        case Mode::Navigation: menu->enterNavigationMode(); break;
        case Mode::DataEdit: menu->enterDataEditMode(); break;
        case Mode::GridEdit: menu->enterGridEditMode(); break;
        }
    }

    Shell shell;
    // Bound from shell, which therefore has to stay declared above it.
    GAppData& appData = shell.data();
    QMainWindow window;
    ToolMenu* menu = nullptr;
    QList<bool> openedSections;
};

// The states of the menu's controls in its three modes, without an active model.
TEST_F(ToolMenuStatesTest, ControlsFollowTheEditMode)
{
    const StateRow rows[] = {
        {"Model Editor toolbar", [](ToolMenu& m) { return m.modelEditorToolBar()->isEnabled(); }, false, true, true},
        {"Cell-By-Cell", [](ToolMenu& m) { return enabled(m.cellByCellAction); }, false, true, false},
        {"Polyline", [](ToolMenu& m) { return enabled(m.polylineAction); }, false, true, false},
        {"Polygon", [](ToolMenu& m) { return enabled(m.polygonAction); }, false, true, false},
        {"Copy Cell Data", [](ToolMenu& m) { return enabled(m.cellCopyAction); }, false, true, false},
        {"Copy Layer Data", [](ToolMenu& m) { return enabled(m.layerCopyAction); }, false, true, false},
        {"Row Cross-Section", [](ToolMenu& m) { return enabled(m.rowSliceAction); }, false, true, false},
        {"Column Cross-Section", [](ToolMenu& m) { return enabled(m.columnSliceAction); }, false, true, false},
        {"Data sub-menu", [](ToolMenu& m) { return m.getDataMenu()->isEnabled(); }, false, true, false},
        {"Package sub-menu", [](ToolMenu& m) { return m.getPackageMenu()->isEnabled(); }, false, true, false},
        {"Copy Grid Size", [](ToolMenu& m) { return enabled(m.gridSizeCopyAction); }, false, false, true},
        {"Copy Grid Split Factor", [](ToolMenu& m) { return enabled(m.gridSplitCopyAction); }, false, false, true},
        {"Finish Edit", [](ToolMenu& m) { return enabled(m.finishEditAction); }, false, true, true},
        {"Remove highlight", [](ToolMenu& m) { return enabled(m.clearMaskAction); }, false, true, false},
        {"Pan checked", [](ToolMenu& m) { return m.panAction->isChecked(); }, true, true, true},
        {"Cell-By-Cell checked", [](ToolMenu& m) { return m.cellByCellAction->isChecked(); }, true, true, true},
    };
    // Every order of passing through the modes ends in the same state.
    for (Mode first : {Mode::Navigation, Mode::DataEdit, Mode::GridEdit})
        for (Mode mode : {Mode::Navigation, Mode::DataEdit, Mode::GridEdit}) {
            // One menu serves all nine pairs of modes, so the states left by earlier pairs are
            // part of what each pass starts from.
            enter(first);
            // setChecked acts on a disabled action too, so the polygon tool is selected even after
            // navigation mode. The last row then shows that entering the next mode puts
            // Cell-By-Cell back.
            menu->polygonAction->setChecked(true);
            enter(mode);
            for (const StateRow& row : rows) {
                const bool expected = mode == Mode::Navigation ? row.navigation
                                      : mode == Mode::DataEdit ? row.dataEdit
                                                               : row.gridEdit;
                EXPECT_EQ(row.read(*menu), expected) << row.control << " in mode " << int(mode)
                                                     << " after mode " << int(first);
            }
        }
}

TEST_F(ToolMenuStatesTest, NavigationUnchecksCopyToolsAndKeepsPin)
{
    // Without an active model the model-dependent tools are off.
    for (QAction* action : {menu->pinAction, menu->rotationAction, menu->locationAction, menu->rowSliceAction,
                            menu->columnSliceAction, menu->modpathAction})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    // The pin is off without a model, so the test enables it by hand before checking it.
    menu->pinAction->setEnabled(true);
    menu->pinAction->setChecked(true);

    // Each pair of copy tools is checked in the mode that enables it: the grid pair here, the cell
    // and layer pair in data edit mode. Navigation must then uncheck all four and leave the pin
    // alone.
    menu->enterGridEditMode();
    menu->gridSizeCopyAction->setChecked(true);
    menu->gridSplitCopyAction->setChecked(true);
    menu->enterDataEditMode();
    menu->cellCopyAction->setChecked(true);
    menu->layerCopyAction->setChecked(true);
    EXPECT_TRUE(menu->pinAction->isChecked());

    menu->enterNavigationMode();
    for (QAction* action : {menu->cellCopyAction, menu->layerCopyAction, menu->gridSizeCopyAction,
                            menu->gridSplitCopyAction})
        EXPECT_FALSE(action->isChecked()) << action->text().toStdString();
    EXPECT_TRUE(menu->pinAction->isChecked());
    EXPECT_EQ(menu->toolMode(), ToolMenu::PanMode);

    // The input modes name the last tool; closing the ruler returns to the Pan Tool.
    menu->enterDataEditMode();
    // trigger does nothing on a disabled action, so data edit mode has to be entered first.
    menu->polylineAction->trigger();
    EXPECT_EQ(menu->toolMode(), ToolMenu::PolylineMode);
    // Looks the menu up from the map view, so the lookup is tested along with the tool's state.
    EXPECT_TRUE(ToolMenu::of(appData.mapView())->polylineAction->isChecked());
    menu->rulerClosed();
    EXPECT_TRUE(menu->panAction->isChecked());
    EXPECT_EQ(menu->toolMode(), ToolMenu::PanMode);
}

TEST_F(ToolMenuStatesTest, SubMenusShortcutsAndSectionWindows)
{
    QStringList layout;
    for (QAction* a : menu->actions())
        layout << (a->isSeparator() ? QStringLiteral("-") : a->text());
    const int data = layout.indexOf("Data");
    // A missing entry gives -1, and the neighbours read below are counted from this index, so the
    // test stops here.
    ASSERT_GT(data, 0);
    EXPECT_EQ(layout[data - 1], "-");
    EXPECT_EQ(layout[data - 2], "Copy Grid Split Factor");
    EXPECT_EQ(layout[data + 1], "Package");
    EXPECT_EQ(menu->getPackageMenu()->parent(), menu);

    const struct {
        QAction* action;
        const char* keys;
    } shortcuts[] = {{menu->cellByCellAction, "Ctrl+1"}, {menu->polylineAction, "Ctrl+2"},
                     {menu->polygonAction, "Ctrl+3"},    {menu->zoomAction, "Ctrl+Z"},
                     {menu->finishEditAction, "Ctrl+F"}, {menu->cellCopyAction, "Ctrl+B"}};
    for (const auto& s : shortcuts)
        EXPECT_EQ(s.action->shortcut(), QKeySequence(s.keys)) << s.action->text().toStdString();

    // The section tools open their windows through the registered opener only.
    menu->enterDataEditMode();
    // The tool is enabled at this point, as the state table shows, so an empty list means that the
    // triggered action itself declined to open a window.
    menu->rowSliceAction->trigger();
    EXPECT_TRUE(openedSections.isEmpty()) << "no active model";
    ToolMenu::setSectionWindowOpener({});
    // The mode is entered again so that the tools' states are set with the opener gone.
    menu->enterDataEditMode();
    EXPECT_FALSE(menu->rowSliceAction->isEnabled()) << "no section windows to open";
    EXPECT_FALSE(menu->columnSliceAction->isEnabled());
}

}  // namespace
