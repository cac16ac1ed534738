/*
 * Drives the per-HRU, monthly, M x N and cascading-link table editors against a small test model
 * and checks what they show, write to text files and store in the project. A test either builds a
 * dialog directly and calls its file and accept methods, or goes through an Edit call that blocks
 * in a modal dialog. In the second case the handler is registered with onModal first, because the
 * Edit call does not return until that handler has closed the dialog. Results are then read back
 * through GsflowData, so a value that merely stayed in the dialog does not pass. The link tests
 * replace the yes/no question with a recorded answer and otherwise share the same fixture.
 */
#include "gui/gsflow/CascadingFlowLinksDialog.h"
#include "gui/gsflow/CascadingFlowLinksModel.h"
#include "gui/gsflow/GsflowEditorTestModel.h"
#include "gui/gsflow/HRUDataDialog.h"
#include "gui/gsflow/HRUDataSimple.h"
#include "gui/gsflow/HRUMonthlyData.h"
#include "gui/gsflow/HRUMonthlyDataDialog.h"
#include "gui/gsflow/HruRowsModel.h"
#include "gui/gsflow/MxNData.h"
#include "gui/gsflow/MxNDataDialog.h"
#include "gui/widgets/XTableView.h"
#include "support/ModalWatcher.h"
#include "support/TestSupport.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testsupport::onModal;

using ValueList = GsflowData::ValueList;
using TableRows = GsflowData::TableRows;

// Both the per-HRU editor and the link dialog are expected to show exactly this text when a store
// fails.
const char* kNotStored = "The values could not be stored in the project.";

class HruTableEditorsTest : public GsflowEditorTestModel
{
protected:
    // Only joins the name to the test's folder and creates nothing, so it also serves for targets
    // that must not exist.
    QString path(const QString& name) const { return folder.path() + QLatin1Char('/') + name; }
    // Returns the full path so that the call can stand inside loadFile(). A name used again, as
    // load.txt is in a loop, stands for the newest text. The check is an EXPECT because gtest's
    // ASSERT macros cannot be used in a function that returns a value.
    QString writeText(const QString& name, const QByteArray& text)
    {
        EXPECT_TRUE(testsupport::writeWholeFile(path(name), text));
        return path(name);
    }
    // Keeps the order of the rows, since the tests compare the order of the HRUs as well as their
    // presence.
    static QStringList keysOf(const TableRows& rows)
    {
        QStringList keys;
        for (const auto& row : rows)
            keys << row.first;
        return keys;
    }
    // Indexes the model that the view shows, so the row counts in shown order, which may differ
    // from the order of the underlying data.
    static QModelIndex cell(HruTableDialog& d, int row, int column) { return d.table->model()->index(row, column); }
    // Selects the view's cells, then types the value into the first through the model.
    static void typeIntoSelection(HruTableDialog& d, const QList<QPair<int, int>>& cells, const QVariant& value)
    {
        // A selection left from earlier would receive the value too, so it is dropped before the
        // listed cells are added one by one.
        d.table->clearSelection();
        for (const auto& c : cells)
            d.table->selectionModel()->select(cell(d, c.first, c.second), QItemSelectionModel::Select);
        // The list must not be empty. Its first cell is the only one written here; spreading the
        // value to the others is the dialog's own work.
        const QModelIndex first = cell(d, cells.first().first, cells.first().second);
        d.table->model()->setData(first, value);
    }
    // Gives the text a user would read: the column's delegate turns the model's value into text,
    // and without such a delegate the value's plain string is returned.
    static QString shown(HruTableDialog& d, int row, int column)
    {
        const QModelIndex index = cell(d, row, column);
        auto* delegate = qobject_cast<QStyledItemDelegate*>(d.table->itemDelegateForColumn(column));
        const QVariant display = index.data(Qt::DisplayRole);
        return delegate ? delegate->displayText(display, QLocale::c()) : display.toString();
    }
};

// ---- The per-HRU editor ----

