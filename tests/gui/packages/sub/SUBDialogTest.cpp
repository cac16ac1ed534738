// The subsidence dialog and its layer and material-zone editors: what they show, the checks of a
// left cell and of OK, the sub-dialogs' copies, and the editor's way back into the package.
#include "gui/widgets/TableCellHelpers.h"
#include "gui/widgets/XPropertyTableWidget.h"
#include "gui/widgets/XTableWidget.h"
#include "core/model/SmallGridProject.h"
#include "gui/dialogs/ModalDriver.h"
#include "gui/packages/sub/SUBLayerAssignmentDialog.h"
#include "gui/packages/sub/MZPropertiesDialog.h"
#include "gui/packages/sub/ModflowSUBDialog.h"
#include "core/packages/sub/ZModflowSUBPackage.h"
#include "support/InstalledKindEditors.h"
#include "support/ModalWatcher.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::ModalWatcher;

namespace {

using Sub = ZModflowSUBPackage;

// A layer has 2 rows of 3 columns, so a cell's place in an array is row * 3 + column. The package
// starts with one no-delay system, one delay system and three material zones.
class SUBDialogs : public ::testing::Test
{
protected:
    SUBDialogs() : project(3)
    {
        // NPER is the upper limit for the stress periods in the output control table, so a stored
        // 9 is shown as 4.
        project.dis->NPER = 4;
        sub = std::make_unique<Sub>(project.model->packageParts(), nullptr);
        sub->NNDB = 1;
        sub->NDB = 1;
        // The zone count bounds NZ: the delay table accepts 1 to 3.
        sub->NMZ = 3;
        // Each cell has its own HC, so the value shown tells which cell was read.
        sub->arrays(Sub::HC)[0] = {1, 2, 3, 4, 5, 6};
        for (const Sub::ArrayKind kind : Sub::kindsOf(true))
            sub->arrays(kind)[0] = QList<double>() << 1 << 1 << 1 << 1 << 1 << 1;
    }

    // Types text into a cell and leaves it for another cell of the same table.
    static void leaveCell(QTableWidget* table, int row, int column, const QString& text, int nextColumn)
    {
        // The check runs when the current cell changes. The cell must therefore be current before
        // its text is set, and nextColumn must differ from column, or no change is signalled and
        // nothing is checked.
        table->setCurrentCell(row, column);
        table->item(row, column)->setText(text);
        table->setCurrentCell(row, nextColumn);
    }

