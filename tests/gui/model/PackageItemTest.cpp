/*
 * Checks what the context menu of a package's tree item does: deactivating, activating, removing
 * and exporting the package, and deletion together with its model. Each test starts with two
 * packages, of which the second depends on the first, so its modified flag shows whether a change
 * was passed on. Menu entries are picked through a handler that stands in for the user, and the
 * replies to questions and file choices are queued in a RecordingInteraction before an entry is
 * triggered. Results are then read from the package, the tree row, the settings dock or the
 * written shapefile.
 */
#include "MainWindowProject.h"
#include "core/model/ModelParts.h"
#include "core/model/LeastPackage.h"
#include "core/model/ModelTestProject.h"
#include "support/RecordingInteraction.h"
#include "gui/app/GAppData.h"
#include "core/app/XEnum.h"
#include "gui/widgets/XPropertyTableWidget.h"
#include "gui/model/XModflowItem.h"
#include "gui/model/XModflowPackageItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/tree/XSettingDockWindow.h"

#include <QMenu>
#include <QTemporaryDir>
#include <QPointer>

#include <QFileInfo>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <gtest/gtest.h>

namespace {

using PackageKindOfTest = PackageKind;

// A package item with a setting table, as the items of the package types have.
class TabledPackageItem : public XModflowPackageItem
{
public:
    TabledPackageItem(XModflowItem* modelItem, ZModflowPackage* package)
        : XModflowPackageItem(modelItem, modelItem->childFolder("PackageFolder"), package->m_qsDisplayName)
    {
        adoptPackage(package);
        // The table has no parent widget, yet the removal test expects it to disappear along with
        // this item.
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
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a null model
        // item.
        ASSERT_NE(modelItem, nullptr);
        model = modelItem->model();
        well = new LeastPackage(packagePartsOf(model), PackageKindOfTest::WEL, "Well");
        river = new LeastPackage(packagePartsOf(model), PackageKindOfTest::RIV, "River");
        // Appends to the existing dependencies instead of replacing them; this link is what lets a
        // change to the wells mark the river as modified.
        river->setDependsOnDataTypes(river->dependsOnDataTypes() + QList<int>{XEnum::MDT_WEL});
        // Cleared last, so that a flag found set later comes from the action under test and not
        // from this setup.
        river->setModified(false);
        // Not deleted by the fixture: the item goes with its model item, or earlier when a test
        // removes the package.
        item = new TabledPackageItem(modelItem, well);
    }

    // The menu's entries; the entry named `choose` is triggered.
    QStringList menu(const QString& choose = QString())
    {
        // Filled before anything is triggered, so the result shows the menu as it was offered,
        // even if the chosen action changes or deletes the item.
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
        // The handler refers to this call's locals, so it must not outlive the call.
        XObjectList::menuHandler() = nullptr;
        return texts;
    }