TEST_F(HruTableEditorsTest, HruDataFilesSaveTheirLinesAndLoadWhatTheFormatAllows)
{
    HRUDataDialog dialog(nullptr, hruOf(*model), settingsPath(), 6, {{"1", 0.1}, {"2", 3.0}}, {0, 10}, {"HRU Index", "v"});
    ASSERT_TRUE(dialog.saveFile(path("saved.txt")));
    // The whole file is compared byte by byte, so CRLF line ends and the short number form belong
    // to the format. The lines are the header, the version, the values per record (1), the number
    // of records (2) and then the records, with 3.0 written as 3.
    EXPECT_EQ(testsupport::readWholeFile(path("saved.txt")), QByteArray("#HRUDATA\r\n1.0\r\n1\r\n2\r\n1,0.1\r\n2,3\r\n"));

    struct Case
    {
        // The expected values are compared only when loads is true, so a refused text leaves them
        // empty.
        const char* text;
        bool loads;
        ValueList values;
    };
    // The header may be in lower case but must have its leading #. The record "3,1,2,...,12" holds
    // twelve values for key 3, of which a per-HRU table takes the first, 1.0.
    const Case cases[] = {
        {"#hrudata\n1.0\n1\n2\n1,0.1\n2,3\n", true, {{"1", 0.1}, {"2", 3.0}}},
        {"#HRUDATA\n1.0\n1\n2\n1 0.5\n7\n", true, {{"1", 0.5}}},  // a blank separates; a key alone is skipped
        {"#HRUDATA\n1.0\n12\n1\n3,1,2,3,4,5,6,7,8,9,10,11,12\n", true, {{"3", 1.0}}},  // a monthly file: January
        {"HRUDATA\n1.0\n1\n1\n1,0.5\n", false, {}},
    };
    for (const Case& c : cases) {
        // A new watcher for each case keeps the message of one refused file out of the next case's
        // list.
        testsupport::ModalWatcher watcher;
        // The dialog starts with key 9, which appears in none of the texts. A load that added rows
        // instead of replacing them would leave it in the result.
        HRUDataDialog loading(nullptr, hruOf(*model), settingsPath(), 6, {{"9", 9.0}}, {0, 10}, {"HRU Index", "v"});
        EXPECT_EQ(loading.loadFile(writeText("load.txt", c.text)), c.loads) << c.text;
        if (c.loads) {
            EXPECT_TRUE(watcher.texts().isEmpty()) << c.text;
            loading.accept();
            EXPECT_EQ(loading.values(), c.values) << c.text;
        } else {
            EXPECT_EQ(watcher.texts(), QStringList{"The selected file does not contain valid data!"});
            // The one remaining row is the key 9 the dialog was opened with: a refused file leaves
            // the table as it was.
            EXPECT_EQ(loading.tableModel()->rowCount(), 1);
        }
    }
}

TEST_F(HruTableEditorsTest, AFileThatCannotBeWrittenOrReadIsReported)
{
    // Must exist before the first failing call, because each failure opens a message box that
    // would otherwise wait for a click.
    testsupport::ModalWatcher watcher;
    HRUDataDialog dialog(nullptr, hruOf(*model), settingsPath(), 6, {{"1", 0.1}}, {0, 10}, {"HRU Index", "v"});
    EXPECT_FALSE(dialog.saveFile(path("no-such-folder/saved.txt")));
    EXPECT_FALSE(dialog.saveFile(folder.path()));  // a folder: it exists but does not open as a file
    EXPECT_FALSE(dialog.loadFile(path("missing.txt")));
    // A missing parent folder and a path that is itself a folder give the same message; a missing
    // input file gives another one.
    EXPECT_EQ(watcher.texts(), (QStringList{"The selected file is not writable!", "The selected file is not writable!",
                                            "Cannot read the selected file!"}));
}

