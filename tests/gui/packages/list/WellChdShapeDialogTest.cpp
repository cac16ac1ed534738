/*
 * Drives the WEL and CHD value dialogs through real widgets and checks what reaches the package.
 * Two routes are used: polygon and polyline dialogs are built directly and clicked, while shape
 * dialogs open through PackageRecordEdits, which finds them by the editors the fixture registers.
 * Since a modal call returns only once its dialog closes, each driver or watcher is set up before
 * the call that opens a box. Apply buttons write to the cells at once, and OK writes to the stored
 * polygon only what the user changed.
 */
#include "gui/model/PackageRecordEdits.h"
#include "gui/packages/list/ListCellEditors.h"
#include "gui/packages/chd/ModflowCHDPolygonDialog.h"
#include "gui/packages/chd/ModflowCHDPolylineDialog.h"
#include "gui/packages/chd/ModflowCHDShapeDialog.h"
#include "gui/packages/wel/ModflowWELPolygonDialog.h"
#include "gui/packages/wel/ModflowWELShapeDialog.h"
#include "core/packages/chd/ZModflowCHDPackage.h"
#include "core/packages/wel/ZModflowWELPackage.h"

#include "gui/app/GAppData.h"
#include "gui/dialogs/GenericTwoValuesDialog.h"
#include "core/values/ModflowCell.h"
#include "core/model/SmallGridProject.h"
#include "gui/packages/base/PackageRowProject.h"
#include "gui/dialogs/ModalDriver.h"
#include "support/ModalWatcher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One row of five 40 m cells (x 0 to 200) with the WEL and CHD packages.
class WellChdShapeDialogs : public PackageRowProject
{
protected:
    // editShape picks the dialog by package kind, so both kinds are registered before a test body
    // can call it.
    WellChdShapeDialogs()
    {
        PackageRecordEdits::setShapeEditor(PackageKind::WEL, listShapeEditor<ZModflowWELCell>(ModflowWELShapeDialog::edit));
        PackageRecordEdits::setShapeEditor(PackageKind::CHD, listShapeEditor<ZModflowCHDCell>(ModflowCHDShapeDialog::edit));
    }

    ZModflowWELPackage* wel = new ZModflowWELPackage(model.packageParts());  // owned by the model
    ZModflowCHDPackage* chd = new ZModflowCHDPackage(model.packageParts());
};

TEST_F(WellChdShapeDialogs, WellPolygonDialogChecksBeforeOkAndApply)
{
    // The rectangle spans x 0 to 200 and so covers all five cells, including the two that hold
    // wells.
    ZPolygon2D polygon = rectangle(0, 0, 200, 40, 1, 0);
    wel->m_Cells = {ZModflowWELCell(0, 0, 1, -4, 0), ZModflowWELCell(0, 0, 2, -4, 0)};
    ModflowWELPolygonDialog dialog(&model.packageSet(), {ModflowCell::NoValue, 2}, 0.5, 1000, 12000, nullptr, QString());
    dialog.m_pPolygon = &polygon;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Well Package");
    EXPECT_EQ(dialog.leInjectionRate->selectedText(), "0.5");
    EXPECT_EQ(dialog.sbParameterNumber->value(), 9999);
    // A concentration without a value is listed as 0 here, while the given 2 passes through.
    EXPECT_EQ(dialog.concentrations(), QList<double>({0, 2}));
    EXPECT_EQ(dialog.pbApplyQ->toolTip(), "Apply the value to the grid cells.");

    typeInto(dialog.leInjectionRate, "abc");
    {
        // The block limits each watcher to one click, so its texts hold only the messages that
        // click raised.
        testsupport::ModalWatcher watcher;
        QTest::mouseClick(dialog.pbApplyQ, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), QStringList{"Injection rate must be a numeric value."});
    }
    EXPECT_EQ(wel->m_Cells.size(), 2) << "text that is no number deletes no well";
    typeInto(dialog.leInjectionRate, "-0.01");
    QTest::mouseClick(dialog.pbApplyQ, Qt::LeftButton);
    // The typed rate is per unit of area and the cell stores the total: -0.01 times 40 m times 40
    // m gives -16.
    EXPECT_DOUBLE_EQ(wel->CellInstances(0, 0, 1).at(0).Q, -0.01 * 40 * 40) << "applied at once";

    typeInto(dialog.leFluidDensity, "-0.5");
    {
        testsupport::ModalWatcher watcher;
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), QStringList{"Fluid density must be >= 0."});
    }
    EXPECT_TRUE(dialog.isVisible());
    // The refused text is left selected, so the next typing replaces it.
    EXPECT_EQ(dialog.leFluidDensity->selectedText(), "-0.5");
    QTest::mouseClick(dialog.pbCancel, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_DOUBLE_EQ(wel->CellInstances(0, 0, 1).at(0).Q, -16) << "Cancel keeps what Apply changed";
}

