#include "MainWindowProject.h"
#include "core/model/LeastPackage.h"
#include "core/model/ModelTestProject.h"
#include "support/RecordingInteraction.h"
#include "app/GAppData.h"
#include "app/XEnum.h"
#include "common/XPropertyTableWidget.h"
#include "model/XModflowItem.h"
#include "model/XModflowPackageItem.h"
#include "model/ZModflowData.h"
#include "tree/XSettingDockWindow.h"

#include <QMenu>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

using PackageKindOfTest = ZModflowData::PackageKind;

// A package item with a setting table, as the items of the package types have.
class TabledPackageItem : public XModflowPackageItem
{
public:
    TabledPackageItem(XModflowItem* modelItem, ZModflowPackage* package)
        : XModflowPackageItem(modelItem, modelItem->childFolder("PackageFolder"), package->m_qsDisplayName)
    {
        adoptPackage(package);
        m_pSettingTable = new XPropertyTableWidget(nullptr, this);
    }
};

class PackageItemTest : public MainWindowProject
{
protected:
    void SetUp() override
    {
        MainWindowProject::SetUp();
        modelItem = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
        ASSERT_NE(modelItem, nullptr);
        model = modelItem->model();
        well = new LeastPackage(model, PackageKindOfTest::WEL, "Well");
        river = new LeastPackage(model, PackageKindOfTest::RIV, "River");
        river->dependsOnDataTypes << XEnum::MDT_WEL;
        river->modified = false;
        item = new TabledPackageItem(modelItem, well);
    }

    // The menu's entries; the entry named `choose` is triggered.
    QStringList menu(const QString& choose = QString())
    {
        QStringList texts;
        XObjectList::menuHandler() = [&](QMenu& shown) {
            for (QAction* action : shown.actions())
                if (!action->isSeparator())
                    texts << action->text();
            for (QAction* action : shown.actions())
                if (!choose.isEmpty() && action->text() == choose)
                    action->trigger();
        };
        item->showContextMenu();
        XObjectList::menuHandler() = nullptr;
        return texts;
    }

    XModflowItem* modelItem = nullptr;
    ZModflowData* model = nullptr;
    LeastPackage* well = nullptr;
    LeastPackage* river = nullptr;
    XModflowPackageItem* item = nullptr;
};

}  // namespace

TEST_F(PackageItemTest, DeactivationAsksAndGreysTheRow)
{
    EXPECT_EQ(modelItem->GetPackageItem(XEnum::MDT_WEL), item);
    EXPECT_EQ(menu(), (QStringList{"Deactivate Package", "Remove Package"}));
    testsupport::RecordingInteraction interaction;
    interaction.answers = {UserInteraction::No};
    menu("Deactivate Package");
    EXPECT_EQ(interaction.questions, QStringList{"Deactivate the selected package?"});
    EXPECT_TRUE(well->Active);
    EXPECT_EQ(item->checkState(0), Qt::Checked);
    EXPECT_FALSE(river->modified) << "No changes nothing";

    interaction.answers = {UserInteraction::Yes};
    menu("Deactivate Package");
    EXPECT_FALSE(well->Active);
    EXPECT_EQ(item->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(item->isDisabled());
    EXPECT_TRUE(river->modified) << "the packages that depend on the wells must be built again";

    EXPECT_EQ(menu(), (QStringList{"Activate Package", "Remove Package"}));
    interaction.answers = {UserInteraction::Yes};
    menu("Activate Package");
    EXPECT_EQ(interaction.questions.last(), "Activate the selected package?");
    EXPECT_TRUE(well->Active);
    EXPECT_EQ(item->checkState(0), Qt::Checked);
    EXPECT_FALSE(item->isDisabled());
}

TEST_F(PackageItemTest, PackagesInEditOrRequiredOfferNothing)
{
    testsupport::RecordingInteraction interaction;
    interaction.answers = {UserInteraction::Yes, UserInteraction::Yes};
    model->editingData = well;
    EXPECT_EQ(menu(), QStringList{});
    model->editingData = nullptr;
    well->m_bRemovable = false;
    EXPECT_EQ(menu(), QStringList{});
    QMetaObject::invokeMethod(item, "deactivatePackage");
    QMetaObject::invokeMethod(item, "removePackage");
    EXPECT_TRUE(interaction.questions.isEmpty());
    EXPECT_TRUE(well->Active);
    EXPECT_EQ(model->GetWELPackage(), well);
}

TEST_F(PackageItemTest, RemovingTheShownPackageEmptiesTheSettingsDock)
{
    auto* dock = qobject_cast<XSettingDockWindow*>(appData.settingDock);
    ASSERT_NE(dock, nullptr);
    item->showOwnTables();
    ASSERT_EQ(dock->currentWidget(), item->settingTable());
    QPointer<XModflowPackageItem> watched(item);
    QPointer<QWidget> table(item->settingTable());

    testsupport::RecordingInteraction interaction;
    interaction.answers = {UserInteraction::Yes};
    menu("Remove Package");
    EXPECT_EQ(interaction.questions, QStringList{"Proceed to remove the selected package and delete its data?"});
    EXPECT_TRUE(watched.isNull());
    EXPECT_TRUE(table.isNull());
    EXPECT_EQ(dock->currentWidget(), dock->defaultTable()) << "the empty table, not the deleted one";
    EXPECT_EQ(model->GetWELPackage(), nullptr);
    EXPECT_EQ(modelItem->GetPackageItem(XEnum::MDT_WEL), nullptr);
    EXPECT_TRUE(river->modified);
}

TEST_F(PackageItemTest, ModelAndPackageItemGoTogetherWithoutDoubleDelete)
{
    QPointer<XModflowPackageItem> watched(item);
    delete modelItem;  // the model deletes the package; its item must not delete it again
    EXPECT_TRUE(watched.isNull());
}
