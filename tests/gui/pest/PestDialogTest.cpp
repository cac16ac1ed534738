// The PEST settings dialog's frame and tables: what a new set-up shows, what OK stores (and
// keeps), what Cancel restores, the kept table layout and the keys that never close it.
#include "gui/pest/PestWindowProject.h"
#include "support/PestParameters.h"
#include "core/tree/ZObjectData.h"
#include "gui/widgets/XTableWidget.h"
#include "core/pest/PestControlData.h"
#include "gui/pest/PestDialog.h"
#include "core/pest/PestParameterGroupData.h"
#include "core/pest/PestRegularizationData.h"
#include "core/pest/PestSVDData.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Every field of a parameter, to compare lists exactly.
QString describe(const PestParameter& p)
{
    // Seventeen significant digits tell any two doubles apart, so a value cut to what a cell shows
    // (1.23456789 shown as 1.23457) makes the texts differ.
    return QStringList{p.PARNME, p.Description, QString::number(p.isActive), QString::number(p.PARTRANS),
                       QString::number(p.PARCHGLIM), QString::number(p.PARVAL1, 'g', 17), QString::number(p.PARLBND, 'g', 17),
                       QString::number(p.PARUBND, 'g', 17), QString::number(p.PARGP), QString::number(p.SCALE, 'g', 17),
                       QString::number(p.OFFSET, 'g', 17), QString::number(p.DERCOM), p.PARTIED}
        .join('|');
}

// The list's order is kept, so comparing two results also catches a parameter that was added, lost
// or moved.
QStringList describeAll(const QList<PestParameter>& parameters)
{
    QStringList all;
    for (const PestParameter& parameter : parameters)
        all << describe(parameter);
    return all;
}

// The bounds follow from the value: 3.0 gives 0.03 to 300. The value must be positive, or the
// lower bound would not lie below the upper. Fields not set here keep the defaults of
// PestParameter.
PestParameter storedParameter(const QString& name, double value, int active = 1)
{
    PestParameter parameter;
    parameter.PARNME = name;
    parameter.isActive = active;
    parameter.PARVAL1 = value;
    parameter.PARLBND = value / 100.0;
    parameter.PARUBND = value * 100.0;
    return parameter;
}

// Names come from the top row down, so the expected lists fix the row order too. Each row needs an
// item in the name column: item() returns null for an empty cell.
QStringList parameterNames(QTableWidget* table)
{
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row)
        names << table->item(row, PestDialog::ColumnName)->text();
    return names;
}

// The tests build the dialog on the item's PEST data, work its widgets or slots directly, end it
// with accept() or reject(), and then compare pest() and storedParameters() with what was there
// before.
class PestDialogTest : public PestWindowProject
{
};

