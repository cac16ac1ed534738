// The interbed storage dialog: its checks, what it shows, and its roles through the package's
// editor (the current cell with the switches, a reset of the whole model, a polygon's apply).
#include "core/model/SmallGridProject.h"
#include "gui/tree/XItem.h"
#include "gui/dialogs/ModalDriver.h"
#include "gui/model/XModflowPackageItem.h"
#include "core/model/ModelDataStore.h"
#include "gui/packages/ibs/ModflowIBSDialog.h"
#include "core/packages/ibs/ZModflowIBSPackage.h"
#include "core/shapes/ZPolygon2D.h"
#include "support/InstalledKindEditors.h"
#include "support/ModalWatcher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::ModalWatcher;

namespace {

using Ibs = ZModflowIBSPackage;

class IBSDialogTest : public ::testing::Test
{
    // Its items stand in no object tree: they have none of the shell's parts.
    XItem::BareItemsForTests bareItems;
protected:
    IBSDialogTest() : project(3)
    {
        ibs = new Ibs(project.model->packageParts(), nullptr);
        item = std::make_unique<XModflowPackageItem>(nullptr, nullptr, "Interbed Storage");
        item->adoptPackage(ibs);
    }
    ~IBSDialogTest() override
    {
        item.reset();  // deletes the package it owns
    }

    SmallGridProject project;
    testsupport::InstalledKindEditors ibsEditors{PackageKind::IBS};
    Ibs* ibs = nullptr;
    std::unique_ptr<XModflowPackageItem> item;
};

TEST_F(IBSDialogTest, ChecksStopAtTheFirstFieldThatFails)
{
    const struct {
        const char *hc, *sfe, *sfv, *com;
        const char* message;  // none: accepted
    } cases[] = {
        {"-12.5", "0", "0", "0", nullptr},
        {"0", "-0.001", "0", "0", "Elastic storage factor must be >= 0."},
        {"abc", "-1", "0", "0", "Preconsolidation head must be a numeric value."},
        {"0", "0", "-1", "0", "Inelastic storage factor must be >= 0."},
        {"0", "0", "0", "", "Starting compaction must be >= 0."},
    };
    for (const auto& c : cases) {
        ModflowIBSDialog dialog(&project.model->packageSet(), {0, 0, 0, 0, 0}, nullptr, QString());
        dialog.lePreconsolidationHead->setText(c.hc);
        dialog.leElasticStorageFactor->setText(c.sfe);
        dialog.leInelasticStorageFactor->setText(c.sfv);
        dialog.leStartingCompaction->setText(c.com);
        ModalWatcher watcher;
        EXPECT_EQ(dialog.validate(), c.message == nullptr) << c.hc << " " << c.sfe;
        EXPECT_EQ(watcher.texts(), c.message ? QStringList{c.message} : QStringList()) << c.hc << " " << c.sfe;
    }
}

TEST_F(IBSDialogTest, ValuesAreShownWithTwelveDigitsAndTheCurrentCell)
{
    project.model->grid().currentLayer = 2;
    project.model->grid().currentRow = 9;
    project.model->grid().currentColumn = 4;
    ModflowIBSDialog dialog(&project.model->packageSet(), {1.0 / 3.0, 0.1, 1e-20, 0, 7.9}, nullptr, QString());
    EXPECT_EQ(dialog.lePreconsolidationHead->text(), "0.333333333333");
    EXPECT_EQ(dialog.leElasticStorageFactor->text(), "0.1");
    EXPECT_EQ(dialog.leInelasticStorageFactor->text(), "1E-20");
    EXPECT_EQ(dialog.sbParameterNumber->value(), 7);
    EXPECT_EQ(dialog.sbParameterNumber->maximum(), 9999);
    EXPECT_EQ(dialog.label->text(), "Cell [3, 10, 5]");
    EXPECT_EQ(dialog.values(), (QList<double>{0.333333333333, 0.1, 1e-20, 0, 7}));
}

TEST_F(IBSDialogTest, RolesOfTheEditor)
{
    ibs->InitializeData();
    ibs->LoadData(-1, 0, -1, true, true);
    bool applyVisible = true;
    bool scopeVisible = true;
    {
        ModalDriver<ModflowIBSDialog> driver([&](ModflowIBSDialog* dialog) {
            applyVisible = dialog->pbApplyPN->isVisible();
            scopeVisible = dialog->comboBox->isVisible();
            dialog->leElasticStorageFactor->setText("0.002");
            dialog->cbCompaction->setChecked(false);
            QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
        });
        PackageRecordEdits::editCurrentCell(*ibs, nullptr);
        ASSERT_TRUE(driver.handled());
    }
    EXPECT_FALSE(applyVisible);
    EXPECT_FALSE(scopeVisible);
    EXPECT_EQ(ibs->elasticStorageFactor.value(0), 0.002);
    EXPECT_FALSE(ibs->saveCompaction);

    QString title;
    {
        ModalDriver<ModflowIBSDialog> driver([&](ModflowIBSDialog* dialog) {
            title = dialog->windowTitle();
            scopeVisible = dialog->comboBox->isVisible();
            dialog->leStartingCompaction->setText("3");
            dialog->comboBox->setCurrentIndex(1);
            QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
        });
        PackageRecordEdits::reset(*ibs, nullptr);
        ASSERT_TRUE(driver.handled());
    }
    EXPECT_EQ(title, "Reset - Interbed Storage Package");
    EXPECT_TRUE(scopeVisible);
    QList<double> stored;
    ModelDataStore::readDoubleList(project.model->m_id, "ModelData", "MDT_IBS_COM", 2, -1, -1, stored);
    EXPECT_EQ(stored, QVector<double>(6, 3.0).toList()) << "Apply to Entire Model";

    // A polygon's Sfv apply changes Sfv alone; a polygon without HC changes nothing.
    ibs->polygons = {rectangle(0, 0, 30, 20, 0, 5)};
    ibs->polygons[0].values = {5, 0.001, 0.01, 0, 0};
    ibs->setPickedVertex(0);
    {
        ModalDriver<ModflowIBSDialog> driver([&](ModflowIBSDialog* dialog) {
            EXPECT_EQ(dialog->group->title(), "Polygon Properties");
            dialog->leInelasticStorageFactor->setText("0.5");
            QTest::mouseClick(dialog->pbApplyInelasticStorageFactor, Qt::LeftButton);
            QTest::mouseClick(dialog->pbCancel, Qt::LeftButton);
        });
        PackageRecordEdits::editShape(*ibs, true, nullptr);
        ASSERT_TRUE(driver.handled());
    }
    EXPECT_EQ(ibs->inelasticStorageFactor, QVector<double>(6, 0.5).toList());
    EXPECT_EQ(ibs->startingCompaction, QVector<double>(6, 3.0).toList());
    EXPECT_EQ(ibs->polygons[0].values.value(2), 0.01) << "the polygon's own value stays until OK";
}

}  // namespace
