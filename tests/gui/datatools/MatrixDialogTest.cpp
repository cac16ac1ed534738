/*
 * Opens the matrix dialog on array, well, stream and recharge packages, types into cells through
 * its table model and checks what OK or Cancel leaves behind. The dialog works on whatever package
 * is being edited when it is built, so the package and its data have to be ready before the
 * constructor runs. Edits collect inside the dialog and reach the package on OK. Values are listed
 * row by row over 2 rows of 3 columns, so row 1, column 2 is entry 5.
 */
#include "gui/datatools/DataToolProject.h"

#include "gui/widgets/XTableView.h"
#include "gui/dialogs/MatrixDialog.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelSessionLink.h"
#include "gui/dialogs/MatrixModel.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "core/packages/str/ZModflowSTRPackage.h"

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <cmath>

namespace {

using namespace datatools;

class MatrixDialogTest : public DataToolProject
{
protected:
    // The conductivities 1 to 6 differ from cell to cell, so a value that lands in the wrong cell
    // is noticed.
    MatrixDialogTest() { editHK({1, 2, 3, 4, 5, 6}, filledWith(6, 7)); }

    // The settings file the dialogs of one test are handed.
    QString settingsPath() const { return settingsFolder.filePath("settings.ini"); }

    QModelIndex cell(MatrixDialog& dialog, int row, int column) { return dialog.matrixModel()->index(row, column); }
    // Types a text into a cell as the table's editor hands it over.
    bool type(MatrixDialog& dialog, int row, int column, const QString& text)
    {
        // The result is false when the model refuses the text, which the tests use to tell a
        // refusal from an accepted edit.
        return dialog.matrixModel()->setData(cell(dialog, row, column), text, Qt::EditRole);
    }

    QTemporaryDir settingsFolder;
};

// Headers count from 1 although the indexes count from 0, and row labels carry a trailing blank.
// For 1 to 6 the median is the mean of 3 and 4, and the variance divides the squared deviations,
// 17.5, by 5 and not by 6.
TEST_F(MatrixDialogTest, ShowsTheLayerWithHeadersAndStatistics)
{
    MatrixDialog dialog(nullptr, packagesOf(&model)->editedPackage(), gridOf(&model), treeItemOf(&model),
                        sessionOf(&model)->preferences(), settingsPath());
    MatrixModel* matrix = dialog.matrixModel();
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(dialog.cbParameter->count(), 2);
    EXPECT_EQ(matrix->rowCount(), 2);
    EXPECT_EQ(matrix->columnCount(), 3);
    EXPECT_EQ(matrix->headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), "1 ");
    EXPECT_EQ(matrix->headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), "2 ");
    EXPECT_EQ(matrix->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "3");
    EXPECT_EQ(matrix->data(cell(dialog, 1, 2), Qt::DisplayRole).toString(), "6");
    EXPECT_EQ(dialog.label->text(), "Statistics: Sum = 21; Average = 3.5; Median = 3.5; Variance = 3.5");
}

TEST_F(MatrixDialogTest, StatisticsOfOddCountsAndOfOneValue)
{
    // The values come unsorted, so the median has to sort them first. The variance is (4 + 4 + 0)
    // / 2 = 4. The second argument is the number of significant digits, which is why 5 / 3 below
    // appears as 1.6666667.
    EXPECT_EQ(MatrixDialog::statisticsText({5, 1, 3}, 8), "Statistics: Sum = 9; Average = 3; Median = 3; Variance = 4");
    EXPECT_EQ(MatrixDialog::statisticsText({4, 1, 3, 2}, 8),
              "Statistics: Sum = 10; Average = 2.5; Median = 2.5; Variance = 1.6666667");
    // One value: the sample variance divides 0 by 0.
    EXPECT_TRUE(MatrixDialog::statisticsText({2}, 8).endsWith("Variance = nan"))
        << MatrixDialog::statisticsText({2}, 8).toStdString();
}

// The block covers rows 0 and 1 of columns 0 and 1. Typing 5 into one of its cells changes four
// cells and leaves the 3 and the 6 of the last column. The statistics follow at once: the sum is
// 29, and the squared deviations, 4.8333333, divided by 5 give 0.96666667.
TEST_F(MatrixDialogTest, TypingIntoASelectedBlockFillsTheBlock)
{
    // Opening a package for editing may leave the flag set, so it is cleared to make sure that OK
    // is what sets it.
    wrapper->setModified(false);
    MatrixDialog dialog(nullptr, packagesOf(&model)->editedPackage(), gridOf(&model), treeItemOf(&model),
                        sessionOf(&model)->preferences(), settingsPath());
    QItemSelectionModel* selection = dialog.table->selectionModel();
    selection->select(QItemSelection(cell(dialog, 0, 0), cell(dialog, 1, 1)), QItemSelectionModel::Select);
    ASSERT_TRUE(type(dialog, 0, 1, "5"));
    EXPECT_EQ(dialog.matrixModel()->getValues(), QList<double>({5, 5, 3, 5, 5, 6}));
    EXPECT_EQ(dialog.label->text(), "Statistics: Sum = 29; Average = 4.8333333; Median = 5; Variance = 0.96666667");
    EXPECT_FALSE(wrapper->isModified()) << "typed, not taken yet";
    dialog.pbOK->click();
    EXPECT_TRUE(wrapper->isModified());
}

