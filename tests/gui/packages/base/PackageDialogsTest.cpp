/*
 * Drives the PCG, OC and wetting dialogs as a user would, by typing, ticking and pressing buttons,
 * then checks what reached the package and its model. Refused input must give exactly one message,
 * leave the dialog unaccepted and change nothing. Accepted input must land in the package or the
 * run settings, and the OC tests also check which other packages get marked as changed. Each test
 * builds its packages on the fixture's small project, and the model owns them, so no test deletes
 * one.
 */
#include "core/app/XEnum.h"
#include "core/model/LeastPackage.h"
#include "core/model/SmallGridProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "gui/packages/base/PackageRowProject.h"
#include "core/model/ModelChangeMark.h"
#include "core/model/ModelParts.h"
#include "gui/packages/oc/ModflowOCDialog.h"
#include "gui/packages/pcg/ModflowPCGDialog.h"
#include "gui/packages/wetting/ModflowWettingDialog.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/packages/pcg/ZModflowPCGPackage.h"
#include "core/packages/wetting/ZModflowWetting.h"
#include "support/ModalWatcher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::ModalWatcher;

namespace {

using Kind = PackageKind;

// Types into a text cell of a table as a person does: open its editor, type, leave with Tab.
void typeInCell(QTableWidget* table, int row, int column, const QString& text)
{
    // The cell is made current first, so the editor opens on the current cell and Tab moves on
    // from there.
    table->setCurrentCell(row, column);
    table->editItem(table->item(row, column));
    QLineEdit* editor = nullptr;
    // An editor that has closed is deleted later, from the event loop, so an old one can still be
    // a child of the viewport. Only the open one is visible, which requires the dialog itself to
    // be shown.
    for (QLineEdit* open : table->viewport()->findChildren<QLineEdit*>())
        if (open->isVisible())
            editor = open;
    // A failed assertion leaves this helper only and the calling test runs on. A caller that
    // depends on the text has to check the cell itself.
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    // Tab makes the delegate commit the text to the item and close the editor. Without it the cell
    // would keep its old text when OK is pressed.
    QTest::keyClick(editor, Qt::Key_Tab);
}

class PackageDialogsTest : public ::testing::Test
{
protected:
    PackageDialogsTest() : project(1) {}
    SmallGridProject project;
};

// Zero, a negative number and a text that is no number all get the same message, and the package
// keeps its 0.01.
TEST_F(PackageDialogsTest, PcgRefusesCriteriaThatAreNotAboveZero)
{
    auto* pcg = new ZModflowPCGPackage(project.model->packageParts());
    for (const char* text : {"0", "-1", "abc"}) {
        ModflowPCGDialog dialog(nullptr, pcg, ModelChangeMark::of(project.model.get()), QString());
        typeInto(dialog.leHCLOSE, text);
        // The watcher has to exist before the click, because a modal message box holds up the
        // click until something closes it.
        ModalWatcher watcher;
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        // Rejected is also the result a dialog starts with, so this shows only that OK did not
        // accept. The message below shows that the input was refused.
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << text;
        EXPECT_EQ(watcher.texts(), QStringList{"HCLOSE must be > 0."}) << text;
        EXPECT_DOUBLE_EQ(pcg->HCLOSE, 0.01) << text;
    }
    ModflowPCGDialog dialog(nullptr, pcg, ModelChangeMark::of(project.model.get()), QString());
    typeInto(dialog.leHCLOSE, "1e-3");
    // HCLOSE is now valid, so the check gets as far as RCLOSE. The same dialog is then corrected
    // and accepted, which shows that a refusal leaves it usable.
    typeInto(dialog.leRCLOSE, "0");
    ModalWatcher watcher;
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(watcher.texts(), QStringList{"RCLOSE must be > 0."});
    typeInto(dialog.leRCLOSE, "5");
    // Both marks are cleared right before the accepting click, so they can only have been set by
    // it.
    project.model->m_bChanged = false;
    project.session.setChanged(false);
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(project.model->m_bChanged);
    EXPECT_TRUE(project.session.isChanged());
    EXPECT_DOUBLE_EQ(pcg->HCLOSE, 0.001);
    EXPECT_DOUBLE_EQ(pcg->RCLOSE, 5);
    EXPECT_EQ(pcg->status(), ZModflowPackage::DataChanged);
}

TEST_F(PackageDialogsTest, PcgEigenvalueChoiceFollowsThePolynomialMethod)
{
    ModflowPCGDialog dialog(nullptr, new ZModflowPCGPackage(project.model->packageParts()),
                            ModelChangeMark::of(project.model.get()), QString());
    // A new package starts with the first preconditioning method, for which the eigenvalue choice
    // is disabled. Going to index 1 and back shows that it follows the method both ways.
    EXPECT_FALSE(dialog.cbCalculateMaximumEigenvalue->isEnabled());
    dialog.cbPreconditioningMethod->setCurrentIndex(1);
    EXPECT_TRUE(dialog.cbCalculateMaximumEigenvalue->isEnabled());
    dialog.cbPreconditioningMethod->setCurrentIndex(0);
    EXPECT_FALSE(dialog.cbCalculateMaximumEigenvalue->isEnabled());
}

TEST_F(PackageDialogsTest, OcRefusesANonNumericHnoflowAndMarksFlowPackagesForHdry)
{
    auto* oc = new ZModflowOCPackage(project.model->packageParts());
    auto* bcf = new LeastPackage(project.model->packageParts(), Kind::BCF, "BCF");
    auto* lpf = new LeastPackage(project.model->packageParts(), Kind::LPF, "LPF");
    auto* upw = new LeastPackage(project.model->packageParts(), Kind::UPW, "UPW");
    auto* bas = new LeastPackage(project.model->packageParts(), Kind::Basic, "BAS6");
    // A known status other than DataChanged is set on all four, so a later DataChanged can only
    // come from the dialog. The OC package is not among them and has FileMissing from the start.
    for (ZModflowPackage* p : {bcf, lpf, upw, bas})
        p->setStatus(ZModflowPackage::FileMissing);
    {
        ModflowOCDialog dialog(nullptr, oc, QString());
        // The table must be on screen because the typing helper accepts only a visible editor.
        dialog.show();
        typeInCell(dialog.table, ModflowOCDialog::HNOFLOW, 1, "abc");
        // Both cells hold bad text, yet only the HNOFLOW message is expected: the check stops at
        // the first refusal.
        typeInCell(dialog.table, ModflowOCDialog::HDRY, 1, "xyz");
        ModalWatcher watcher;
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(watcher.texts(), QStringList{"HNOFLOW must be a numeric value."});
        EXPECT_EQ(oc->status(), ZModflowPackage::FileMissing);
    }
    ModflowOCDialog dialog(nullptr, oc, QString());
    dialog.show();
    typeInCell(dialog.table, ModflowOCDialog::HDRY, 1, "-777");
    // Confirms that the typing reached the cell; otherwise the checks below would fail for a
    // misleading reason.
    ASSERT_EQ(dialog.table->item(ModflowOCDialog::HDRY, 1)->text(), "-777");
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(project.model->runSettings().HDRY, -777);
    // HDRY concerns the three flow packages, so a new value marks BCF, LPF and UPW, while BAS6
    // depends on HNOFLOW and keeps its status.
    for (ZModflowPackage* p : {bcf, lpf, upw})
        EXPECT_EQ(p->status(), ZModflowPackage::DataChanged) << p->m_qsDisplayName.toStdString();
    EXPECT_EQ(bas->status(), ZModflowPackage::FileMissing) << "HNOFLOW did not change";
    EXPECT_EQ(oc->status(), ZModflowPackage::DataChanged);
}

TEST_F(PackageDialogsTest, OcMarksUpwWhenIphdryChanges)
{
    auto* oc = new ZModflowOCPackage(project.model->packageParts());
    auto* upw = new LeastPackage(project.model->packageParts(), Kind::UPW, "UPW");
    upw->setStatus(ZModflowPackage::FileBuilt);
    // The test flips whatever value the model starts with, so it does not rely on a particular
    // default.
    const bool before = project.model->runSettings().IPHDRY;
    ModflowOCDialog dialog(nullptr, oc, QString());
    QTableWidgetItem* item = dialog.table->item(ModflowOCDialog::IPHDRY, 1);
    ASSERT_NE(item, nullptr);
    item->setCheckState(before ? Qt::Unchecked : Qt::Checked);
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(project.model->runSettings().IPHDRY, !before);
    EXPECT_EQ(upw->status(), ZModflowPackage::DataChanged);
}

// One row per time step of the model, its drawdown reference checked where the package has one;
// the checked rows are the package's references once OK is pressed, and stored.
TEST_F(PackageDialogsTest, OcSetsTheDrawdownReferencePerTimeStep)
{
    // Two stress periods of 2 and 3 time steps give 2 + 3 = 5 rows.
    setPeriods(*project.dis, {2, 3});
    auto* oc = new ZModflowOCPackage(project.model->packageParts());
    // The pair is period and step, both counted from 1. Step 2.1 follows the two steps of period
    // 1, so it is row 2 counted from 0.
    oc->DrawdownReferenceSteps = {{2, 1}};
    oc->SetBasicSettingsXML();
    ModflowOCDialog dialog(nullptr, oc, QString());
    QTableWidget* rows = dialog.referenceTable;
    ASSERT_EQ(rows->rowCount(), 5);
    QStringList shown;
    for (int row = 0; row < rows->rowCount(); ++row)
        shown << rows->item(row, ModflowOCDialog::ReferencePeriod)->text() + "." +
                     rows->item(row, ModflowOCDialog::ReferenceStep)->text() +
                     (rows->item(row, ModflowOCDialog::ResetReference)->checkState() == Qt::Checked ? " reset" : "");
    EXPECT_EQ(shown, (QStringList{"1.1", "1.2", "2.1 reset", "2.2", "2.3"}));
    // Rows 1 and 4 are steps 1.2 and 2.3, and row 2 is the old reference 2.1. Ticking the first
    // two and clearing the last must leave {1, 2} and {2, 3}, in row order.
    rows->item(1, ModflowOCDialog::ResetReference)->setCheckState(Qt::Checked);
    rows->item(2, ModflowOCDialog::ResetReference)->setCheckState(Qt::Unchecked);
    rows->item(4, ModflowOCDialog::ResetReference)->setCheckState(Qt::Checked);
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const QList<QPair<int, int>> expected{{1, 2}, {2, 3}};
    EXPECT_EQ(oc->DrawdownReferenceSteps, expected);
    // The list is emptied so that the values compared next can only come from the stored settings.
    oc->DrawdownReferenceSteps.clear();
    oc->GetBasicSettingsXML();
    EXPECT_EQ(oc->DrawdownReferenceSteps, expected) << "stored";
}

TEST_F(PackageDialogsTest, WettingThresholdMustBeANumber)
{
    new ZModflowWetting(project.model->packageParts(), nullptr);
    // Unlike the PCG criteria, the threshold may be negative; any text that reads as a number is
    // accepted.
    for (const char* text : {"-0.5", "2", "1e-3"}) {
        // The threshold is the fourth value, index 3, and starts at 0, so each accepted text must
        // replace it there.
        ModflowWettingDialog dialog(gridOf(project.model.get()), {1, 0.1, 0, 0}, nullptr, QString());
        typeInto(dialog.leWettingThreshold, text);
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << text;
        EXPECT_DOUBLE_EQ(dialog.GetValues().at(3), QString(text).toDouble());
    }
    ModflowWettingDialog dialog(gridOf(project.model.get()), {1, 0.1, 0, 0}, nullptr, QString());
    QList<double> applied;
    // Apply hands the number to this callback without closing the dialog, and the list records
    // every call.
    dialog.bindApply([&applied](double v) { applied.append(v); });
    for (const char* text : {"abc", ""}) {
        typeInto(dialog.leWettingThreshold, text);
        ModalWatcher watcher;
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << text;
        EXPECT_EQ(watcher.texts(), QStringList{"Wetting Threshold must be a numeric value."}) << text;
        // Apply is tried with the same bad text after the messages have been compared, so only the
        // absence of a callback is checked here.
        QTest::mouseClick(dialog.pbApplyWettingThreshold, Qt::LeftButton);
        EXPECT_TRUE(applied.isEmpty()) << "a text that is no number applies nothing";
    }
    typeInto(dialog.leWettingThreshold, "3.5");
    QTest::mouseClick(dialog.pbApplyWettingThreshold, Qt::LeftButton);
    // Exactly one entry, 3.5, shows that the two refused texts left nothing behind and that the
    // dialog still applies a good value after them.
    EXPECT_EQ(applied, QList<double>({3.5}));
}

}  // namespace