TEST_F(PestDialogTest, ANewSetUpShowsDefaultsAndTheParametersThePackagesDefine)
{
    // Each use is written as name@value. They are handed over in reverse order, so the rows RCH_1,
    // RCH_2 expected below show that the table sorts what it finds.
    addParameterPackage({"RCH_2@4", "RCH_1@2"});
    {
        // The stored list is empty here, so opening the dialog searches the packages by itself.
        // The inner scope destroys the dialog before the stored list is looked at.
        PestDialog dialog(window.get(), item->model()->GetPestData(), item->session(), item->settingsFilePath());
        EXPECT_EQ(dialog.windowTitle(), "PEST Settings");
        EXPECT_EQ(dialog.tabs->count(), 7);
        EXPECT_EQ(dialog.tabs->tabText(1), "Parameter Group");
        EXPECT_EQ(dialog.ControlDataTable->rowCount(), 44);
        EXPECT_EQ(cellText(dialog.ControlDataTable, PestDialog::RowPhiAbandon, 0), "PHIABANDON");
        EXPECT_EQ(cellText(dialog.ControlDataTable, PestDialog::RowPhiAbandon, 1), "1E+30");
        EXPECT_EQ(cellText(dialog.SVDTable, 1, 1), "5E-07");
        EXPECT_EQ(cellText(dialog.LSQRTable, 0, 1), "0.0001");
        EXPECT_EQ(dialog.ParameterGroupTable->rowCount(), 500);
        EXPECT_EQ(dialog.PriorInformationTable->rowCount(), 500);
        EXPECT_EQ(cellText(dialog.ParameterGroupTable, 0, PestDialog::GroupIncrement), "0.01");
        EXPECT_EQ(cellText(dialog.ParameterGroupTable, 0, PestDialog::GroupSplitThreshold), "0.0001");
        // The blank at the end belongs to the expected text, as the comparison is exact.
        EXPECT_EQ(dialog.cbMode->itemText(2), "Run Model with the Specified PARVAL1 Values ");
        EXPECT_EQ(parameterNames(dialog.ParameterTable), QStringList({"RCH_1", "RCH_2"}));
        EXPECT_EQ(dialog.ParameterTable->item(0, PestDialog::ColumnActive)->checkState(), Qt::Unchecked)
            << "a parameter found by the search starts inactive";
        EXPECT_EQ(cellText(dialog.ParameterTable, 1, PestDialog::ColumnValue), "4");
        // Row 1 is RCH_2 with the value 4, and the proposed lower bound is a thousandth of it.
        EXPECT_EQ(cellText(dialog.ParameterTable, 1, PestDialog::ColumnLowerBound), "0.004");
        EXPECT_EQ(dialog.ParameterTable->rowHeight(0), 26);
        // Either flag would let Return press OK from elsewhere in the dialog.
        EXPECT_FALSE(dialog.pbOK->isDefault() || dialog.pbOK->autoDefault());
        dialog.reject();
    }
    EXPECT_TRUE(storedParameters().isEmpty()) << "Cancel leaves the list as it was at opening";
    EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.messages.join('|').toStdString();
}

TEST_F(PestDialogTest, MaxsingIsRaisedToTheParameterCountAndStaysAfterCancel)
{
    QStringList names;
    for (int i = 1; i <= 150; ++i)
        names << QStringLiteral("HK_%1").arg(i);
    setActivePestParameters(*model(), names);
    // This has to be set before the dialog is made, because the spin box is expected to show the
    // raised value as soon as the dialog is built: 150 parameters against 100.
    pest()->svd->MAXSING = 100;
    PestDialog dialog(window.get(), item->model()->GetPestData(), item->session(), item->settingsFilePath());
    auto* maxsing = qobject_cast<QSpinBox*>(dialog.SVDTable->cellWidget(0, 1));
    ASSERT_NE(maxsing, nullptr);
    EXPECT_EQ(maxsing->value(), 150);
    dialog.reject();
    // The raise is written to the set-up itself and is not among the things Cancel takes back,
    // unlike changes to the parameter list.
    EXPECT_EQ(pest()->svd->MAXSING, 150);
    EXPECT_EQ(storedParameters().size(), 150);
}

