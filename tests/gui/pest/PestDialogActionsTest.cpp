// The PEST settings dialog's parameter actions: PARVAL1 from "pest.par", Delete, Clean Up and
// the search for parameters.
#include "gui/pest/PestWindowProject.h"
#include "support/TestSupport.h"
#include "gui/widgets/XTableWidget.h"
#include "gui/pest/PestDialog.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class PestDialogActionsTest : public PestWindowProject
{
protected:
    // The value 1 lies well inside the bounds 0.001 to 1000, so a test sets only the fields it is
    // about.
    static PestParameter parameter(const QString& name, int active = 1)
    {
        PestParameter p;
        p.PARNME = name;
        p.isActive = active;
        p.PARVAL1 = 1.0;
        p.PARLBND = 0.001;
        p.PARUBND = 1000.0;
        return p;
    }
    // Reads the names from the table and not from the stored list, so it shows edits that have not
    // been accepted yet.
    static QStringList names(QTableWidget* table)
    {
        QStringList all;
        for (int row = 0; row < table->rowCount(); ++row)
            all << table->item(row, PestDialog::ColumnName)->text();
        return all;
    }
};

TEST_F(PestDialogActionsTest, UpdateTakesEstimatedValuesFromPestPar)
{
    // The first two names differ only in case. The file's "rch_1" matches regardless of case and
    // goes to the first such row, so row 0 changes and row 1 keeps its 1.
    storedParameters() = {parameter("RCH_1"), parameter("rch_1"), parameter("HK_2"), parameter("SY_3")};
    ASSERT_TRUE(testsupport::writeWholeFile(modelFolder() + "pest.par",
                                            "single point\n"
                                            "  rch_1   1.234567E-01   1.0   0.0\n"
                                            "hk_2,2.5,1,0\n"
                                            "sy_3 2.5 1.0\n"
                                            "sy_3 x 1.0 0.0\n"
                                            "\n"
                                            "none_9 7 1 0\n"));
    PestDialog dialog(window.get(), item->model()->GetPestData(), item->session(), item->settingsFilePath());
    // Cleared after the dialog is built, so that the check below sees only what the update itself
    // does.
    appData.session().setChanged(false);
    dialog.UpdateParametersSlot();
    QTableWidget* table = dialog.ParameterTable;
    // The file's 0.1234567 is shown with six significant digits.
    EXPECT_EQ(cellText(table, 0, PestDialog::ColumnValue), "0.123457");
    EXPECT_EQ(cellText(table, 1, PestDialog::ColumnValue), "1") << "only the first row of the name";
    EXPECT_EQ(cellText(table, 2, PestDialog::ColumnValue), "2.5") << "parts split at commas";
    EXPECT_EQ(cellText(table, 3, PestDialog::ColumnValue), "1") << "three parts, or no number: passed over";
    EXPECT_FALSE(appData.session().isChanged()) << "no check and no modified mark";
    EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.messages.join('|').toStdString();
    dialog.accept();
    // What is stored at OK is the rounded number from the table, 0.123457, and not the file's
    // 0.1234567.
    EXPECT_EQ(storedParameters()[0].PARVAL1, 0.123457);
}

TEST_F(PestDialogActionsTest, UpdateWithoutPestParSaysWhichFileIsMissing)
{
    storedParameters() = {parameter("RCH_1")};
    PestDialog dialog(window.get(), item->model()->GetPestData(), item->session(), item->settingsFilePath());
    dialog.UpdateParametersSlot();
    EXPECT_EQ(interaction.messages,
              QStringList{"Could not find that following file that stores estimated parameters:\n" + model()->GetModelFolder(false)
                          + "/pest.par"});
    // A missing file leaves the cells as they were.
    EXPECT_EQ(cellText(dialog.ParameterTable, 0, PestDialog::ColumnValue), "1");
}