TEST_F(HruTableEditorsTest, ThePerHruEditorListsTheCurrentHrusAndStoresAllOfThemOnOK)
{
    const QString name = modelDataTypeName(XEnum::MDT_GSFLOW_covden_sum);
    // Registered before EditRealData is called, since that call waits inside the dialog and the
    // checks can run only while it is open.
    onModal<HRUDataDialog>([](HRUDataDialog& d) {
        // Nothing is stored yet, so each HRU shows the fallback 0.5 passed to EditRealData. The
        // keys are in numeric order; sorted as text, 10 would come before 2.
        EXPECT_EQ(d.values(), (ValueList{{"1", 0.5}, {"2", 0.5}, {"10", 0.5}}));
        EXPECT_EQ(d.windowTitle(), "HRU Data");
        // The description is passed with a line break and runs of blanks. The label shows each run
        // as one blank and drops the one at the end.
        EXPECT_EQ(d.label->text(), "covden_sum: Summer density");
        d.accept();
    });
    EXPECT_TRUE(HRUDataSimple(hruOf(*model), settingsPath()).EditRealData(nullptr, name, 0.5, {0, 1}, {"HRU Index", "covden_sum"},
                                                        "covden_sum:\n  Summer   density "));
    ValueList stored;
    ASSERT_TRUE(GsflowData::getHRUValuesFromDB(hruOf(*model), stored, name));
    EXPECT_EQ(stored, (ValueList{{"1", 0.5}, {"2", 0.5}, {"10", 0.5}}));

    // HRU 2 leaves the grid, HRU 4 joins it: stored order kept, the gone one dropped, the new one last.
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {{"10", 0.7}, {"2", 0.2}, {"1", 0.1}}, name));
    // HRUs 1 and 4 each cover two cells but give one row, and the cell with 0 gives none.
    storeHruGrid({1, 4, 10, 1, 4, 0});
    // 10 and 1 keep their stored values 0.7 and 0.1 in stored order, 2 disappears, and 4 is
    // appended with the fallback 0.5.
    EXPECT_EQ(HRUDataSimple::loadValues(hruOf(*model), name, 0.5), (ValueList{{"10", 0.7}, {"1", 0.1}, {"4", 0.5}}));

    // Cancel has to make EditRealData return false, which tells the caller that nothing was
    // stored.
    onModal<HRUDataDialog>([](HRUDataDialog& d) { d.reject(); });
    EXPECT_FALSE(HRUDataSimple(hruOf(*model), settingsPath()).EditRealData(nullptr, name, 0.5, {0, 1}, {"HRU Index", "x"}, QString()));
    ASSERT_TRUE(GsflowData::getHRUValuesFromDB(hruOf(*model), stored, name));
    // The list already held three values from the earlier read, so a count of 3 also shows that
    // reading replaces the list instead of adding to it.
    EXPECT_EQ(stored.size(), 3);
}

TEST_F(HruTableEditorsTest, AValueTypedIntoOneOfSeveralSelectedCellsSetsThemAll)
{
    HRUDataDialog dialog(nullptr, hruOf(*model), settingsPath(), 6, {{"1", 0.1}, {"2", 0.2}, {"10", 0.3}, {"11", 0.4}}, {0, 10},
                         {"HRU Index", "v"});
    // The selection holds the value cells of rows 0, 1 and 3 and the key cell of row 2. The 5.0
    // must reach the three value cells, while key 10 and its value 0.3 stay, because a selected
    // key cell is not a target.
    typeIntoSelection(dialog, {{0, 1}, {1, 1}, {3, 1}, {2, 0}}, 5.0);
    dialog.accept();
    EXPECT_EQ(dialog.values(), (ValueList{{"1", 5.0}, {"2", 5.0}, {"10", 0.3}, {"11", 5.0}}));
}

TEST_F(HruTableEditorsTest, AChoiceWithoutAMatchingKeyShowsTheFirstChoice)
{
    const QMap<QString, QString> choices{{"0", "bare soil"}, {"1", "grasses"}, {"3", "trees"}};
    // The values come as numbers and as text: the number 3 and the text "1" both find their
    // choice. 7 matches no key, so the cell shows the first choice, "bare soil".
    HRUDataDialog dialog(nullptr, hruOf(*model), settingsPath(), {{"1", 7}, {"2", "1"}, {"10", 3}}, choices, {"HRU Index", "cov_type"});
    EXPECT_EQ(shown(dialog, 0, 1), "bare soil");
    EXPECT_EQ(shown(dialog, 1, 1), "grasses");
    EXPECT_EQ(shown(dialog, 2, 1), "trees");
}