TEST_F(PestDialogTest, CancelAfterDeletionsAndASearchRestoresTheListExactly)
{
    addParameterPackage({"RCH_1@2", "RCH_3@5"});
    PestParameter kept = storedParameter("RCH_1", 1.23456789);
    kept.DERCOM = 2;
    kept.PARTRANS = PestParameter::Tied;
    // The tie points to the second stored parameter, which no package defines. A search could not
    // bring back either the tie or OLD_9, so only a true restore passes.
    kept.PARTIED = QStringLiteral("OLD_9");
    storedParameters() = {kept, storedParameter("OLD_9", 3.0)};
    // Taken before the dialog exists, so that nothing the dialog does can slip into the reference.
    const QStringList atOpening = describeAll(storedParameters());

    PestDialog dialog(window.get(), item->model()->GetPestData(), item->session(), item->settingsFilePath());
    // The current cell chooses the row to delete, here RCH_1.
    dialog.ParameterTable->setCurrentCell(0, PestDialog::ColumnName);
    // The answer has to be waiting before the deletion asks its question.
    interaction.answers = {UserInteraction::Yes};
    dialog.DeleteParameterClicked();
    // With RCH_1 gone, OLD_9 has moved up to row 0, so this changes its 3.0 to 4.
    typeInto(dialog.ParameterTable, 0, PestDialog::ColumnValue, "4");
    dialog.SearchParametersSlot();
    EXPECT_EQ(parameterNames(dialog.ParameterTable), QStringList({"OLD_9", "RCH_1", "RCH_3"}))
        << "a deleted parameter that a package still defines comes back";
    // Row 1 is RCH_1, which was active when deleted. It returns as a newly found parameter, not
    // with its former state.
    EXPECT_EQ(dialog.ParameterTable->item(1, PestDialog::ColumnActive)->checkState(), Qt::Unchecked);
    // The stored list has already changed while the dialog is open, so Cancel has something real
    // to undo.
    EXPECT_EQ(storedParameters()[0].PARVAL1, 4.0) << "the search stores the table first";

    dialog.reject();
    // The deleted DERCOM, the tie and all digits of 1.23456789 must be back, OLD_9 must be 3.0
    // again and RCH_3 must be gone.
    EXPECT_EQ(describeAll(storedParameters()), atOpening);
}

// Search for Parameters says so when it finds nothing to add: none used at all, or every one
// already listed; a search that adds one says nothing.
TEST_F(PestDialogTest, ASearchThatFindsNothingNewSaysSo)
{
    struct Case {
        QStringList uses;
        QStringList listed;
        const char* word;  // the start of the message, or none
    };
    // The three cases are no use at all, one use that is already listed, and RCH_2 as a new name
    // beside the listed RCH_1.
    for (const Case& c : {Case{{}, {}, "No parameter was found"}, Case{{"RCH_1@2"}, {"RCH_1"}, "No new parameter was found"},
                          Case{{"RCH_1@2", "RCH_2@3"}, {"RCH_1"}, nullptr}}) {
        SCOPED_TRACE(c.uses.join(',').toStdString());
        // Without uses no package is added at all. The pointer is kept so that the package can be
        // removed at the end of the case.
        PestUsingPackage* uses = c.uses.isEmpty() ? nullptr : addParameterPackage(c.uses);
        storedParameters().clear();
        for (const QString& name : c.listed)
            storedParameters() << storedParameter(name, 1.0);
        PestDialog dialog(window.get(), item->model()->GetPestData(), item->session(), item->settingsFilePath());
        // Cleared after the dialog is built, so that only messages of the explicit search are
        // counted.
        interaction.messages.clear();
        dialog.SearchParametersSlot();
        if (c.word) {
            ASSERT_EQ(interaction.messages.size(), 1);
            EXPECT_TRUE(interaction.messages.first().startsWith(c.word)) << interaction.messages.first().toStdString();
        } else {
            EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.messages.join('|').toStdString();
            EXPECT_EQ(parameterNames(dialog.ParameterTable), QStringList({"RCH_1", "RCH_2"}));
        }
        dialog.reject();
        // The next case must not find this package's parameters. In the first case the pointer is
        // null and the delete does nothing.
        delete uses;
    }
}