    XModflowItem* modelItem = nullptr;
    ZModflowData* model = nullptr;
    LeastPackage* well = nullptr;
    LeastPackage* river = nullptr;
    XModflowPackageItem* item = nullptr;
};

TEST_F(PackageItemTest, DeactivationAsksAndGreysTheRow)
{
    EXPECT_EQ(modelItem->GetPackageItem(XEnum::MDT_WEL), item);
    EXPECT_EQ(menu(), (QStringList{"Deactivate Package", "Remove Package", "Export to Shapefile"}));
    testsupport::RecordingInteraction interaction;
    // One reply is queued for the one question the action is expected to ask.
    interaction.answers = {UserInteraction::No};
    menu("Deactivate Package");
    EXPECT_EQ(interaction.questions, QStringList{"Deactivate the selected package?"});
    EXPECT_TRUE(well->Active);
    EXPECT_EQ(item->checkState(0), Qt::Checked);
    EXPECT_FALSE(river->isModified()) << "No changes nothing";

    interaction.answers = {UserInteraction::Yes};
    menu("Deactivate Package");
    EXPECT_FALSE(well->Active);
    EXPECT_EQ(item->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(item->isDisabled());
    EXPECT_TRUE(river->isModified()) << "the packages that depend on the wells must be built again";

    // The row is disabled now, but its menu must still open, or the package could not be activated
    // again.
    EXPECT_EQ(menu(), (QStringList{"Activate Package", "Remove Package", "Export to Shapefile"}));
    interaction.answers = {UserInteraction::Yes};
    menu("Activate Package");
    // The recorded questions are not cleared between the steps, so only the newest one is
    // compared.
    EXPECT_EQ(interaction.questions.last(), "Activate the selected package?");
    EXPECT_TRUE(well->Active);
    EXPECT_EQ(item->checkState(0), Qt::Checked);
    EXPECT_FALSE(item->isDisabled());
}

TEST_F(PackageItemTest, PackagesInEditOrRequiredOfferNothing)
{
    testsupport::RecordingInteraction interaction;
    // These replies should stay unused; with Yes waiting, an action that wrongly asked would also
    // go ahead and change the package.
    interaction.answers = {UserInteraction::Yes, UserInteraction::Yes};
    model->packageSet().editingData = well;
    EXPECT_EQ(menu(), QStringList{"Export to Shapefile"});
    // Reset so that the next check depends on m_bRemovable alone.
    model->packageSet().editingData = nullptr;
    well->m_bRemovable = false;
    EXPECT_EQ(menu(), QStringList{"Export to Shapefile"});
    well->m_bShapefileExport = false;  // the array packages
    EXPECT_EQ(menu(), QStringList{});
    // Called by name, past the menu, to show that the actions themselves refuse and do not rely on
    // their entries being hidden.
    QMetaObject::invokeMethod(item, "deactivatePackage");
    QMetaObject::invokeMethod(item, "removePackage");
    EXPECT_TRUE(interaction.questions.isEmpty());
    EXPECT_TRUE(well->Active);
    EXPECT_EQ(model->packageSet().typedPackage(PackageKind::WEL), well);
}

TEST_F(PackageItemTest, RemovingTheShownPackageEmptiesTheSettingsDock)
{
    auto* dock = qobject_cast<XSettingDockWindow*>(appData.settingDock);
    ASSERT_NE(dock, nullptr);
    // Puts the item's own table into the dock first, so that removal has to replace a widget that
    // is on display.
    item->showOwnTables();
    ASSERT_EQ(dock->currentWidget(), item->settingTable());
    // QPointer turns null when its object is destroyed, whereas the fixture's plain item pointer
    // dangles after the removal and must not be used.
    QPointer<XModflowPackageItem> watched(item);
    QPointer<QWidget> table(item->settingTable());

    testsupport::RecordingInteraction interaction;
    interaction.answers = {UserInteraction::Yes};
    menu("Remove Package");
    EXPECT_EQ(interaction.questions, QStringList{"Proceed to remove the selected package and delete its data?"});
    EXPECT_TRUE(watched.isNull());
    EXPECT_TRUE(table.isNull());
    EXPECT_EQ(dock->currentWidget(), dock->defaultTable()) << "the empty table, not the deleted one";
    EXPECT_EQ(model->packageSet().typedPackage(PackageKind::WEL), nullptr);
    EXPECT_EQ(modelItem->GetPackageItem(XEnum::MDT_WEL), nullptr);
    EXPECT_TRUE(river->isModified());
}

TEST_F(PackageItemTest, ModelAndPackageItemGoTogetherWithoutDoubleDelete)
{
    QPointer<XModflowPackageItem> watched(item);
    delete modelItem;  // the model deletes the package; its item must not delete it again
    EXPECT_TRUE(watched.isNull());
}

TEST_F(PackageItemTest, ExportWritesTheCurrentLayersDisplayCells)
{
    auto cell = [](int layer, int row, int column) {
        ModflowCell c;
        c.Layer = layer;
        c.Row = row;
        c.Column = column;
        return c;
    };
    // Layer, row and column count from 0 here. The second and fourth cells lie on layer 0, the
    // current one, so only these two are exported.
    well->setDisplayCells({cell(1, 0, 0), cell(0, 2, 1), cell(1, 1, 1), cell(0, 0, 2)});
    model->grid().currentLayer = 0;
    QTemporaryDir dir;
    const QString fileName = dir.filePath("wells.shp");
    testsupport::RecordingInteraction interaction;
    interaction.fileNames = QStringList{fileName};
    menu("Export to Shapefile");
    ASSERT_TRUE(QFileInfo::exists(fileName));

    GDALDataset* data = static_cast<GDALDataset*>(GDALOpenEx(fileName.toUtf8().constData(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr));
    ASSERT_NE(data, nullptr);
    OGRLayer* layer = data->GetLayer(0);
    // Fatal on a mismatch, because the loop below indexes the two expected entries without a
    // bounds check.
    ASSERT_EQ(layer->GetFeatureCount(), 2) << "only the cells of the current layer";
    struct Expected {
        int id, row, column;
    };
    // The file counts from 1: cell(0, 2, 1), second in the list, becomes ID 2, row 3, column 2,
    // and cell(0, 0, 2), the fourth, becomes ID 4, row 1, column 3.
    const Expected expected[] = {{2, 3, 2}, {4, 1, 3}};  // ids count the cells of every layer
    int i = 0;
    layer->ResetReading();
    while (OGRFeature* feature = layer->GetNextFeature()) {
        EXPECT_EQ(feature->GetFieldAsInteger("ID"), expected[i].id);
        EXPECT_EQ(feature->GetFieldAsInteger("Layer"), 1);
        EXPECT_EQ(feature->GetFieldAsInteger("Row"), expected[i].row);
        EXPECT_EQ(feature->GetFieldAsInteger("Column"), expected[i].column);
        // Takes the column before the row, both from 0, hence the subtraction.
        const QList<ZPoint2D> corners =
            model->grid().discretization->GetCellCornersWorld(expected[i].column - 1, expected[i].row - 1);
        const auto* polygon = feature->GetGeometryRef()->toPolygon();
        const OGRLinearRing* ring = polygon->getExteriorRing();
        // Four corners plus the first one repeated to close the ring.
        ASSERT_EQ(ring->getNumPoints(), 5);
        for (int k = 0; k < 4; ++k) {
            EXPECT_DOUBLE_EQ(ring->getX(k), corners[k].x);
            EXPECT_DOUBLE_EQ(ring->getY(k), corners[k].y);
        }
        EXPECT_DOUBLE_EQ(ring->getX(4), corners[0].x) << "closed";
        // GetNextFeature hands ownership to the caller, so each feature is destroyed here.
        OGRFeature::DestroyFeature(feature);
        ++i;
    }
    GDALClose(data);

    interaction.fileNames.clear();  // a cancelled file choice writes nothing
    // The first export is deleted so that a file found afterwards could only come from the
    // cancelled one.
    QFile::remove(fileName);
    menu("Export to Shapefile");
    EXPECT_FALSE(QFileInfo::exists(fileName));
}

}  // namespace