    // Declared before the package, so it is destroyed after it; the package is built from the
    // project's parts.
    SmallGridProject project;
    std::unique_ptr<Sub> sub;
};

TEST_F(SUBDialogs, ShowsThePackageAtTheCurrentCell)
{
    project.model->grid().currentRow = 0;
    project.model->grid().currentColumn = 4;
    // All three settings lie outside what the dialog accepts: NN 0 is raised to 2, ITMIN 120 is
    // cut to 99 and ISP2 9 to the 4 stress periods.
    sub->NN = 0;
    sub->ITMIN = 120;
    sub->ISP2 = 9;
    ModflowSUBDialog dialog(&project.model->packageSet(), nullptr, QString());
    EXPECT_EQ(dialog.labelCell->text(), "Cell [Row, Column] = [1, 5]");
    EXPECT_EQ(dialog.sbNN->value(), 2) << "the range's minimum";
    EXPECT_EQ(dialog.sbITMIN->value(), 99);
    EXPECT_EQ(getCellSpinBoxValue(dialog.OCTable, ModflowSUBDialog::Isp2Row, 1), 4) << "NPER";
    ASSERT_EQ(dialog.NoDelayTable->rowCount(), 1);
    project.model->grid().currentColumn = 1;
    project.model->grid().currentRow = 1;
    // A second dialog is needed because the cell is read on construction. Row 1, column 1 is place
    // 1 * 3 + 1 = 4, the fifth HC value, 5.
    ModflowSUBDialog again(&project.model->packageSet(), nullptr, QString());
    EXPECT_EQ(again.NoDelayTable->item(0, 1)->text(), "5");
    // The no-delay systems come first with four values each (HC, Sfe, Sfv, Com), then the delay
    // systems with six each. Arrays that were never filled give 0.
    EXPECT_EQ(again.GetCurrentCellValues(), (QList<double>{5, 0, 0, 0, 1, 1, 1, 1, 1, 1}));

    // A system added by the count shows 1 for DZ and NZ.
    again.sbNDB->setValue(2);
    again.UpdateDelayTable();
    ASSERT_EQ(again.DelayTable->rowCount(), 2);
    // Skips the ten values of the first two systems; what is left is RNB, Dstart, DHC, DCOM, DZ
    // and NZ of the added one.
    EXPECT_EQ(again.GetCurrentCellValues().mid(10), (QList<double>{0, 0, 0, 0, 1, 1}));
}

// The interbed tables head each array's column by the kind's words, the unit in the model's units.
TEST_F(SUBDialogs, ColumnHeadingsAreTheKindsWordsInTheModelsUnits)
{
    // Set before the dialog is built, since the headings are written then; 0 gives feet.
    project.model->lengthUnit = 0;
    ModflowSUBDialog dialog(&project.model->packageSet(), nullptr, QString());
    const auto headings = [](const QTableWidget* table) {
        QStringList texts;
        for (int i = 0; i < table->columnCount(); ++i)
            texts << table->horizontalHeaderItem(i)->text();
        return texts.join(" | ").toStdString();
    };
    EXPECT_EQ(headings(dialog.NoDelayTable), "System # | HC [ft] | Sfe [-] | Sfv [-] | Com [ft]");
    EXPECT_EQ(headings(dialog.DelayTable),
              "System # | RNB [-] | Dstart [ft] | DHC [ft] | DCOM [ft] | DZ [ft] | NZ [-]");
}

TEST_F(SUBDialogs, ALeftCellThatFailsItsCheckGetsItsOldTextBack)
{
    ModflowSUBDialog dialog(&project.model->packageSet(), nullptr, QString());
    dialog.show();
    {
        ModalWatcher watcher(&dialog);
        // DZ has to be above 0, so 0 is refused: the old 1 returns and the current cell moves back
        // to column 5 even though the user went to column 1.
        leaveCell(dialog.DelayTable, 0, 5, "0", 1);
        EXPECT_EQ(watcher.texts(), QStringList{"DZ must be > 0.\n\n"});
        EXPECT_EQ(dialog.DelayTable->item(0, 5)->text(), "1");
        EXPECT_EQ(dialog.DelayTable->currentColumn(), 5);
    }
    struct Case { int column; const char* text; const char* message; };
    // The cases run on one table and build on each other: an accepted text stays, a refused one
    // gives way to the text before it. NZ must also be a whole number, so 2.5 fails although it
    // lies between 1 and 3.
    const Case cases[] = {
        {6, "4", "NZ must lie between 1 and 3, inclusive.\n\n"},
        {6, "2.5", "NZ must lie between 1 and 3, inclusive.\n\n"},
        {6, "3", nullptr},
        {5, "1e-3", nullptr},
        {1, "x", "RNB must be a numeric value.\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ModalWatcher watcher(&dialog);
        // Column 2 is left for column 3 and every other column for column 2, so the current cell
        // really changes.
        leaveCell(dialog.DelayTable, 0, c.column, c.text, c.column == 2 ? 3 : 2);
        if (c.message) {
            EXPECT_EQ(watcher.texts(), QStringList{c.message});
        } else {
            // Gives a message that comes up through the event loop time to appear; without the
            // wait an empty list would prove little.
            QTest::qWait(50);
            EXPECT_TRUE(watcher.texts().isEmpty());
            // An accepted text is kept as typed: 1e-3 is not rewritten in another number format.
            EXPECT_EQ(dialog.DelayTable->item(0, c.column)->text(), c.text);
        }
    }
    EXPECT_EQ(ModflowSUBDialog::cellProblem(false, 2, "-1", 3), "Sfe must be >= 0.\n\n");
    // Column 1 of the no-delay table is HC, which may be negative; an empty result means the text
    // is accepted.
    EXPECT_EQ(ModflowSUBDialog::cellProblem(false, 1, "-1", 3), "");
}

TEST_F(SUBDialogs, OKWritesTheSettingsAndThePackageTakesTheCellValues)
{
    sub->LN = {2};
    // Stores the package first, so the values read back later have to replace older stored ones.
    ASSERT_TRUE(sub->SaveData(-1, -1, -1));
    project.model->grid().currentRow = 0;
    project.model->grid().currentColumn = 2;
    testsupport::InstalledKindEditors editors(PackageKind::SUB);
    // editCurrentCell does not return until the dialog is closed, so the driver has to be set up
    // beforehand and works on the dialog while it is open.
    ModalDriver<ModflowSUBDialog> driver([](ModflowSUBDialog* dialog) {
        dialog->NoDelayTable->item(0, 1)->setText("7.5");
        dialog->sbITMIN->setValue(12);
        setCellCheckItem(dialog->OCTable, ModflowSUBDialog::CompactionRow, 1, false);
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    PackageRecordEdits::editCurrentCell(*sub, nullptr);
    // If the dialog never came up, the lambda and its edits did not run, and the checks below
    // would say nothing.
    ASSERT_TRUE(driver.handled());
    // Row 0, column 2 is place 2, so only the 3 becomes 7.5; the neighbours must stay.
    EXPECT_EQ(sub->arrays(Sub::HC)[0], (QList<double>{1, 2, 7.5, 4, 5, 6}));
    EXPECT_EQ(sub->ITMIN, 12);
    EXPECT_FALSE(sub->SaveCompaction);
    // A second package on the same parts reads what was stored, which shows that OK saved the
    // settings and did not only change the object in memory.
    Sub reopened(project.model->packageParts(), nullptr);
    reopened.LoadSettingsXML();
    EXPECT_EQ(reopened.ITMIN, 12);
    EXPECT_FALSE(reopened.SaveCompaction) << "the output control is stored";
    EXPECT_EQ(reopened.LN, (QList<int>{2}));
}

// An imported output control stays through an OK that leaves the output settings as shown and
// gives way to the program's own when one of them is changed.
class SUBDialogOutputControl : public SUBDialogs, public ::testing::WithParamInterface<bool>
{
};

TEST_P(SUBDialogOutputControl, ChangedOutputSettingsReplaceAnImportedOutputControl)
{
    const bool change = GetParam();
    sub->LN = {2};
    sub->ImportedOutputControl = true;
    sub->ImportedFormatsAndUnits = {0, 41, 0, 42, 0, 42, 0, 41, 0, 43, 0, 43};
    sub->ImportedOutputLines = {1, 4, 1, 1, -1, 2, -1, 2, -1, 2, -1, -1, -1, -1, -1, -1, 2};
    ASSERT_TRUE(sub->SaveData(-1, -1, -1));
    project.model->grid().currentRow = 0;
    project.model->grid().currentColumn = 2;
    testsupport::InstalledKindEditors editors(PackageKind::SUB);
    ModalDriver<ModflowSUBDialog> driver([change](ModflowSUBDialog* dialog) {
        // ITMIN is changed in both runs. It is no output setting, so on its own it must not
        // discard the imported output control.
        dialog->sbITMIN->setValue(12);
        if (change)
            setCellCheckItem(dialog->OCTable, ModflowSUBDialog::DisplacementRow, 1, false);
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
    });
    PackageRecordEdits::editCurrentCell(*sub, nullptr);
    ASSERT_TRUE(driver.handled());
    Sub reopened(project.model->packageParts(), nullptr);
    reopened.LoadSettingsXML();
    // Unchanged output settings keep the flag and the imported units; one unchecked box clears
    // both, also in what is stored.
    EXPECT_EQ(reopened.ImportedOutputControl, !change);
    EXPECT_EQ(reopened.importedSubsidenceUnits().isEmpty(), change);
}

INSTANTIATE_TEST_SUITE_P(OK, SUBDialogOutputControl, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Changed" : "AsShown"); });

TEST_F(SUBDialogs, LayerEditorGetsAListPaddedToTheSystems)
{
    // Three systems but a single layer number: the editor has to fill the other two with layer 1
    // and show 2, 1, 1.
    sub->NNDB = 3;
    sub->LN = {2};
    ModflowSUBDialog dialog(&project.model->packageSet(), nullptr, QString());
    // Both change marks are cleared, so that finding them set afterwards can only be the layer
    // editor's doing.
    project.model->m_bChanged = false;
    project.session.setChanged(false);
    QList<int> shown;
    {
        ModalDriver<SUBLayerAssignmentDialog> driver([&](SUBLayerAssignmentDialog* layers) {
            for (int row = 0; row < layers->table->rowCount(); ++row)
                shown << layers->table->item(row, 1)->text().toInt();
            layers->table->item(2, 1)->setText(" 3 ");
            QTest::mouseClick(layers->pbOK, Qt::LeftButton);
        });
        dialog.LNClicked();
        ASSERT_TRUE(driver.handled());
    }
    EXPECT_EQ(shown, (QList<int>{2, 1, 1}));
    // The list is taken into the package dialog as soon as the layer editor is accepted; the
    // dialog's own OK is not needed for it, nor for the change marks.
    EXPECT_EQ(dialog.LN, (QList<int>{2, 1, 3}));  // layer 3 lies in the package's grid of 3 layers
    EXPECT_TRUE(project.model->m_bChanged);
    EXPECT_TRUE(project.session.isChanged());
}

TEST_F(SUBDialogs, LayerAndZoneEditorsRefuseWhatNamesNoLayerOrZone)
{
    {
        SUBLayerAssignmentDialog dialog(nullptr, 3, ModelChangeMark::of(project.model.get()), {1, 2}, "Layer #", QString());
        dialog.show();
        for (const char* text : {"0", "4", "2.5", "a", ""}) {
            SCOPED_TRACE(text);
            ModalWatcher watcher(&dialog);
            dialog.table->item(1, 1)->setText(text);
            // Setting the text from code does not leave the cell, so the check that OK relies on
            // is called directly. An empty cell is refused like a wrong number.
            EXPECT_FALSE(dialog.checkAllCells());
            EXPECT_EQ(watcher.texts(), QStringList{"Layer # must lie between 1 and 3, inclusive.\n\n"});
        }
        dialog.table->item(1, 1)->setText(" 3");
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.layers(), (QList<int>{1, 3}));
    }
    // Zones are keyed from 0 and each has three values for columns 1 to 3, so table row 1 edits
    // the zone with key 1.
    MZPropertiesDialog dialog(nullptr, ModelChangeMark::of(project.model.get()), {{0, {1e-6, 0, 0}}, {1, {2, 3, 4}}},
                              QString());
    dialog.show();
    EXPECT_EQ(dialog.table->item(0, 1)->text(), "1E-06");
    struct Case { int column; const char* text; const char* message; };
    const Case cases[] = {
        {1, "0", "VK must be > 0.\n\n"}, {1, "-1", "VK must be > 0.\n\n"}, {1, "0.5", nullptr},
        {2, "0", nullptr}, {3, "-1", "Inelastic Ss must be >= 0.\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ModalWatcher watcher(&dialog);
        dialog.table->item(1, c.column)->setText(c.text);
        EXPECT_EQ(dialog.checkAllCells(), c.message == nullptr);
        EXPECT_EQ(watcher.texts(), c.message ? QStringList{c.message} : QStringList());
        // Puts a valid number back, because checkAllCells looks at the whole table and the next
        // case would otherwise report this cell again. It also leaves 1, 1, 1 in the row for the
        // last check.
        dialog.table->item(1, c.column)->setText("1");
    }
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.zones().value(1), (QList<double>{1, 1, 1}));
}

}  // namespace