// Zero and text that is no number bring up the range message, while an empty text is refused
// silently: value(0) of an empty message list is an empty string.
TEST_F(MatrixDialogTest, RefusedEntriesKeepTheValue)
{
    MatrixDialog dialog(nullptr, packagesOf(&model)->editedPackage(), gridOf(&model), treeItemOf(&model),
                        sessionOf(&model)->preferences(), settingsPath());
    struct Case {
        QString text;
        QString message;
    };
    for (const Case& c : {Case{"0", "Value must lie between 1E-30 and 1E+30 \nand zero is not allowed."},
                          Case{"abc", "Value must lie between 1E-30 and 1E+30 \nand zero is not allowed."},
                          Case{"", ""}}) {
        recorder.messages.clear();
        EXPECT_FALSE(type(dialog, 0, 0, c.text)) << c.text.toStdString();
        EXPECT_EQ(recorder.messages.value(0), c.message) << c.text.toStdString();
        EXPECT_EQ(dialog.matrixModel()->getValues().value(0), 1.0);
    }
    // The parameter numbers allow zero: the message says only the range.
    dialog.cbParameter->setCurrentIndex(1);
    // Cleared because the check looks at the first message in the list, which would otherwise be
    // one of an earlier entry.
    recorder.messages.clear();
    EXPECT_FALSE(type(dialog, 0, 0, "-1"));
    EXPECT_EQ(recorder.messages.value(0), "Value must lie between 0 and 10000");
    EXPECT_TRUE(type(dialog, 0, 0, "0"));
}

// The dialog keeps a separate edited copy for each parameter, so switching the list neither loses
// nor applies an edit. The inner blocks destroy each dialog before the object is examined.
TEST_F(MatrixDialogTest, EditsSurviveASwitchAndReachTheObjectOnlyOnOK)
{
    {
        MatrixDialog dialog(nullptr, packagesOf(&model)->editedPackage(), gridOf(&model), treeItemOf(&model),
                        sessionOf(&model)->preferences(), settingsPath());
        ASSERT_TRUE(type(dialog, 0, 0, "9"));
        dialog.cbParameter->setCurrentIndex(1);
        ASSERT_TRUE(type(dialog, 1, 2, "4"));
        dialog.cbParameter->setCurrentIndex(0);
        EXPECT_EQ(dialog.matrixModel()->getValues().value(0), 9.0);
        dialog.pbCancel->click();
    }
    EXPECT_EQ(wrapper->GetDataMap().value("MDT_HK").value(0), 1.0);
    {
        MatrixDialog dialog(nullptr, packagesOf(&model)->editedPackage(), gridOf(&model), treeItemOf(&model),
                        sessionOf(&model)->preferences(), settingsPath());
        ASSERT_TRUE(type(dialog, 0, 0, "9"));
        dialog.cbParameter->setCurrentIndex(1);
        ASSERT_TRUE(type(dialog, 1, 2, "4"));
        // OK is clicked while the second parameter is on show, so the 9 typed into the first must
        // be taken from the copy that is no longer displayed.
        dialog.pbOK->click();
    }
    EXPECT_EQ(wrapper->GetDataMap().value("MDT_HK"), QList<double>({9, 2, 3, 4, 5, 6}));
    EXPECT_EQ(wrapper->GetDataMap().value("MDT_HK_PN"), QList<double>({0, 0, 0, 0, 0, 4}));
}