TEST_F(HruTableEditorsTest, RealEditorsTakeTheDecimalsTheirDefaultNeeds)
{
    // Typed into the cell's own editor: 0.0055 must not be rounded to 0.01.
    HRUDataDialog dialog(nullptr, hruOf(*model), settingsPath(), 6, {{"1", 0.0055}}, {0.0, 1.0}, {"HRU Index", "hamon_coef"});
    // Set before the delegate is fetched and the editor created, so that the spin box tested below
    // is made with this default in place.
    dialog.setEditorDefault(0.0055);
    const QModelIndex index = cell(dialog, 0, 1);
    auto* delegate = dialog.table->itemDelegateForColumn(1);
    // The editor is a child of the viewport but also owned here. Being declared after the dialog
    // it is destroyed first and leaves its parent, so it is not deleted twice.
    std::unique_ptr<QWidget> editor(delegate->createEditor(dialog.table->viewport(), {}, index));
    auto* spin = qobject_cast<QDoubleSpinBox*>(editor.get());
    ASSERT_NE(spin, nullptr);
    // QDoubleSpinBox rounds in setValue() to its number of decimals, so with two decimals the
    // digits would already be lost here.
    spin->setValue(0.0055);
    // This is the step a view takes when an edit is committed. It carries the spin box's value
    // into the model, from where accept() and values() pick it up.
    delegate->setModelData(spin, dialog.table->model(), index);
    dialog.accept();
    EXPECT_DOUBLE_EQ(dialog.values().value(0).second.toDouble(), 0.0055);
    // 0.0001 needs four decimals, yet six come back; 0.12345678 needs eight and gets all of them.
    EXPECT_EQ(HruTableDialog::editorDecimals(3, {0.0001, 1.0}), 6);
    EXPECT_EQ(HruTableDialog::editorDecimals(2, {0.0, 0.12345678}), 8);
}

TEST_F(HruTableEditorsTest, ARefusedStoreIsReportedAndCountsAsNotAccepted)
{
    const QString name = modelDataTypeName(XEnum::MDT_GSFLOW_snow_intcp);
    // Makes the project refuse rows of this name, so the editor opens normally and fails only when
    // OK tries to store.
    refuseRowsNamed(name);
    QStringList messages;
    onModal<HRUDataDialog>([&messages](HRUDataDialog& d) {
        // The message box opens inside accept(), so its handler has to be registered before that
        // call, from within the open editor.
        onModal<QMessageBox>([&messages](QMessageBox& box) {
            messages << box.text();
            box.close();
        });
        d.accept();
    });
    // The user pressed OK, but the result is still false: true is returned only when the values
    // were stored as well.
    EXPECT_FALSE(HRUDataSimple(hruOf(*model), settingsPath()).EditRealData(nullptr, name, 0.1, {0, 100}, {"HRU Index", "x"}, QString()));
    EXPECT_EQ(messages, QStringList{kNotStored});
    EXPECT_FALSE(GsflowData::hasHRUData(hruOf(*model), name));
}

// ---- The monthly editor ----

TEST_F(HruTableEditorsTest, TheMonthlyEditorHasARowPerHruInNumericOrder)
{
    const QString name = modelDataTypeName(XEnum::MDT_GSFLOW_rain_adj);
    onModal<HRUMonthlyDataDialog>([](HRUMonthlyDataDialog& d) {
        // Again numeric order, this time for rows that carry twelve values each.
        EXPECT_EQ(keysOf(d.rows()), (QStringList{"1", "2", "10"}));
        EXPECT_EQ(d.rows().value(0).second.size(), 12);
        EXPECT_EQ(d.windowTitle(), "Monthly Values");
        d.accept();
    });
    EXPECT_TRUE(HRUMonthlyData(hruOf(*model), settingsPath()).EditRealData(nullptr, name, 1.0, {0, 10}, "rain_adj"));
    TableRows stored;
    ASSERT_TRUE(GsflowData::getHRUTableFromDB(hruOf(*model), stored, name));
    EXPECT_EQ(keysOf(stored), (QStringList{"1", "2", "10"}));

    // A grid of zeros has no HRU to list. The editor is then not opened: a message appears and the
    // call returns false.
    storeHruGrid({0, 0, 0, 0, 0, 0});
    testsupport::ModalWatcher watcher;
    // Another parameter is needed here, because rain_adj was stored above and would make the final
    // check for missing data fail.
    const QString other = modelDataTypeName(XEnum::MDT_GSFLOW_snow_adj);
    EXPECT_FALSE(HRUMonthlyData(hruOf(*model), settingsPath()).EditRealData(nullptr, other, 1.0, {0, 10}, QString()));
    EXPECT_EQ(watcher.texts(), QStringList{"HRU Index must be specified first"});
    EXPECT_FALSE(GsflowData::hasHRUData(hruOf(*model), other));
}

