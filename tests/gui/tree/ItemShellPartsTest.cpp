// An item takes the shell's parts from its tree or its owner as it is made; an item that would
// have none ends the program, unless a test says it makes such items.
#include "core/app/Preferences.h"
#include "gui/app/ShellParts.h"
#include "gui/model/ModelSelection.h"
#include "core/project/ProjectSession.h"
#include "core/runs/EnginePaths.h"
#include "gui/shell/Shell.h"
#include "gui/tree/XItem.h"
#include "gui/tree/XObjectList.h"

#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

TEST(ItemShellParts, AnItemAndItsChildrenTakeTheTreesParts)
{
    Shell shell;
    XObjectList tree(shell.parts(), nullptr);
    auto* folder = new XItem(&tree, "Folder");
    const XItem* child = new XItem(folder, "Item");
    // The main window and the online check's answer come after the tree's first items.
    QWidget window;
    shell.parts().window = &window;
    shell.data().online = true;
    for (const XItem* item : {static_cast<const XItem*>(folder), child}) {
        SCOPED_TRACE(item->text(0).toStdString());
        EXPECT_EQ(item->mapView(), &shell.data().mapView());
        EXPECT_EQ(&item->preferences(), &shell.data().preferences());
        EXPECT_EQ(item->session(), &shell.data().session());
        EXPECT_EQ(item->modelSelection(), &shell.selection());
        EXPECT_EQ(&item->enginePaths(), &shell.data().engines);
        EXPECT_EQ(item->dialogWindow(), &window) << "its dialogs open over the shell's window";
        EXPECT_TRUE(item->isOnline());
        EXPECT_EQ(item->settingsFilePath(), shell.data().settingsFilePath());
    }
    shell.data().session().setChanged(false);
    child->markProjectChanged();
    EXPECT_TRUE(shell.data().session().isChanged()) << "the child's change reaches the shell's session";
}

TEST(ItemShellParts, ABareItemOfATestHasNoneOfTheParts)
{
    const XItem::BareItemsForTests bareItems;
    QTreeWidget plain;
    const XItem* item = new XItem(&plain, "Outside");
    const auto orphan = std::make_unique<XItem>(static_cast<XItem*>(nullptr), "Orphan");
    for (const XItem* bare : {item, static_cast<const XItem*>(orphan.get())}) {
        SCOPED_TRACE(bare->text(0).toStdString());
        EXPECT_EQ(bare->mapView(), nullptr);
        EXPECT_EQ(&bare->preferences(), &Preferences::defaults());
        EXPECT_EQ(bare->session(), nullptr);
        EXPECT_EQ(bare->modelSelection(), nullptr);
        EXPECT_EQ(bare->dialogWindow(), nullptr) << "its dialogs stand on their own";
        EXPECT_FALSE(bare->isOnline());
        EXPECT_TRUE(bare->settingsFilePath().isEmpty());
        EXPECT_TRUE(bare->enginePaths().modflow2005.isEmpty());
        bare->markProjectChanged();  // nothing to mark
        EXPECT_FALSE(bare->isProjectChanged());
    }
}

// Outside a test's allowance an item made under no tree or owner with the parts stops the
// program, whether it stands in a plain tree or under no owner at all.
TEST(ItemShellPartsDeathTest, AnItemMadeWithoutThePartsEndsTheProgram)
{
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"in a plain tree widget",
         [] {
             QTreeWidget plain;
             new XItem(&plain, "Outside");
         }},
        {"under no owner", [] { XItem orphan(static_cast<XItem*>(nullptr), "Orphan"); }},
        {"under an owner that has none",
         [] {
             std::unique_ptr<XItem> owner;
             {
                 const XItem::BareItemsForTests bareItems;
                 owner = std::make_unique<XItem>(static_cast<XItem*>(nullptr), "Bare owner");
             }
             new XItem(owner.get(), "Child");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DEATH(c.make(), "was made outside an object tree");
    }
}

}  // namespace