// The wells' rates of the current layer show cell by cell (the first well of a cell, 0 where
// there is none); an edit on OK reaches that well and nothing else.
TEST_F(MatrixDialogTest, TheWellsRatesShowAndAnEditReachesTheWell)
{
    ZModflowWELPackage* wel = editWells();
    model.grid().currentLayer = 0;
    // The first three numbers are layer, row and column, the fourth the rate. The first and third
    // wells share a cell, so -50 is shown and -7 stays hidden; the fourth lies in the other layer
    // and must not appear.
    wel->m_Cells = {ZModflowWELCell(0, 0, 1, -50, 1), ZModflowWELCell(0, 1, 2, -20, 1), ZModflowWELCell(0, 0, 1, -7, 1),
                    ZModflowWELCell(1, 0, 0, -99, 1)};
    wel->setModified(false);
    {
        MatrixDialog dialog(nullptr, packagesOf(&model)->editedPackage(), gridOf(&model), treeItemOf(&model),
                        sessionOf(&model)->preferences(), settingsPath());
        ASSERT_EQ(dialog.cbParameter->count(), 3);
        EXPECT_EQ(dialog.cbParameter->currentData().toString(), "Q");
        EXPECT_EQ(dialog.cbParameter->currentText(), "Flow Rate (Q) [m^3/s]") << "named by the field, in the model's units";
        EXPECT_EQ(dialog.matrixModel()->getValues(), QList<double>({0, -50, 0, 0, 0, -20}));
        ASSERT_TRUE(type(dialog, 0, 1, "-80"));
        dialog.pbCancel->click();
    }
    EXPECT_EQ(wel->m_Cells.at(0).Q, -50) << "Cancel changes no well";
    {
        MatrixDialog dialog(nullptr, packagesOf(&model)->editedPackage(), gridOf(&model), treeItemOf(&model),
                        sessionOf(&model)->preferences(), settingsPath());
        ASSERT_TRUE(type(dialog, 0, 1, "-80"));
        // The table accepts the 15, but with no well to receive it the number is dropped on OK;
        // the map read back at the end shows 0 there again.
        ASSERT_TRUE(type(dialog, 1, 0, "15"));  // a cell without a well
        dialog.pbOK->click();
    }
    ASSERT_EQ(wel->m_Cells.size(), 4) << "no well is made by the matrix";
    QList<double> rates;
    for (const ZModflowWELCell& well : wel->m_Cells)
        rates << well.Q;
    // The list keeps its order and length: only the first well changes, and the hidden -7 of the
    // same cell and the -99 of the other layer stay.
    EXPECT_EQ(rates, QList<double>({-80, -20, -7, -99}));
    EXPECT_TRUE(wel->isModified());
    EXPECT_EQ(wel->GetDataMap().value("Q"), QList<double>({0, -80, 0, 0, 0, -20}));
}

// The stream packages' reach values: each entry of the list shows its own value (the values are
// told apart by their keys), the first reach of a cell in the current layer holds it, and an
// edit reaches that reach alone; a cell without a reach gets none.
TEST_F(MatrixDialogTest, TheStreamReachValuesShowByEntryAndAnEditReachesTheReach)
{
    model.grid().currentLayer = 0;
    auto* str = new ZModflowSTRPackage(model.packageParts(), nullptr);  // owned by the model
    // Here the column is the second number, unlike the wells, where it is the third: (0, 1, 0)
    // shows up at row 0, column 1.
    ZModflowSTRCell first(0, 1, 0), second(0, 1, 0), lower(1, 2, 1);
    first.stage = 12;
    first.inflow = 300;
    second.stage = 15;
    lower.stage = 99;
    // Two reaches in one cell test which of them is shown and edited, and the third tests that the
    // other layer is left alone.
    str->m_PeriodData.Reaches = {first, second, lower};
    auto* sfr = new ZModflowSFR2Package(model.packageParts(), nullptr);  // owned by the model
    ZModflowSFR2Cell reach;
    reach.Column = 2;
    reach.Row = 1;
    reach.strtop = 8;
    reach.rchlen = 50;
    sfr->Reaches = {reach};

    struct Case {
        ZModflowPackage* package;
        int entry;         // of the list: STR's stage, SFR2's streambed top
        QString key;
        QList<double> shown;
        int row, column;   // the edited cell
    };
    for (const Case& c : {Case{str, 1, "stage", {0, 12, 0, 0, 0, 0}, 0, 1},
                          Case{sfr, 2, "STRTOP", {0, 0, 0, 0, 0, 8}, 1, 2}}) {
        // The dialogs take their package from editingData, so it has to be switched before the
        // dialog of each round is built.
        model.packageSet().editingData = c.package;
        c.package->setModified(false);
        MatrixDialog dialog(nullptr, packagesOf(&model)->editedPackage(), gridOf(&model), treeItemOf(&model),
                        sessionOf(&model)->preferences(), settingsPath());
        // The list has one entry for each variable of the package, with no extra ones, so the
        // entry number of a case is also the position of its variable.
        ASSERT_EQ(dialog.cbParameter->count(), c.package->getVariables(0, 0, 0).size());
        dialog.cbParameter->setCurrentIndex(c.entry);
        EXPECT_EQ(dialog.cbParameter->currentData().toString(), c.key);
        EXPECT_EQ(dialog.matrixModel()->getValues(), c.shown) << c.key.toStdString();
        ASSERT_TRUE(type(dialog, c.row, c.column, "20"));
        ASSERT_TRUE(type(dialog, 0, 0, "7"));  // a cell without a reach
        dialog.pbOK->click();
        EXPECT_TRUE(c.package->isModified()) << c.key.toStdString();
    }
    ASSERT_EQ(str->m_PeriodData.Reaches.size(), 3) << "no reach is made by the matrix";
    EXPECT_EQ(str->m_PeriodData.Reaches.at(0).stage, 20);
    EXPECT_EQ(str->m_PeriodData.Reaches.at(0).inflow, 300) << "the other values stay";
    EXPECT_EQ(str->m_PeriodData.Reaches.at(1).stage, 15) << "the cell's second reach stays";
    EXPECT_EQ(str->m_PeriodData.Reaches.at(2).stage, 99) << "another layer stays";
    ASSERT_EQ(sfr->Reaches.size(), 1);
    EXPECT_EQ(sfr->Reaches.at(0).strtop, 20);
    EXPECT_EQ(sfr->Reaches.at(0).rchlen, 50);
}

