// The PEST settings dialog's cell checks: refused values return to the stored one with the
// rule's message, choices that do not fit are mended, bounds are the row's own cells, and a
// switched-off parameter unties the rows tied to it.
#include "gui/pest/PestWindowProject.h"
#include "gui/app/GAppData.h"
#include "gui/widgets/ComboBoxDelegate.h"
#include "gui/widgets/XTableWidget.h"
#include "gui/pest/PestDialog.h"
#include "core/pest/PestRegularizationData.h"

#include <QDoubleSpinBox>
#include <QLocale>

#include <functional>

#include <gtest/gtest.h>

namespace {

class PestDialogChecksTest : public PestWindowProject
{
protected:
    // isActive keeps its default here. The untying test relies on that default being active, since
    // it expects all four of its rows to be offered as tie targets at first.
    static PestParameter parameter(const QString& name, double value, double lower, double upper)
    {
        PestParameter p;
        p.PARNME = name;
        p.PARVAL1 = value;
        p.PARLBND = lower;
        p.PARUBND = upper;
        return p;
    }
};

// One edit typed into column 1 of a variable table. The refusal leaves out the two line breaks
// that end each message, because the check adds them. The stored text is compared only after a
// refusal, so accepted cases leave it empty.
struct VariableCase {
    const char* table;  // "control", "svd", "lsqr", "regularization"
    int row;
    const char* typed;
    const char* refusal;  // empty: accepted
    const char* storedText;
};

TEST_F(PestDialogChecksTest, VariableTablesRefuseWhatTheirRulesDoNotAllow)
{
    // The cases pin the edges of each rule. For row 29 of the control table, " -01 " passes as -1
    // while "-1.0" does not. EIGTHRESH takes 0 and 0.999 but not 1. Rows 4 and 5 of the
    // regularization table are compared with each other: 1E+10 in row 4 equals the value in row 5
    // and passes, 2E+10 lies above it and is refused.
    const VariableCase cases[] = {
        {"control", 29, "0", "PHIABANDON must be -1 or greater than 0.", "1E+30"},
        {"control", 29, "-1.0", "PHIABANDON must be -1 or greater than 0.", "1E+30"},
        {"control", 29, "abc", "PHIABANDON must be -1 or greater than 0.", "1E+30"},
        {"control", 29, "-1", "", ""},
        {"control", 29, " -01 ", "", ""},
        {"control", 29, "5e20", "", ""},
        {"svd", 1, "1", "EIGTHRESH must be zero or greater and less than one.", "5E-07"},
        {"svd", 1, "-0.1", "EIGTHRESH must be zero or greater and less than one.", "5E-07"},
        {"svd", 1, "0", "", ""},
        {"svd", 1, "0.999", "", ""},
        {"lsqr", 0, "-0.001", "LSQR_ATOL must be zero or greater.", "0.0001"},
        {"lsqr", 1, "x", "LSQR_BTOL must be zero or greater.", "0.0001"},
        {"lsqr", 1, "0", "", ""},
        {"regularization", 3, "0", "WFINIT must be greater than zero.", "1"},
        {"regularization", 4, "1E+10", "", ""},
        {"regularization", 4, "2E+10", "WFMIN must be greater than zero and less than MFMAX.", "1E-10"},
        {"regularization", 4, "0", "WFMIN must be greater than zero and less than MFMAX.", "1E-10"},
        {"regularization", 5, "1E-11", "WFMAX must be greater than WFMIN.", "1E+10"},
        {"regularization", 5, "1E-10", "", ""},
    };
    for (const VariableCase& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " row " + std::to_string(c.row) + " '" + c.typed + "'");
        // Each case gets a fresh dialog and none is accepted, so no edit reaches the next case.
        // After 1E+10 was taken for WFMIN, the refused 2E+10 still returns to the stored 1E-10.
        PestDialog dialog(window.get(), item->model()->GetPestData(), item->session(), item->settingsFilePath());
        // A table name that matches none of the first three selects the regularization table.
        QTableWidget* table = QString(c.table) == "control" ? dialog.ControlDataTable
                              : QString(c.table) == "svd"   ? dialog.SVDTable
                              : QString(c.table) == "lsqr"  ? dialog.LSQRTable
                                                            : dialog.RegularizationTable;
        // Cleared once the dialog stands, so that the flag tells about the typing alone. It is
        // expected to be set for refused input too.
        appData.session().setChanged(false);
        interaction.messages.clear();
        typeInto(table, c.row, 1, c.typed);
        EXPECT_TRUE(appData.session().isChanged()) << "every change marks the project modified";
        if (QString(c.refusal).isEmpty()) {
            EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.messages.join('|').toStdString();
            // Accepted text stays exactly as typed and is not reformatted: " -01 " keeps its
            // blanks and its zero.
            EXPECT_EQ(cellText(table, c.row, 1), QString(c.typed));
        } else {
            // Comparing the whole list also proves that a refusal gives one message and not
            // several.
            EXPECT_EQ(interaction.messages, QStringList{QString(c.refusal) + "\n\n"});
            EXPECT_EQ(cellText(table, c.row, 1), QString(c.storedText));
        }
    }
}

