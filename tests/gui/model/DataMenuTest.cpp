/*
 * Drives the data menu's five dialog tools against a real main window, with a recorder registered
 * in place of each dialog. Triggering an action runs the recorder, which notes the tool in opened,
 * checks that it was handed the fixture's model and returns outcome as the dialog's result. A test
 * that triggers more than once has to clear opened in between. The recorders capture the fixture's
 * this pointer, so they must not stay registered after the fixture is gone.
 */
#include "support/RecordingInteraction.h"
#include "MainWindowProject.h"
#include "core/model/ModelTestProject.h"
#include "gui/app/GAppData.h"
#include "gui/shell/Mainform.h"
#include "gui/menus/DataMenu.h"
#include "gui/menus/DiscretizationMenu.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/XModflowFolder.h"
#include "gui/model/XModflowItem.h"
#include "gui/model/XModflowPropertyTable.h"
#include "core/model/ZModflowData.h"

#include <QAction>
#include <QDialog>

#include <gtest/gtest.h>

namespace {

// The main window with one model and the data tools' dialogs replaced by recorders.
class DataMenuTest : public MainWindowProject
{
protected:
    void SetUp() override
    {
        // The base set-up runs first because models() and toolMenu() below come from it.
        MainWindowProject::SetUp();
        item = models()->AddNewModel(uniformGrid(6, 5, 2, 1));
        ASSERT_NE(item, nullptr);
        data = toolMenu()->getDataMenu();
        for (DataMenu::Tool tool : kTools)
            DataMenu::registerToolDialog(tool, [this, tool](QWidget*, ZModflowData* model) {
                opened << int(tool);
                EXPECT_EQ(model, item->model());
                return outcome;
            });
    }

    void TearDown() override
    {
        // The program's own dialogs again, as the tests after this one expect them.
        DataMenu::registerToolDialogs(GAppData::settingsFile());
        MainWindowProject::TearDown();
    }

    QAction* cellCopy() const { return toolMenu()->cellCopyAction; }

    static constexpr DataMenu::Tool kTools[] = {DataMenu::Tool::Matrix, DataMenu::Tool::Modify,
                                                DataMenu::Tool::Import, DataMenu::Tool::Copy,
                                                DataMenu::Tool::Export};
    XModflowItem* item = nullptr;
    DataMenu* data = nullptr;
    QList<int> opened;
    int outcome = QDialog::Rejected;
    testsupport::RecordingInteraction answers;
};

TEST_F(DataMenuTest, LayoutAndShortcuts)
{
    QStringList layout;
    for (QAction* a : data->actions())
        layout << (a->isSeparator() ? QStringLiteral("-") : a->text() + "[" + a->shortcut().toString() + "]");
    EXPECT_EQ(layout.join("|"), "&Matrix...[Ctrl+M]|-|Reset...[Ctrl+R]|Calculate[]|&Modify...[Ctrl+D]|-|"
                                "&Import...[Ctrl+I]|&Copy...[Ctrl+C]|&Export...[Ctrl+E]");
    EXPECT_EQ(data->title(), "Data");
    EXPECT_FALSE(data->matrixAction->isEnabled()) << "disabled until an edit enables it";
    EXPECT_FALSE(data->isEnabled());
}

TEST_F(DataMenuTest, WithoutAnEditedObjectNothingOpens)
{
    // Reset, sum and average have no recorder in kTools, so for them the loop shows only that
    // triggering with nothing under edit opens none of the five dialogs.
    for (QAction* a : {data->matrixAction, data->modifyAction, data->importAction, data->copyAction,
                       data->exportAction, data->resetAction, data->sumAction, data->averageAction})
        a->trigger();
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(DataMenuTest, CopyToolsGoOffWhateverTheDialogAnswers)
{
    // Starting the IBOUND edit gives the tools an object to work on; without it the loop below
    // would record nothing.
    window->discretizationMenu()->iboundAction->trigger();
    ASSERT_NE(item->model()->packageSet().editingData, nullptr);
    const struct {
        QAction* DataMenu::*action;
        DataMenu::Tool tool;
        bool switchesCopyOff;
    } cases[] = {
        {&DataMenu::modifyAction, DataMenu::Tool::Modify, true},
        {&DataMenu::importAction, DataMenu::Tool::Import, true},
        {&DataMenu::copyAction, DataMenu::Tool::Copy, true},
        {&DataMenu::matrixAction, DataMenu::Tool::Matrix, false},
        {&DataMenu::exportAction, DataMenu::Tool::Export, false},
    };
    for (int answer : {int(QDialog::Accepted), int(QDialog::Rejected)})
        for (const auto& c : cases) {
            outcome = answer;
            opened.clear();
            // Checked anew for each case, since the previous one may have switched it off. Matrix
            // follows Copy in the table and would otherwise find the action already unchecked.
            cellCopy()->setChecked(true);
            (data->*c.action)->trigger();
            EXPECT_EQ(opened, QList<int>{int(c.tool)});
            EXPECT_EQ(cellCopy()->isChecked(), !c.switchesCopyOff) << int(c.tool) << " answer " << answer;
        }
}

}  // namespace