TEST_F(HruTableEditorsTest, MonthlyFilesNeedTwelveValuesARecord)
{
    const QList<QVariant> half(QVector<QVariant>(12, 0.5).toList());
    HRUMonthlyDataDialog dialog(nullptr, hruOf(*model), settingsPath(), 6, {{"3", half}}, {}, {0, 10});
    ASSERT_TRUE(dialog.saveFile(path("monthly.txt")));
    // The third line is 12, the number of values per record, and the fourth is 1, the number of
    // records. The key is not counted among the twelve.
    EXPECT_EQ(testsupport::readWholeFile(path("monthly.txt")),
              QByteArray("#HRUDATA\r\n1.0\r\n12\r\n1\r\n3,0.5,0.5,0.5,0.5,0.5,0.5,0.5,0.5,0.5,0.5,0.5,0.5\r\n"));

    testsupport::ModalWatcher watcher;
    // The header announces one value per record, which is too few for twelve months, so the whole
    // file is refused and not padded.
    EXPECT_FALSE(dialog.loadFile(writeText("one.txt", "#HRUDATA\n1.0\n1\n1\n1,0.5\n")));
    EXPECT_EQ(watcher.texts(),
              QStringList{"The selected file does not contain valid data.\nThe number of values per record is less than 12."});
    // Eleven values are skipped, fourteen give the first twelve.
    EXPECT_TRUE(dialog.loadFile(writeText("twenty.txt", "#HRUDATA\n1.0\n20\n2\n1,1,2,3,4,5,6,7,8,9,10,11\n"
                                                        "2,1,2,3,4,5,6,7,8,9,10,11,12,13,14\n")));
    dialog.accept();
    // The announced 20 passes the width check, so the records are judged one by one. Record 1 has
    // eleven values and is dropped; record 2 has fourteen and keeps 1 to 12, so its last value is
    // 12.0. The earlier row 3 has been replaced.
    ASSERT_EQ(keysOf(dialog.rows()), QStringList{"2"});
    EXPECT_EQ(dialog.rows().value(0).second.last().toDouble(), 12.0);
}

TEST_F(HruTableEditorsTest, TheColumnWidthAppliesToEveryMonthAndComesBack)
{
    {
        HRUMonthlyDataDialog dialog(nullptr, hruOf(*model), settingsPath(), 6, {{"1", QList<QVariant>(QVector<QVariant>(12, 1.0).toList())}},
                                    {}, {0, 10});
        dialog.sbWidth->setValue(150);
        // Column 0 holds the key, so the months are columns 1 to 12.
        for (int month = 1; month <= 12; ++month)
            EXPECT_EQ(dialog.table->columnWidth(month), 150) << month;
        EXPECT_NE(dialog.table->columnWidth(0), 150);  // the key column keeps its width
        // Cancel discards edited values, yet the width must survive it, since it is kept with the
        // dialog's settings and not with the data.
        dialog.reject();
    }
    // Opened without rows, so the width can come only from the settings file that the first dialog
    // left behind.
    HRUMonthlyDataDialog reopened(nullptr, hruOf(*model), settingsPath(), 6, {}, {}, {0, 10});
    EXPECT_EQ(reopened.sbWidth->value(), 150);
    EXPECT_EQ(reopened.table->columnWidth(12), 150);
    reopened.sbWidth->setValue(80);
    reopened.reject();
}

// ---- The M x N editor ----

