// The drain-return cell dialog as a person uses it (offscreen): the checks of its fields, the
// instances of a cell, each drain's return flow and the package-wide option that the current
// cell's edit shows and sets.
#include "packages/ListCellEditors.h"
#include "packages/ModflowDRTDialog.h"
#include "packages/ZModflowDRTPackage.h"

#include "app/GAppData.h"
#include "core/model/SmallGridProject.h"
#include "gui/dialogs/ModalDriver.h"
#include "gui/packages/PackageRowProject.h"
#include "support/ModalWatcher.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

ZModflowDRTCell drtDrain(int layer, int row, int column, double elevation, double cond)
{
    return ZModflowDRTCell(layer, column, row, elevation, cond);
}

// Five columns, ten rows and two layers with a drain-return package.
class DRTDialog : public ::testing::Test
{
protected:
    DRTDialog()
    {
        project.dis->NCOL = 5;
        project.dis->NROW = 10;
        project.dis->DELR = QVector<double>(5, 10.0).toList();
        project.dis->DELC = QVector<double>(10, 10.0).toList();
        registerListCellEditors();
    }

    GAppData appData;
    SmallGridProject project{2};
    ZModflowData& model = *project.model;
    ZModflowDRTPackage* drt = new ZModflowDRTPackage(&model);  // owned by the model
};

TEST_F(DRTDialog, EachFieldIsCheckedBeforeOk)
{
    const QList<QStringList> cases{
        {"-1", "1", "1", "Hydraulic Conductance must be >= 0."},
        {"", "1", "1", "Hydraulic Conductance must be >= 0."},
        {"2", "abc", "1", "Elevation must be a numeric value."},
        {"2", "-3", "", "Bottom elevation must be a numeric value."},
        {"2", "-3", "-4", ""},
    };
    for (const QStringList& c : cases) {
        ModflowDRTDialog dialog(&model, {drtDrain(0, 9, 4, 0, 0)}, 0, 9, 4);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Drain Return Package");
        typeInto(dialog.leCd, c[0]);
        typeInto(dialog.leElevation, c[1]);
        typeInto(dialog.leBottomElevation, c[2]);
        testsupport::ModalWatcher watcher;
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), c[3].isEmpty() ? QStringList() : QStringList{c[3]}) << c.join('/').toStdString();
        EXPECT_EQ(dialog.result(), c[3].isEmpty() ? QDialog::Accepted : QDialog::Rejected);
    }
}

TEST_F(DRTDialog, InstancesAndTheirReturnFlow)
{
    QList<ZModflowDRTCell> five;
    for (int i = 0; i < 5; ++i)
        five << drtDrain(0, 9, 4, i, i + 1);
    five[0].Cond = 0;
    five[1].IsReturnFlowOn = true;
    five[1].RowReturn = 50;  // outside the grid of ten rows: shown, and stored, as the last row
    five[1].ColumnReturn = 3;
    five[1].ReturnFlowProportion = 0.25;
    ModflowDRTDialog dialog(&model, five, 0, 9, 4);
    dialog.show();
    EXPECT_TRUE(dialog.sbLayer->isEnabled()) << "the fields are open whatever the option shows";
    EXPECT_EQ(dialog.sbLayer->maximum(), 2);
    QTest::mouseClick(dialog.pbNext, Qt::LeftButton);
    EXPECT_TRUE(dialog.cbIsReturnFlowOn->isChecked());
    EXPECT_EQ(dialog.sbRow->value(), 10);
    EXPECT_EQ(dialog.sbColumn->value(), 4);
    EXPECT_EQ(dialog.sbFactor->value(), 0.25);
    QTest::mouseClick(dialog.pbNext, Qt::LeftButton);
    EXPECT_EQ(dialog.label->text(), "Instance 3 of 5 at [1, 10, 5]");
    dialog.actionDelete->trigger();
    EXPECT_EQ(dialog.label->text(), "Instance 2 of 4 at [1, 10, 5]");
    dialog.sbLayer->setValue(2);
    dialog.cbIsReturnFlowOn->setChecked(false);

    dialog.cbActivateReturnFlow->setChecked(true);
    dialog.cbActivateReturnFlow->setChecked(false);
    EXPECT_FALSE(dialog.sbFactor->isEnabled());
    EXPECT_FALSE(dialog.cbIsReturnFlowOn->isEnabled());

    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const QList<ZModflowDRTCell> kept = dialog.GetInstances();
    ASSERT_EQ(kept.size(), 3) << "the drain of conductance 0 is dropped";
    EXPECT_FALSE(kept.at(0).IsReturnFlowOn);
    EXPECT_EQ(kept.at(0).LayerReturn, 1);
    EXPECT_EQ(kept.at(0).RowReturn, 9);
    EXPECT_EQ(kept.at(0).cellindex3D, 9 * 5 + 4);
    EXPECT_EQ(kept.at(1).Elevation, 3.0);
}

TEST_F(DRTDialog, TheCurrentCellsEditShowsAndSetsTheReturnFlowOption)
{
    model.currentLayer = 0;
    model.currentRow = 2;
    model.currentColumn = 1;
    drt->m_Cells = {drtDrain(0, 2, 1, 4, 2)};
    drt->m_ReturnFlow = true;
    bool shownChecked = false;
    ModalDriver<ModflowDRTDialog> driver([&](ModflowDRTDialog* dialog) {
        shownChecked = dialog->cbActivateReturnFlow->isChecked();
        dialog->cbActivateReturnFlow->setChecked(false);
        dialog->cbIsReturnFlowOn->setChecked(true);
        dialog->sbFactor->setValue(0.5);
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    drt->EditCurrentCell();
    ASSERT_TRUE(driver.handled());
    EXPECT_TRUE(shownChecked);
    EXPECT_FALSE(drt->m_ReturnFlow);
    const QList<ZModflowDRTCell> here = drt->CellInstances(0, 2, 1);
    ASSERT_EQ(here.size(), 1);
    EXPECT_TRUE(here.at(0).IsReturnFlowOn);
    EXPECT_EQ(here.at(0).ReturnFlowProportion, 0.5);
}

}  // namespace