TEST_F(WellChdShapeDialogs, OkStoresOnlyChangedWellValues)
{
    ZPolygon2D polygon = rectangle(0, 0, 200, 40, 1, 0);
    // Index 0 is the injection rate and index 1 the fluid density, which starts without a value so
    // that both the display and the storing of an unset entry are covered.
    polygon.values = {0.123456789012345, ModflowCell::NoValue, 3};
    polygon.conc = {ModflowCell::NoValue, 7};
    wel->polygons = {polygon};
    wel->setPickedVertex(0);
    wel->setModified(false);
    ModalDriver<ModflowWELShapeDialog> driver([](ModflowWELShapeDialog* dialog) {
        // The field shows 12 significant digits, so its text alone could not restore the stored
        // 0.123456789012345.
        EXPECT_EQ(dialog->leInjectionRate->text(), "0.123456789012");
        EXPECT_EQ(dialog->leFluidDensity->text(), "0");
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    PackageRecordEdits::editShape(*wel, true, nullptr);
    // The checks inside the lambda run only if the dialog opened; without this assertion a dialog
    // that never appeared would go unnoticed.
    ASSERT_TRUE(driver.handled());
    const ZPolygon2D& edited = wel->polygons.at(0);
    // EXPECT_EQ compares exactly: writing back the shown text would lose about 3.5e-13 and fail
    // here.
    EXPECT_EQ(edited.values.at(0), 0.123456789012345) << "a value left as shown keeps every digit";
    // The unset density does become the 0 that was shown, yet this alone does not count as a
    // modification.
    EXPECT_EQ(edited.values.at(1), 0.0);
    EXPECT_EQ(edited.values.at(2), 3.0);
    EXPECT_EQ(edited.conc, QList<double>({ModflowCell::NoValue, 7})) << "unset concentrations stay unset";
    EXPECT_FALSE(wel->isModified()) << "nothing was changed";

    // The second pass starts from what the first one stored, with the modified flag still false,
    // so the flag set below can only come from the typed density.
    ModalDriver<ModflowWELShapeDialog> typing([](ModflowWELShapeDialog* dialog) {
        typeInto(dialog->leFluidDensity, "1025");
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    PackageRecordEdits::editShape(*wel, true, nullptr);
    ASSERT_TRUE(typing.handled());
    EXPECT_EQ(wel->polygons.at(0).values.at(1), 1025.0);
    EXPECT_TRUE(wel->isModified());
}

TEST_F(WellChdShapeDialogs, ChdDialogsCheckDensityOnlyForOptionOne)
{
    ZPolygon2D polygon = rectangle(0, 0, 200, 40, 1, 0);
    ZModflowCHDCell record = chd->createdRecord(0, 0, 2);
    chd->m_Cells = {record};
    ModflowCHDPolygonDialog dialog(&model.packageSet(), nullptr, QString());
    dialog.m_pPolygon = &polygon;
    dialog.show();
    // Five values are needed; a list of four is refused.
    EXPECT_FALSE(dialog.SetValues({1, 2, 3, 4}));
    // The order is flag, start head, end head, density, option. The option 2.7 is cut to index 2,
    // not rounded to 3, and the density of -1 is let in because that option leaves the density
    // field disabled.
    ASSERT_TRUE(dialog.SetValues({1, 10, 20, -1, 2.7}));
    EXPECT_EQ(dialog.cbHeadConversionOption->currentIndex(), 2);
    EXPECT_FALSE(dialog.leWaterDensity->isEnabled());

    typeInto(dialog.leFlag, "abc");
    {
        testsupport::ModalWatcher watcher;
        QTest::mouseClick(dialog.pbApplyFlag, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), QStringList{"Flag must be a numeric value."});
    }
    EXPECT_EQ(chd->m_Cells.size(), 1) << "text that is no number deletes no record";
    // The flag has to be numeric again before OK is pressed below, where the density message is
    // expected alone.
    typeInto(dialog.leFlag, "1");
    QTest::mouseClick(dialog.pbApplyEndHead, Qt::LeftButton);
    EXPECT_EQ(chd->CellInstances(0, 0, 2).at(0).Ehead, 20);
    EXPECT_EQ(chd->CellInstances(0, 0, 2).at(0).Shead, 0) << "only its own row is applied";

    // setCurrentIndex does not emit activated as a user's choice would, so the handler is called
    // directly. Option 1 brings the density into use, and the -1 loaded earlier now stops OK.
    dialog.cbHeadConversionOption->setCurrentIndex(1);
    dialog.HeadConversionOptionChanged();
    EXPECT_TRUE(dialog.leWaterDensity->isEnabled());
    {
        testsupport::ModalWatcher watcher;
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), QStringList{"The value for CHDDEN must be >= 0."});
    }
    EXPECT_TRUE(dialog.isVisible());

    ModflowCHDPolylineDialog vertex(&model.packageSet(), nullptr, QString());
    vertex.show();
    ASSERT_TRUE(vertex.SetValues({1, 0, 0, 0, 0}));
    typeInto(vertex.leFlag, "1.5");
    {
        testsupport::ModalWatcher watcher;
        QTest::mouseClick(vertex.pbOK, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), QStringList{"Flag must be a numeric value."}) << "a vertex flag is a whole number";
    }
    {
        testsupport::ModalWatcher watcher;
        // The refused OK left the dialog open with 1.5 still typed, so the same text is tested
        // through the Apply path.
        vertex.ApplyFlagClicked();
        EXPECT_EQ(watcher.texts(), QStringList{"Flag must be a numeric value."}) << "applying it checks the same";
    }
    vertex.reject();
}