TEST_F(HruTableEditorsTest, TheMxNTableKeepsStoredRowsOfTheCallerAndAddsNewOnes)
{
    const QString name = modelDataTypeName(XEnum::MDT_GSFLOW_psta_mon);
    // The first value of each row is its label, followed by the numbers. B has one number where
    // two are needed, and C is missing from the caller's list below.
    ASSERT_TRUE(GsflowData::saveHRUTableToDB(hruOf(*model),
                                             {{"A", {"old A", 1.0, 2.0}}, {"B", {"B", 3.0}}, {"C", {"C", 5.0, 6.0}}},
                                             name));
    // 9.0 fills gaps and 2 is the count of numbers after the label. The caller lists B, D, A, but
    // the result is A, B, D: rows already stored keep their order and new ones follow.
    const TableRows rows = MxNData::loadTable(hruOf(*model), name, {{"B", "Bee"}, {"D", "Dee"}, {"A", "Ay"}}, 9.0, 2);
    // A keeps its values under the new label; B, stored one value short, is padded; C is gone.
    EXPECT_EQ(rows, (TableRows{{"A", {"Ay", 1.0, 2.0}}, {"B", {"Bee", 3.0, 9.0}}, {"D", {"Dee", 9.0, 9.0}}}));
}

TEST_F(HruTableEditorsTest, MxNFilesCarryTheLabelFieldAndNeedTheTablesWidth)
{
    QStringList labels{"key", "Stations"};
    for (int month = 1; month <= 12; ++month)
        labels << QString::number(month);
    QList<QVariant> north{"North"};
    for (int month = 1; month <= 12; ++month)
        north << 1.5;
    MxNDataDialog dialog(nullptr, hruOf(*model), settingsPath(), 6, {{"4", north}}, {0, 50}, labels);
    ASSERT_TRUE(dialog.saveFile(path("mxn.txt")));
    // The width 13 counts the label field and the twelve months. The label is written as 0 and not
    // as "North", so the file carries no label text.
    EXPECT_EQ(testsupport::readWholeFile(path("mxn.txt")),
              QByteArray("#MxNData\r\n1.0\r\n13\r\n1\r\n4,0,1.5,1.5,1.5,1.5,1.5,1.5,1.5,1.5,1.5,1.5,1.5,1.5\r\n"));
    EXPECT_TRUE(dialog.loadFile(path("mxn.txt")));
    dialog.accept();
    // The file held 0 in the label field, so "North" can come only from the row with the same key
    // that was already in the table.
    EXPECT_EQ(dialog.rows(), (TableRows{{"4", north}}));

    testsupport::ModalWatcher watcher;
    EXPECT_FALSE(dialog.loadFile(writeText("narrow.txt", "#MxNData\n1.0\n2\n1\n4,0,1.5\n")));
    // The width 13 would fit, but the header belongs to the per-HRU format, so this file is
    // refused with the general message.
    EXPECT_FALSE(dialog.loadFile(writeText("other.txt", "#HRUDATA\n1.0\n13\n0\n")));
    EXPECT_EQ(watcher.texts(), (QStringList{"The selected file does not contain valid data.\nThe number of values per "
                                            "record is less than\nthe required number of 13",
                                            "The selected file does not contain valid data!"}));
}

TEST_F(HruTableEditorsTest, TheMxNEditorStoresOnOKUnderItsTitle)
{
    const QString name = modelDataTypeName(XEnum::MDT_GSFLOW_psta_nuse);
    onModal<MxNDataDialog>([name](MxNDataDialog& d) {
        EXPECT_EQ(d.windowTitle(), name);
        // The key column is hidden from the user but stays in the model, because rows are stored
        // under it.
        EXPECT_TRUE(d.table->isColumnHidden(0));
        d.accept();
    });
    EXPECT_TRUE(MxNData(hruOf(*model), settingsPath()).EditIntegerData(nullptr, name, {{"s1", "One"}, {"s2", "Two"}}, 1, {0, 1},
                                                     {"key", "Stations", "psta_nuse"}, QString()));
    TableRows stored;
    ASSERT_TRUE(GsflowData::getHRUTableFromDB(hruOf(*model), stored, name));
    // The label is stored in front of the value, so the number entered for a row is its second
    // element.
    EXPECT_EQ(stored, (TableRows{{"s1", {"One", 1}}, {"s2", {"Two", 1}}}));
}

// ---- Cascading flow links ----

class CascadeLinksDialog : public CascadingFlowLinksDialog
{
public:
    using CascadingFlowLinksDialog::CascadingFlowLinksDialog;
    // Collects the questions over the dialog's whole life and is not cleared, so a test compares
    // all of them up to that point.
    QStringList questions;
    bool answer = true;

protected:
    // Takes the place of a message box, so the dialog's methods can be called directly without a
    // modal handler.
    bool askYesNo(const QString& question) override
    {
        questions << question;
        return answer;
    }
};