TEST_F(PestDialogChecksTest, AnEditorChangeMarksTheProjectModifiedWithoutAMessage)
{
    PestDialog dialog(window.get(), item->model()->GetPestData(), item->session(), item->settingsFilePath());
    appData.session().setChanged(false);
    // This cell is edited through a spin box, not through a table item. Qt signals a change only
    // when the value differs, so 200 must not be the value the box starts with.
    qobject_cast<QDoubleSpinBox*>(dialog.RegularizationTable->cellWidget(0, 1))->setValue(200.0);
    EXPECT_TRUE(appData.session().isChanged());
    // Reset in between, so that the second edit has to set the mark by itself.
    appData.session().setChanged(false);
    typeInto(dialog.ParameterGroupTable, 4, PestDialog::GroupDescription, "anything");
    EXPECT_TRUE(appData.session().isChanged());
    EXPECT_TRUE(interaction.messages.isEmpty());
}

// The cells hold codes. For FORCEN, 0 is switch, 1 always_2, 2 always_3 and 3 switch_5; for
// DERMTHD, 0 is parabolic, 3 minvar and 4 maxprec. When the two do not fit, the cell just changed
// keeps its choice and the other one is altered.
TEST_F(PestDialogChecksTest, GroupChoicesThatDoNotFitAreMended)
{
    PestDialog dialog(window.get(), item->model()->GetPestData(), item->session(), item->settingsFilePath());
    QTableWidget* groups = dialog.ParameterGroupTable;
    // The edits below run on one row and build on each other. Written as FORCEN/DERMTHD, the pair
    // goes from 3/3 to 0/0, 3/4, 2/0, 1/0 and at last 1/3, so moving or dropping a step changes
    // what the later ones start from.
    typeInto(groups, 2, PestDialog::GroupForceCentral, "3");  // switch_5 on parabolic
    EXPECT_EQ(interaction.messages,
              QStringList{"For the selected FORCEN option, \nDERMTHD must be \"minvar\" or \"maxprec\".\n\n"});
    EXPECT_EQ(cellText(groups, 2, PestDialog::GroupDerivativeMethod), "3") << "minvar";
    EXPECT_EQ(cellText(groups, 2, PestDialog::GroupForceCentral), "3") << "the changed cell keeps its choice";

    typeInto(groups, 2, PestDialog::GroupDerivativeMethod, "0");  // parabolic on switch_5
    EXPECT_EQ(interaction.messages.last(),
              "For the selected DERMTHD option, FORCEN must be \"switch\", \"always_2\", or \"always_3\".\n\n");
    EXPECT_EQ(cellText(groups, 2, PestDialog::GroupForceCentral), "0") << "switch";

    typeInto(groups, 2, PestDialog::GroupDerivativeMethod, "4");  // maxprec on switch
    EXPECT_EQ(cellText(groups, 2, PestDialog::GroupForceCentral), "3") << "switch_5";
    typeInto(groups, 2, PestDialog::GroupForceCentral, "2");  // always_3 on maxprec
    EXPECT_EQ(cellText(groups, 2, PestDialog::GroupDerivativeMethod), "0");

    interaction.messages.clear();
    // Both edits have to pass silently, hence the cleared list: always_2 stands first with
    // parabolic, then with minvar.
    typeInto(groups, 2, PestDialog::GroupForceCentral, "1");  // always_2 fits every method
    typeInto(groups, 2, PestDialog::GroupDerivativeMethod, "3");
    EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.messages.join('|').toStdString();

    // A number has no partner cell to mend, so a refused one goes back to its stored value, here
    // 0.01.
    typeInto(groups, 2, PestDialog::GroupIncrement, "0");
    EXPECT_EQ(interaction.messages.last(), "DERINC must be greater than zero.\n\n");
    EXPECT_EQ(cellText(groups, 2, PestDialog::GroupIncrement), "0.01");
    typeInto(groups, 2, PestDialog::GroupSplitThreshold, "0");
    EXPECT_EQ(cellText(groups, 2, PestDialog::GroupSplitThreshold), "0") << "zero switches split slopes off";
}