TEST_F(PestDialogActionsTest, DeleteAsksAndUntiesEvenWhenTheAnswerIsNo)
{
    // RCH_2 is tied to HK_1, which is stored as inactive, so the tie is already out of date when
    // the dialog opens.
    PestParameter tied = parameter("RCH_2");
    tied.PARTRANS = PestParameter::Tied;
    tied.PARTIED = "HK_1";
    storedParameters() = {parameter("HK_1", 0), tied, parameter("RCH_3")};
    PestDialog dialog(window.get(), item->model()->GetPestData(), item->session(), item->settingsFilePath());
    QTableWidget* table = dialog.ParameterTable;
    // No cell is current yet, so this call ends in a message, without a question and without
    // removing a row.
    dialog.DeleteParameterClicked();
    EXPECT_EQ(interaction.messages, QStringList{"No parameter is selected"});
    EXPECT_EQ(table->rowCount(), 3);

    // The Delete key asks; No keeps the row but still unties RCH_2 from the inactive HK_1.
    dialog.show();
    // Deletion works on the current cell, and the key press needs the table to have the focus.
    table->setCurrentCell(2, PestDialog::ColumnName);
    table->setFocus();
    // The reply has to be in place before the key press, since the question is asked and answered
    // while the key is handled.
    interaction.answers = {UserInteraction::No};
    appData.session().setChanged(false);
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_EQ(interaction.questions, QStringList{"Delete the selected parameter?\n"});
    EXPECT_EQ(names(table), QStringList({"HK_1", "RCH_2", "RCH_3"}));
    // A tied row holds code 3 in this column; 0 together with "none" shows that the tie is gone.
    EXPECT_EQ(cellText(table, 1, PestDialog::ColumnTransform), "0");
    EXPECT_EQ(cellText(table, 1, PestDialog::ColumnTiedTo), "none");
    EXPECT_TRUE(appData.session().isChanged()) << "the untying passes through the cell checks";

    interaction.answers = {UserInteraction::Yes};
    // No removed nothing, so row 2 is still current and this second press hits RCH_3.
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_EQ(names(table), QStringList({"HK_1", "RCH_2"}));
    EXPECT_EQ(storedParameters().size(), 3) << "the stored list follows at OK";
    // Until here the deletion exists only in the table; accepting takes the stored list from 3
    // entries to 2.
    dialog.accept();
    EXPECT_EQ(storedParameters().size(), 2);
}

TEST_F(PestDialogActionsTest, CleanUpKeepsTheCheckedParametersThatAPackageUses)
{
    // The package uses three of the four parameters stored below; HK_9 is the one without a user.
    addParameterPackage({"RCH_1@1", "RCH_2@2", "RCH_3@3"});
    storedParameters() = {parameter("RCH_1"), parameter("RCH_2", 0), parameter("HK_9"), parameter("RCH_3")};
    PestDialog dialog(window.get(), item->model()->GetPestData(), item->session(), item->settingsFilePath());
    QTableWidget* table = dialog.ParameterTable;
    // Rows 1 and 3 are flipped against their stored state. A clean-up that went by the stored list
    // would keep RCH_1 and RCH_3 instead of RCH_1 and RCH_2.
    setChecked(table, 1, PestDialog::ColumnActive, true);
    setChecked(table, 3, PestDialog::ColumnActive, false);
    dialog.CleanUpSlot();
    EXPECT_EQ(names(table), QStringList({"RCH_1", "RCH_2"}))
        << "RCH_2 was switched on in the table, HK_9 is used by no package, RCH_3 was switched off";

    // Without any package using a parameter, everything goes.
    model()->packageSet().typedPackage(PackageKind::RCH)->Active = false;
    // The package still exists but is inactive, which is enough for its parameters to count as
    // unused. The same dialog notices this, so use is looked up at each call; the two rows go
    // although they are still checked.
    dialog.CleanUpSlot();
    EXPECT_EQ(table->rowCount(), 0);
}

}  // namespace