TEST_F(PestDialogTest, AnUnchangedOkKeepsEveryStoredValueAndAnEditedOneIsStored)
{
    addParameterPackage({"RCH_1@2"});
    PestParameter parameter = storedParameter("RCH_1", 1.23456789);
    parameter.DERCOM = 2;
    parameter.SCALE = 1.0000001;
    storedParameters() = {parameter};
    // The values here have more digits than their editors show, so an OK that read every editor
    // back would change them: with three decimals 0.0004 would become 0.
    pest()->controlData->FACORIG = 0.0004;
    pest()->controlData->RLAMBDA1 = 10.12345;
    pest()->controlData->PHIABANDON = 123456789.0;
    // The literal has more digits than a double holds, but the same literal in the check below
    // rounds to the same double, so exact equality is fair.
    pest()->parameterGroups->groups[0].DERINC = 0.0123456789012345678;
    pest()->regularization->WFMIN = 1.234567891e-10;
    pest()->regularization->PHIMLIM = 125.1234567;
    const QStringList parametersBefore = describeAll(storedParameters());

    {
        PestDialog dialog(window.get(), item->model()->GetPestData(), item->session(), item->settingsFilePath());
        EXPECT_EQ(cellText(dialog.ParameterTable, 0, PestDialog::ColumnValue), "1.23457");
        // A refused value puts the stored one back, rounded: it still stands for the stored value.
        typeInto(dialog.ParameterGroupTable, 0, PestDialog::GroupIncrement, "0");
        EXPECT_EQ(cellText(dialog.ParameterGroupTable, 0, PestDialog::GroupIncrement), "0.0123457");
        // Drops whatever the refused 0 reported, so that the check at the end of the test covers
        // only what follows.
        interaction.messages.clear();
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(describeAll(storedParameters()), parametersBefore) << "DERCOM and full precision kept";
    EXPECT_EQ(pest()->controlData->FACORIG, 0.0004) << "not cut to the editor's three decimals";
    EXPECT_EQ(pest()->controlData->RLAMBDA1, 10.12345);
    EXPECT_EQ(pest()->controlData->PHIABANDON, 123456789.0);
    EXPECT_EQ(pest()->parameterGroups->groups[0].DERINC, 0.0123456789012345678);
    EXPECT_EQ(pest()->regularization->WFMIN, 1.234567891e-10);
    EXPECT_EQ(pest()->regularization->PHIMLIM, 125.1234567);

    // Edits reach the set-up, and the project holds what OK stored.
    {
        PestDialog dialog(window.get(), item->model()->GetPestData(), item->session(), item->settingsFilePath());
        // Row 12 of the control data table edits FACORIG, as the stored 0.5 below confirms.
        qobject_cast<QDoubleSpinBox*>(dialog.ControlDataTable->cellWidget(12, 1))->setValue(0.5);
        typeInto(dialog.ParameterTable, 0, PestDialog::ColumnValue, "2.5");
        // The extra blanks test the clean-up: outer ones are dropped and inner runs shrink to one,
        // giving "rain on top".
        typeInto(dialog.ParameterTable, 0, PestDialog::ColumnDescription, "  rain   on top ");
        typeInto(dialog.ControlDataTable, PestDialog::RowPhiAbandon, 1, "-1");
        dialog.cbMode->setCurrentIndex(3);
        dialog.cbSolver->setCurrentIndex(1);
        dialog.accept();
    }
    EXPECT_EQ(pest()->controlData->FACORIG, 0.5);
    EXPECT_EQ(pest()->controlData->PHIABANDON, -1.0);
    EXPECT_EQ(storedParameters()[0].PARVAL1, 2.5);
    EXPECT_EQ(storedParameters()[0].Description, "rain on top");
    // DERCOM survives even on a row that was edited, so OK updates the stored parameter instead of
    // building a new one from the cells.
    EXPECT_EQ(storedParameters()[0].DERCOM, 2);
    EXPECT_EQ(pest()->OperationMode, 3);
    EXPECT_EQ(pest()->Solver, 1);
    // The values in memory are spoiled first, so the checks after readXML() can pass only with
    // what OK wrote to the project.
    pest()->controlData->FACORIG = 9.0;
    storedParameters().clear();
    ASSERT_TRUE(pest()->readXML());
    EXPECT_EQ(pest()->controlData->FACORIG, 0.5);
    ASSERT_EQ(storedParameters().size(), 1);
    EXPECT_EQ(storedParameters()[0].PARVAL1, 2.5);
    EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.messages.join('|').toStdString();
}

TEST_F(PestDialogTest, AFailedSaveIsShownAndTheDialogStaysOpen)
{
    PestDialog dialog(window.get(), item->model()->GetPestData(), item->session(), item->settingsFilePath());
    // The dialog has to be visible first, or the later check that it stays open would mean
    // nothing.
    dialog.show();
    // The project's working tables become unreachable while OK stores.
    const ZObjectData::Environment environment = ZObjectData::environment();
    ZObjectData::Environment unreachable = environment;
    // The path is a function called when needed, so the open dialog meets the missing folder only
    // when it stores.
    unreachable.projectPath = [this] { return dir.filePath("no/such/folder/site.gvproj"); };
    ZObjectData::setEnvironment(unreachable);
    dialog.pbOK->click();
    // Put back before the first ASSERT, because a failing ASSERT leaves the test at once and the
    // environment is shared by the whole process.
    ZObjectData::setEnvironment(environment);
    ASSERT_FALSE(interaction.messages.isEmpty());
    EXPECT_TRUE(interaction.messages.last().startsWith("Error:\n")) << interaction.messages.last().toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The same dialog is used again, which shows that the failed attempt left it able to store.
    dialog.pbOK->click();
    EXPECT_FALSE(dialog.isVisible()) << "once the project takes the settings, OK closes";
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(PestDialogTest, TheTablesLayoutIsKeptOnlyUnderVersionThreeInTheHandedSettingsFile)
{
    const QTemporaryDir settingsFolder;
    // A file apart from the item's own settings file, so the test shows that the dialog uses the
    // path it is handed.
    const QString settingsFile = settingsFolder.filePath("settings.ini");
    {
        PestDialog dialog(window.get(), item->model()->GetPestData(), item->session(), settingsFile);
        EXPECT_EQ(dialog.ParameterTable->columnWidth(PestDialog::ColumnName), 80);
        dialog.ParameterTable->setColumnWidth(PestDialog::ColumnName, 200);
        // Cancel is used on purpose: the layout is saved even when the settings are not.
        dialog.reject();
    }
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.beginGroup("Dialogs/PestDialog");
    EXPECT_EQ(settings.value("TableStateVersion").toInt(), 3);
    for (const char* key : {"ParameterTable", "ParameterGroupTable", "PriorInformationTable", "RegularizationTable",
                            "SVDTable", "LSQRTable", "ControlDataTable"})
        EXPECT_FALSE(settings.value(key).toByteArray().isEmpty()) << key;
    {
        PestDialog dialog(window.get(), item->model()->GetPestData(), item->session(), settingsFile);
        EXPECT_EQ(dialog.ParameterTable->columnWidth(PestDialog::ColumnName), 200);
    }
    // Only the version changes. The saved width of 200 stays in the file, so the 80 below must
    // come from the version check.
    settings.setValue("TableStateVersion", 2);
    // QSettings may hold changes back, so this writes the version out before the next dialog reads
    // the file.
    settings.sync();
    PestDialog dialog(window.get(), item->model()->GetPestData(), item->session(), settingsFile);
    EXPECT_EQ(dialog.ParameterTable->columnWidth(PestDialog::ColumnName), 80) << "an older layout is not used";
}

TEST_F(PestDialogTest, ReturnNeverClosesTheDialog)
{
    addParameterPackage({"RCH_1@2"});
    PestDialog dialog(window.get(), item->model()->GetPestData(), item->session(), item->settingsFilePath());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The buttons are included because a focused button is where Return would most likely press
    // something; the dialog itself covers keys that no child takes.
    const QList<QWidget*> focused = {dialog.ParameterTable, dialog.cbMode, dialog.pbCancel, dialog.pbOK, &dialog};
    for (QWidget* widget : focused) {
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Return);
        // Qt reports the main Return key and the keypad's Enter as different keys, so both are
        // tried.
        QTest::keyClick(widget, Qt::Key_Enter);
        EXPECT_TRUE(dialog.isVisible()) << widget->objectName().toStdString();
    }
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

}  // namespace