TEST_F(PestDialogChecksTest, ParameterValuesAreCheckedAgainstTheRowsOwnBounds)
{
    storedParameters() = {parameter("HK_1", 5, 1, 10)};
    PestDialog dialog(window.get(), item->model()->GetPestData(), item->session(), item->settingsFilePath());
    QTableWidget* table = dialog.ParameterTable;
    // The new bound is only in the table, while the stored one is still 10. The 8 typed next would
    // pass against 10 but is refused against 6.
    typeInto(table, 0, PestDialog::ColumnUpperBound, "6");
    EXPECT_TRUE(interaction.messages.isEmpty());
    typeInto(table, 0, PestDialog::ColumnValue, "8");
    EXPECT_EQ(interaction.messages, QStringList{"PARVAL1 must be a number that lies between PARLBND and PARUBND.\n\n"})
        << "8 lies above the bound typed before";
    EXPECT_EQ(cellText(table, 0, PestDialog::ColumnValue), "5");

    // These cases share one dialog and depend on their order. The upper bound is still 6 at the
    // start, so the value 6 passes at the limit, and the lower bound 6 is refused as equal to it.
    // The lower bound then becomes -1e300, which makes the same number too small for the upper
    // bound; that cell returns to the stored 10, not to the 6 typed earlier.
    const struct {
        int column;
        const char* typed;
        const char* refusal;
        const char* storedText;
    } cases[] = {
        {PestDialog::ColumnValue, "6", "", ""},
        {PestDialog::ColumnLowerBound, "abc", "PARLBND must be less than PARUBND", "1"},
        {PestDialog::ColumnLowerBound, "6", "PARLBND must be less than PARUBND", "1"},
        {PestDialog::ColumnLowerBound, "-1e300", "", ""},
        {PestDialog::ColumnUpperBound, "-1e300", "PARUBND must be greater than PARLBND.", "10"},
        {PestDialog::ColumnScale, "0", "SCALE must be a non-zero number.", "1"},
        {PestDialog::ColumnScale, "-2", "", ""},
        {PestDialog::ColumnOffset, "one", "OFFSET must be a number.", "0"},
        {PestDialog::ColumnOffset, "1.5E3", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + " '" + c.typed + "'");
        // Messages pile up in the list, so it is emptied for the exact comparison below.
        interaction.messages.clear();
        typeInto(table, 0, c.column, c.typed);
        if (QString(c.refusal).isEmpty()) {
            EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.messages.join('|').toStdString();
            EXPECT_EQ(cellText(table, 0, c.column), QString(c.typed));
        } else {
            EXPECT_EQ(interaction.messages, QStringList{QString(c.refusal) + "\n\n"});
            EXPECT_EQ(cellText(table, 0, c.column), QString(c.storedText));
        }
    }
}

TEST_F(PestDialogChecksTest, AfterADeletionARefusedCellReturnsToItsOwnParametersValue)
{
    // The two values differ, so the number that comes back tells whose it is.
    storedParameters() = {parameter("HK_1", 1, 0, 10), parameter("HK_2", 3, 0, 10)};
    PestDialog dialog(window.get(), item->model()->GetPestData(), item->session(), item->settingsFilePath());
    dialog.ParameterTable->setCurrentCell(0, PestDialog::ColumnName);
    interaction.answers = {UserInteraction::Yes};
    // HK_2 moves up to row 0 of the table, while the dialog has not been accepted and HK_1 is
    // still first in the stored list. Looking up the stored value by row number would give 1.
    dialog.DeleteParameterClicked();
    ASSERT_EQ(dialog.ParameterTable->rowCount(), 1);
    // 50 lies above HK_2's upper bound of 10, which forces the return to the stored value.
    typeInto(dialog.ParameterTable, 0, PestDialog::ColumnValue, "50");
    EXPECT_EQ(cellText(dialog.ParameterTable, 0, PestDialog::ColumnValue), "3") << "HK_2's value, not HK_1's";
}