TEST_F(WellChdShapeDialogs, ModifyPumpingRemovesTheTypedRange)
{
    // Cells are saved for periods 0 and 1 below, so the model needs two periods first.
    project.dis->NPER = 2;
    // The rates sit on and beside the bounds: -100 and 0 are the ends of the range and -101 lies
    // just outside it.
    ASSERT_TRUE(wel->SaveCells(0, {ZModflowWELCell(0, 0, 0, -100, 0), ZModflowWELCell(0, 0, 1, 0, 0), ZModflowWELCell(0, 0, 2, -101, 0)}, true));
    ASSERT_TRUE(wel->SaveCells(1, {ZModflowWELCell(0, 0, 0, -50, 0)}, true));
    ModalDriver<GenericTwoValuesDialog> driver([](GenericTwoValuesDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Modify Pumping");
        EXPECT_EQ(dialog->label->text(), "Wells with flow rates between the following values will be removed.");
        EXPECT_EQ(dialog->le0->selectedText(), "0");
        EXPECT_EQ(dialog->label1->text(), "Maximum Flow Rate [L^3/T]:");
        typeInto(dialog->le0, "-100");
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    // Both start at 1, a range that holds none of the stored rates, so wells disappear only if the
    // dialog's values are handed back.
    double first = 1, second = 1;
    ASSERT_TRUE(GenericTwoValuesDialog::askWellRateRange(nullptr, first, second, GAppData::settingsFile()));
    ASSERT_TRUE(driver.handled());
    // The range includes both ends and applies to every period: -100 and 0 go from period 0, -50
    // from period 1, and only -101 remains.
    wel->RemoveWellsWithRates(first, second);
    bool found = false;
    ASSERT_EQ(wel->LoadCells(0, found).size(), 1);
    EXPECT_EQ(wel->LoadCells(0, found).at(0).Q, -101);
    EXPECT_TRUE(wel->LoadCells(1, found).isEmpty());
}

TEST_F(WellChdShapeDialogs, OkStoresOnlyChangedChdValues)
{
    ZPolygon2D polygon = rectangle(0, 0, 200, 40, 1, 0);
    // Only three of the five values are given, so the test also covers a record shorter than the
    // dialog's list.
    polygon.values = {1, 10.123456789012345, ModflowCell::NoValue};
    chd->polygons = {polygon};
    chd->setPickedVertex(0);
    chd->setModified(false);
    ModalDriver<ModflowCHDShapeDialog> driver([](ModflowCHDShapeDialog* dialog) {
        EXPECT_EQ(dialog->leStartHead->text(), "10.123456789");
        EXPECT_EQ(dialog->leEndHead->text(), "0");
        EXPECT_EQ(dialog->cbHeadConversionOption->currentIndex(), 0);
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    PackageRecordEdits::editShape(*chd, true, nullptr);
    ASSERT_TRUE(driver.handled());
    // The unset end head and the two absent entries are stored as 0, the start head keeps all its
    // digits, and the package still counts as unmodified.
    EXPECT_EQ(chd->polygons.at(0).values, QList<double>({1, 10.123456789012345, 0, 0, 0}));
    EXPECT_FALSE(chd->isModified());

    ModalDriver<ModflowCHDShapeDialog> typing([](ModflowCHDShapeDialog* dialog) {
        typeInto(dialog->leEndHead, "12");
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    PackageRecordEdits::editShape(*chd, true, nullptr);
    ASSERT_TRUE(typing.handled());
    EXPECT_EQ(chd->polygons.at(0).values.at(2), 12.0);
    EXPECT_TRUE(chd->isModified());
}

}  // namespace