// Cancel drops edits of the values but not the width, which is a setting of the dialog and is read
// from the same settings file by the next one. One number applies to the columns alike, hence the
// checks on column 2 and then column 0.
TEST_F(MatrixDialogTest, ColumnWidthIsRememberedForTheNextOpening)
{
    {
        MatrixDialog dialog(nullptr, packagesOf(&model)->editedPackage(), gridOf(&model), treeItemOf(&model),
                        sessionOf(&model)->preferences(), settingsPath());
        dialog.sbWidth->setValue(150);
        EXPECT_EQ(dialog.table->columnWidth(2), 150);
        dialog.pbCancel->click();
    }
    MatrixDialog again(nullptr, packagesOf(&model)->editedPackage(), gridOf(&model), treeItemOf(&model),
                       sessionOf(&model)->preferences(), settingsPath());
    EXPECT_EQ(again.sbWidth->value(), 150);
    EXPECT_EQ(again.table->columnWidth(0), 150);
}

}  // namespace

namespace {

using namespace datatools;

// The recharge's loaded period: its three arrays, the layer indicator kept within 1 ... NLAY.
class RechargeMatrixTest : public DataToolProject
{
};

// The order matters: the arrays are stored, the period gets its status, LoadData brings the arrays
// into the package, and only then is the dialog built on them. With two layers in the grid, 3 is
// refused as a layer indicator and 2 accepted. OK returns the edited array and leaves the recharge
// rates as they were.
TEST_F(RechargeMatrixTest, ShowsTheLoadedPeriodAndGivesTheEditsBack)
{
    editRecharge();
    store("MDT_RCH_RECH", -1, 0, {1, 2, 3, 4, 5, 6});
    store("MDT_RCH_IRCH", -1, 0, filledWith(6, 1));
    store("MDT_RCH_PN", -1, 0, filledWith(6, 0));
    recharge->SetPeriodStatus(0, 1, 1);
    recharge->LoadData(0, -1, -1, true, false);  // false: no settings row stored yet
    MatrixDialog dialog(nullptr, packagesOf(&model)->editedPackage(), gridOf(&model), treeItemOf(&model),
                        sessionOf(&model)->preferences(), QString());
    EXPECT_EQ(dialog.cbParameter->count(), 3);
    EXPECT_EQ(dialog.matrixModel()->getValues(), QList<double>({1, 2, 3, 4, 5, 6}));
    // The entry is looked up by its key, so the test does not depend on the order of the three
    // arrays.
    dialog.cbParameter->setCurrentIndex(dialog.cbParameter->findData("MDT_RCH_IRCH"));
    EXPECT_FALSE(dialog.matrixModel()->setData(dialog.matrixModel()->index(0, 0), "3", Qt::EditRole));
    EXPECT_EQ(recorder.messages.value(0), "Value must lie between 1 and 2 \nand zero is not allowed.");
    EXPECT_TRUE(dialog.matrixModel()->setData(dialog.matrixModel()->index(0, 0), "2", Qt::EditRole));
    dialog.pbOK->click();
    EXPECT_EQ(recharge->GetDataMap().value("MDT_RCH_IRCH"), QList<double>({2, 1, 1, 1, 1, 1}));
    EXPECT_EQ(recharge->GetDataMap().value("MDT_RCH_RECH"), QList<double>({1, 2, 3, 4, 5, 6}));
}

}  // namespace