TEST_F(PestDialogChecksTest, SwitchingAParameterOffUntiesTheRowsTiedToIt)
{
    // Three kinds of tie are set up: RCH_2 to the row that will be switched off, RCH_3 to "none",
    // and RCH_4 to RCH_2, which is itself tied. Only the first may be undone.
    PestParameter tied = parameter("RCH_2", 1, 0, 10);
    tied.PARTRANS = PestParameter::Tied;
    tied.PARTIED = "RCH_1";
    PestParameter tiedToNone = parameter("RCH_3", 1, 0, 10);
    tiedToNone.PARTRANS = PestParameter::Tied;
    tiedToNone.PARTIED = "none";
    PestParameter tiedToOther = tied;
    tiedToOther.PARNME = "RCH_4";
    tiedToOther.PARTIED = "RCH_2";
    storedParameters() = {parameter("RCH_1", 1, 0, 10), tied, tiedToNone, tiedToOther};
    PestDialog dialog(window.get(), item->model()->GetPestData(), item->session(), item->settingsFilePath());
    QTableWidget* table = dialog.ParameterTable;

    auto* tiedChoices = qobject_cast<ComboBoxDelegate*>(table->itemDelegateForColumn(PestDialog::ColumnTiedTo));
    ASSERT_NE(tiedChoices, nullptr);
    // The lambda captures the delegate and not its list, so each call reads the choices as they
    // are at that moment. This needs the column to keep the same delegate object when the choices
    // change.
    const auto choiceTexts = [tiedChoices] {
        QStringList texts;
        for (const auto& choice : tiedChoices->m_Items)
            texts << choice.first.toString();
        return texts;
    };
    EXPECT_EQ(choiceTexts(), QStringList({"none", "RCH_1", "RCH_2", "RCH_3", "RCH_4"}));
    EXPECT_EQ(tiedChoices->displayText(QStringLiteral("RCH_1"), QLocale()), "RCH_1");
    auto* transforms = qobject_cast<ComboBoxDelegate*>(table->itemDelegateForColumn(PestDialog::ColumnTransform));
    ASSERT_NE(transforms, nullptr);
    // The cell holds the code and the delegate turns it into a word, which is why the checks below
    // compare with "3" and "0".
    EXPECT_EQ(transforms->displayText(QStringLiteral("3"), QLocale()), "tied");

    // Unchecking RCH_1 has two effects: its name leaves the choices, and rows that name it are
    // untied. The untying does not run on along the chain, so RCH_4 keeps its tie to RCH_2.
    setChecked(table, 0, PestDialog::ColumnActive, false);
    EXPECT_EQ(choiceTexts(), QStringList({"none", "RCH_2", "RCH_3", "RCH_4"})) << "only the checked rows can be tied to";
    EXPECT_EQ(cellText(table, 1, PestDialog::ColumnTransform), "0");
    EXPECT_EQ(cellText(table, 1, PestDialog::ColumnTiedTo), "none");
    EXPECT_EQ(cellText(table, 2, PestDialog::ColumnTransform), "3") << "tied to none stays tied";
    EXPECT_EQ(cellText(table, 3, PestDialog::ColumnTransform), "3") << "RCH_2 is still active";
    EXPECT_EQ(cellText(table, 3, PestDialog::ColumnTiedTo), "RCH_2");

    // The former tie is not remembered, so a row untied this way has to be tied again by hand.
    setChecked(table, 0, PestDialog::ColumnActive, true);
    EXPECT_EQ(cellText(table, 1, PestDialog::ColumnTransform), "0") << "checking again ties nothing back";
    // Covers the whole test: neither the switching nor the untying may bring up a message.
    EXPECT_TRUE(interaction.messages.isEmpty());
}

}  // namespace