class CascadingFlowLinksTest : public HruTableEditorsTest
{
protected:
    QString linksName() const { return modelDataTypeName(XEnum::MDT_GSFLOW_CascadeFlowLink); }
    // Must run before the dialog is built, which takes its links from the project. A failed ASSERT
    // leaves this helper only; the test itself goes on.
    void storeLinks(const TableRows& links) { ASSERT_TRUE(GsflowData::saveHRUTableToDB(hruOf(*model), links, linksName())); }
    // The first column runs 30, 10, 20, so sorting by it really changes the order, to the links 2,
    // 3, 1.
    static TableRows threeLinks()
    {
        return {{"1", {30, 0.5, 3, 0}}, {"2", {10, 1.0, 0, 2}}, {"3", {20, 0.25, 1, 0}}};
    }
    // The rows count in shown order, after any sort. One index per row is enough, since the Rows
    // flag extends it to the whole row.
    static void selectShownRows(CascadingFlowLinksDialog& d, const QList<int>& rows)
    {
        d.table->clearSelection();
        for (int row : rows)
            d.table->selectionModel()->select(d.table->model()->index(row, 1),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

TEST_F(CascadingFlowLinksTest, LinksSaveTheirLinesAndLoadNumberedInFileOrder)
{
    storeLinks({{"1", {12, 0.5, 13, 0}}, {"2", {14, 1.0, 0, 3}}});
    CascadeLinksDialog dialog(nullptr, hruOf(*model), settingsPath());
    ASSERT_TRUE(dialog.saveFile(path("links.txt")));
    // The third line is the number of links. Their keys are not written, as they are only running
    // numbers.
    EXPECT_EQ(testsupport::readWholeFile(path("links.txt")),
              QByteArray("#CascadeFlowLink\r\n1.0\r\n2\r\n12,0.5,13,0\r\n14,1,0,3\r\n"));
    // The links arrive in the opposite order and are numbered anew: 14 becomes link 1 and 12
    // becomes link 2.
    EXPECT_TRUE(dialog.loadFile(writeText("lower.txt", "#cascadeflowlink\n1.0\n2\n14,1,0,3\n12,0.5,13,0\n")));
    EXPECT_EQ(dialog.linksModel()->getData(),
              (TableRows{{"1", {14.0, 1.0, 0.0, 3.0}}, {"2", {12.0, 0.5, 13.0, 0.0}}}));

    testsupport::ModalWatcher watcher;
    // One letter too many in the header is enough for refusal, and so is a record with three
    // fields instead of four.
    EXPECT_FALSE(dialog.loadFile(writeText("glued.txt", "#CascadeFlowLinks\n1.0\n1\n1,1,1,1\n")));
    EXPECT_FALSE(dialog.loadFile(writeText("short.txt", "#CascadeFlowLink\n1.0\n1\n1,1,1\n")));
    EXPECT_EQ(watcher.texts(), (QStringList{"The selected file does not contain valid data!",
                                            "The selected file does not contain valid data!"}));
    EXPECT_EQ(dialog.linksModel()->rowCount(), 2);
}

TEST_F(CascadingFlowLinksTest, DeletingRenumbersTheLinksAndAsksForSeveralRows)
{
    storeLinks(threeLinks());
    CascadeLinksDialog dialog(nullptr, hruOf(*model), settingsPath());
    selectShownRows(dialog, {0, 2});
    // With the answer no, the question must be asked once and the three links must stay.
    dialog.answer = false;
    dialog.DeleteValueClicked();
    EXPECT_EQ(dialog.questions, QStringList{"Delete the selected 2 rows?\n"});
    EXPECT_EQ(dialog.linksModel()->rowCount(), 3);

    dialog.answer = true;
    selectShownRows(dialog, {1});
    dialog.DeleteValueClicked();
    // The middle link goes, and the former link 3 moves up to number 2, so the keys stay 1 to n
    // without a gap.
    EXPECT_EQ(dialog.linksModel()->getData(), (TableRows{{"1", {30, 0.5, 3, 0}}, {"2", {20, 0.25, 1, 0}}}));
}

TEST_F(CascadingFlowLinksTest, AfterAHeaderSortTheFirstShownRowIsTheOneDeleted)
{
    storeLinks(threeLinks());
    CascadeLinksDialog dialog(nullptr, hruOf(*model), settingsPath());
    // The click below needs a header that has been laid out, so the dialog is shown first.
    dialog.show();
    QTest::mouseClick(dialog.table->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(dialog.table->columnViewportPosition(1) + 5, 5));
    // Makes sure the sort took place: 10 is first on screen although it is second in the data.
    // Without this the deletion below would prove nothing.
    ASSERT_EQ(dialog.table->model()->index(0, 1).data(Qt::EditRole).toInt(), 10);
    selectShownRows(dialog, {0});
    dialog.DeleteValueClicked();
    // Shown row 0 was data row 1. Using the shown number on the data directly would have deleted
    // the link starting with 30. The rest stays in data order, not in sorted order.
    EXPECT_EQ(dialog.linksModel()->getData(), (TableRows{{"1", {30, 0.5, 3, 0}}, {"2", {20, 0.25, 1, 0}}}));
}

TEST_F(CascadingFlowLinksTest, DownInTheLastRowAppendsALink)
{
    storeLinks(threeLinks());
    CascadeLinksDialog dialog(nullptr, hruOf(*model), settingsPath());
    dialog.show();
    dialog.table->setFocus();
    // Starts one row above the last. The first Down only moves to the last row and leaves three
    // links; the second finds no row below and appends link 4, filled with zeros.
    dialog.table->setCurrentIndex(dialog.table->model()->index(1, 1));
    QTest::keyClick(dialog.table, Qt::Key_Down);
    EXPECT_EQ(dialog.linksModel()->rowCount(), 3);
    QTest::keyClick(dialog.table, Qt::Key_Down);
    EXPECT_EQ(dialog.linksModel()->rowCount(), 4);
    EXPECT_EQ(dialog.linksModel()->getData().last(), (QPair<QString, QList<QVariant>>{"4", {0, 0.0, 0, 0}}));
}

TEST_F(CascadingFlowLinksTest, CancelKeepsTheStoredLinksAndOKStoresTheTable)
{
    storeLinks(threeLinks());
    {
        CascadeLinksDialog dialog(nullptr, hruOf(*model), settingsPath());
        // The load replaces the links in the dialog only. After Cancel the project must still hold
        // the three stored ones.
        ASSERT_TRUE(dialog.loadFile(writeText("one.txt", "#CascadeFlowLink\n1.0\n1\n5,1,6,0\n")));
        dialog.reject();
    }
    TableRows stored;
    ASSERT_TRUE(GsflowData::getHRUTableFromDB(hruOf(*model), stored, linksName()));
    EXPECT_EQ(stored, threeLinks());

    CascadeLinksDialog dialog(nullptr, hruOf(*model), settingsPath());
    dialog.ClearValueClicked();
    EXPECT_EQ(dialog.questions, QStringList{"Delete all data?"});
    // The table is empty at this point, so the new link gets number 1. After OK it is the only
    // stored link, which shows that storing replaces the old set.
    dialog.AddValueClicked();
    dialog.accept();
    ASSERT_TRUE(GsflowData::getHRUTableFromDB(hruOf(*model), stored, linksName()));
    EXPECT_EQ(stored, (TableRows{{"1", {0, 0.0, 0, 0}}}));
}

TEST_F(CascadingFlowLinksTest, ARefusedStoreKeepsTheDialogOpenWithItsLinks)
{
    refuseRowsNamed(linksName());
    CascadeLinksDialog dialog(nullptr, hruOf(*model), settingsPath());
    // Shown first, because an accepted dialog would be hidden, and the visibility check below has
    // to tell the two outcomes apart.
    dialog.show();
    dialog.AddValueClicked();
    testsupport::ModalWatcher watcher(&dialog);
    dialog.accept();
    EXPECT_EQ(watcher.texts(), QStringList{kNotStored});
    EXPECT_TRUE(dialog.isVisible());
    // The link entered by the user is still there, so OK can be tried again without typing it
    // anew.
    EXPECT_EQ(dialog.linksModel()->rowCount(), 1);
}

}  // namespace
