// The registry of the package kinds' interfaces: every built kind the MODFLOW menu offers has its
// tree item (and a list kind its editors and setting table), installing the rows sets the model
// library's editor hooks, and a stored package comes back through its kind's row.
#include "gui/model/MainWindowProject.h"
#include "core/model/ModelTestProject.h"
#include "core/app/XEnum.h"
#include "gui/model/ModelChildItemKinds.h"
#include "gui/model/PackageKindSeenTable.h"
#include "gui/model/XModflowItem.h"
#include "core/packages/base/BasicPackageFactories.h"
#include "gui/model/PackageRecordEdits.h"
#include "gui/packages/base/PackageInterfaces.h"
#include "core/packages/chd/ZModflowCHDPackage.h"
#include "core/packages/drn/ZModflowDRNPackage.h"
#include "core/packages/ghb/ZModflowGHBPackage.h"
#include "core/packages/riv/ZModflowRIVPackage.h"
#include "core/packages/mnw1/ZModflowMNW1Package.h"
#include "core/packages/wel/ZModflowWELPackage.h"

#include <gtest/gtest.h>

namespace {

using Kind = PackageKind;
using Info = PackageKindInfo;

TEST(PackageInterfacesTest, EveryBuiltKindOfTheMenuHasItsTreeItemAndEveryListKindItsEditors)
{
    registerBasicPackageFactories();
    int built = 0;
    for (Kind kind : PackageKindSeenTable::packagesMenu()) {
        const Info& info = PackageKindTable::info(kind);
        const PackageInterfaces::Row& row = PackageInterfaces::of(kind);
        if (!info.create)
            continue;
        ++built;
        EXPECT_TRUE(row.treeItem) << qPrintable(PackageKindSeenTable::of(kind).menuText)
                                  << ": built, but its menu entry would stay disabled";
        if (info.cellsEntryName.isEmpty())
            continue;
        EXPECT_TRUE(row.cellEditor && row.settingTable) << qPrintable(info.fileType);
        EXPECT_TRUE(row.shapeEditor) << qPrintable(info.fileType);
    }
    EXPECT_GE(built, 9) << "wells, rivers, drains, general and constant heads, recharge, evapotranspiration (EVT "
                           "and ETS) and wetting at least";
    for (Kind solver : PackageKindTable::kindsWhere([](const Info& info) { return info.solver; }))
        EXPECT_TRUE(PackageInterfaces::of(solver).settingsDialog) << int(solver);
}

TEST(PackageInterfacesTest, InstallingTheRowsSetsTheListPackagesEditors)
{
    const Kind listKinds[] = {Kind::WEL, Kind::MNW1, Kind::GHB, Kind::CHD, Kind::RIV, Kind::DRN, Kind::HFB, Kind::DRT};
    for (Kind kind : listKinds)
        PackageRecordEdits::set(kind, {});
    for (Kind kind : listKinds)
        PackageRecordEdits::setShapeEditor(kind, {});
    PackageInterfaces::install();
    for (Kind kind : listKinds)
        EXPECT_TRUE(PackageRecordEdits::of(kind)) << int(kind);
    EXPECT_FALSE(PackageRecordEdits::of(Kind::OC)) << "output control has no cells to edit";
    // The multi-node wells' nodes stand on their wells: no shapes. Barriers are drawn as
    // polylines, whose vertex dialog is the barrier row's.
    for (Kind kind : listKinds)
        EXPECT_EQ(bool(PackageRecordEdits::shapeEditorOf(kind)), kind != Kind::MNW1) << int(kind);
}

// The seawater-intrusion row stands for any kind: emptied for the test, put back after it.
class StoredPackageRestore : public MainWindowProject
{
protected:
    void SetUp() override
    {
        MainWindowProject::SetUp();
        PackageInterfaces::set(Kind::SWI2, {});
    }
    void TearDown() override
    {
        PackageInterfaces::set(Kind::SWI2, m_kept);
        MainWindowProject::TearDown();
    }

private:
    PackageInterfaces::Row m_kept = PackageInterfaces::of(Kind::SWI2);
};

// A kind without a row passes its stored packages over; with a row, its item's restore makes them.
TEST_F(StoredPackageRestore, AStoredPackageComesBackThroughItsKindsRow)
{
    XModflowItem* modelItem = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(modelItem, nullptr);
    const ModelChildItemFactory& restore = modelChildItemFactory(ModelChildItemKind::Package);
    ASSERT_TRUE(restore);
    ModelChildItemRequest request;
    request.modelItem = modelItem;
    request.parent = modelItem->childFolder("PackageFolder");
    request.key = "stored";
    request.dataType = XEnum::MDT_SWI2;
    EXPECT_EQ(restore(request), nullptr);

    QStringList restoredKeys;
    XItem* made = nullptr;
    PackageInterfaces::Row row;
    row.treeItem.create = [](XModflowItem*, XItem*) -> XItem* { return nullptr; };
    row.treeItem.restore = [&](XModflowItem*, XItem* parent, const QString& key) -> XItem* {
        restoredKeys << key;
        made = new XItem(parent, "Seawater Intrusion");
        return made;
    };
    PackageInterfaces::set(Kind::SWI2, row);
    EXPECT_EQ(restore(request), made);
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(restoredKeys, QStringList{"stored"});
}

}  // namespace
