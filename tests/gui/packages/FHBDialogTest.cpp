// The flow-and-head boundary cell dialog (offscreen): stepping through and deleting instances,
// the time-series button by boundary type, the series padded to the package's times on OK, the
// reset mode, and the package's current-cell edit through it.
#include "packages/ModflowFHBDialog.h"
#include "packages/ZModflowFHBPackage.h"

#include "app/GAppData.h"
#include "core/model/SmallGridProject.h"
#include "gui/dialogs/ModalDriver.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Cell = ZModflowFHBCell;

// The package gets three times, so a padded series has three entries. The editor is set on the
// class rather than on the object, so the destructor clears it; otherwise an editor installed by
// one test would still be there in the next.
class FHBDialog : public ::testing::Test
{
protected:
    FHBDialog() { fhb->BDTIM = {0, 1, 2}; }
    ~FHBDialog() override { ZModflowFHBPackage::setEditor({}); }

    // All three share one cell and differ only in type: head, flow, head. Stepping to the middle
    // one therefore has to change the boundary box and the series label.
    QList<Cell> threeInstances() const
    {
        return {Cell(0, 1, 1, Cell::SpecifiedHead), Cell(0, 1, 1, Cell::SpecifiedFlow),
                Cell(0, 1, 1, Cell::SpecifiedHead)};
    }

    GAppData appData;
    SmallGridProject project{2};
    ZModflowData& model = *project.model;
    ZModflowFHBPackage* fhb = new ZModflowFHBPackage(&model, nullptr);  // owned by the model
};

TEST_F(FHBDialog, InstancesStepStopAtTheEndsAndDeleteToTheOneBefore)
{
    ModflowFHBDialog dialog(&model, threeInstances(), 0, 1, 1);
    EXPECT_FALSE(dialog.pbPrevious->isEnabled());
    EXPECT_TRUE(dialog.pbNext->isEnabled());
    dialog.NextClicked();
    EXPECT_TRUE(dialog.pbPrevious->isEnabled() && dialog.pbNext->isEnabled());
    EXPECT_EQ(dialog.cbBoundary->currentIndex(), Cell::SpecifiedFlow);
    EXPECT_EQ(dialog.label_TimeSeries->text(), "Time Series of Specified-Flow");
    // From index 1 the first click reaches the last instance, 2, and the second must change
    // nothing.
    dialog.NextClicked();
    dialog.NextClicked();
    EXPECT_EQ(dialog.currentIndex(), 2) << "Next stops at the last";
    EXPECT_FALSE(dialog.pbNext->isEnabled());
    // Back to index 1, then the middle instance goes: two are left and index 0 is shown. The label
    // counts from one, so cell 0, 1, 1 reads [1, 2, 2].
    dialog.PreviousClicked();
    dialog.DeleteClicked();
    EXPECT_EQ(dialog.label->text(), "Instance 1 of 2 at [1, 2, 2]") << "the edited cell, not the model's current one";
}

TEST_F(FHBDialog, ANoneInstanceDisablesItsSeriesAndOkPadsTheSeriesToTheTimes)
{
    ModflowFHBDialog none(&model, {Cell(0, 0, 0, 0)}, 0, 0, 0);
    EXPECT_FALSE(none.pbTimeSeries->isEnabled());
    EXPECT_EQ(none.label_TimeSeries->text(), "Time Series");
    none.accept();
    EXPECT_TRUE(none.getInstances().isEmpty()) << "\"None\" gives no cell";

    Cell flow(0, 2, 1, Cell::SpecifiedFlow);  // layer, column, row
    flow.var = {4, 5, 6};
    ModflowFHBDialog dialog(&model, {flow}, 0, 1, 2);
    // The times grow from three to five after the dialog was built, so the padding has to follow
    // the package as it is on OK: 4, 5, 6 and two NoValue entries.
    fhb->BDTIM = {0, 1, 2, 3, 4};
    dialog.accept();
    const QList<Cell> kept = dialog.getInstances();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.at(0).var, (QList<double>{4, 5, 6, ModflowCell::NoValue, ModflowCell::NoValue}));
    EXPECT_EQ(kept.at(0).cellindex2D, 5);
}

TEST_F(FHBDialog, ResetModeShowsTheScopeAndHidesTheNavigation)
{
    ModflowFHBDialog dialog(&model, threeInstances(), 0, 1, 1);
    dialog.SetResetMode(true);
    // The dialog is not shown here, so isVisible() would be false for every widget; isHidden()
    // tells which were hidden explicitly.
    EXPECT_FALSE(dialog.comboBox->isHidden());
    EXPECT_TRUE(dialog.pbPrevious->isHidden() && dialog.pbNext->isHidden() && dialog.pbActions->isHidden());
}

TEST_F(FHBDialog, TheCurrentCellsEditGoesThroughTheDialog)
{
    ZModflowFHBPackage::setEditor(ModflowFHBDialog::edit);
    model.currentLayer = 1;
    model.currentRow = 0;
    model.currentColumn = 2;
    // EditCurrentCell() blocks while the dialog is open, so the driver has to be waiting before
    // the call.
    ModalDriver<ModflowFHBDialog> driver([](ModflowFHBDialog* dialog) {
        dialog->cbBoundary->setCurrentIndex(Cell::SpecifiedHead);
        dialog->cbFace->setCurrentIndex(Cell::kLateralFaces);
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    fhb->EditCurrentCell();
    ASSERT_TRUE(driver.handled());
    const QList<Cell> here = fhb->cellsAt(1, 0, 2);
    ASSERT_EQ(here.size(), 1);
    EXPECT_EQ(here.at(0).direction, Cell::kLateralFaces);
    // No series was entered, yet OK leaves one entry for each of the three times.
    EXPECT_EQ(here.at(0).var.size(), 3);
}

}  // namespace
