/*
 * Drives the time series dialog through its buttons, cells and header, and checks the table shown,
 * the messages raised and the series handed back. A dialog subclass answers the file choosers and
 * the delete question from plain fields, and the fixture's watcher collects the texts of message
 * boxes, so a test runs without a person. Cells are addressed through the proxy, in shown order,
 * whereas getData() is expected in entry order; the tests that sort the table tell the two apart.
 * Files go into a temporary folder that belongs to the fixture.
 */
#include "gui/app/GAppData.h"
#include "gui/widgets/XTableView.h"
#include "gui/dialogs/TimeSeriesDialog.h"
#include "gui/dialogs/TimeSeriesModel.h"
#include "gui/dialogs/TimeSeriesProxyModel.h"
#include "support/ModalWatcher.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testsupport::ModalWatcher;

// The dialog with its file choices and its delete question answered by the test.
class TestTimeSeriesDialog : public TimeSeriesDialog
{
public:
    using TimeSeriesDialog::TimeSeriesDialog;
    // Returned for opening and saving alike, so it has to be set before loadClicked() or
    // saveClicked() is called.
    QString fileName;
    bool answer = true;
    // Holds the questions in the order asked, whatever the answer was, so the wording of a refused
    // deletion can be checked too.
    QStringList questions;

protected:
    QString openFileName() override { return fileName; }
    QString saveFileName() override { return fileName; }
    bool askYesNo(const QString& text) override
    {
        questions << text;
        return answer;
    }
};

// Types into a cell of the table as a person does: opens the cell's editor, types, presses Enter.
void typeIntoCell(TimeSeriesDialog& dialog, int shownRow, int column, const QString& text)
{
    // The row counts in the proxy, as sorted at this moment, so after a sort or an edit the same
    // number can mean another entry.
    const QModelIndex index = dialog.proxy()->index(shownRow, column);
    dialog.tableView->setCurrentIndex(index);
    dialog.tableView->edit(index);
    auto* editor = qobject_cast<QLineEdit*>(dialog.tableView->indexWidget(index));
    // Leaves only this helper when no line edit has opened; the calling test goes on with the
    // failure recorded.
    ASSERT_NE(editor, nullptr);
    // Emptying the editor first matters for an empty text: keyClicks() then sends nothing, and the
    // old content would be committed again.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Qt's standard delegates commit on Return through a queued call, so events must run before
    // the model is read.
    QApplication::processEvents();
}

QString shownText(const TimeSeriesDialog& dialog, int shownRow, int column)
{
    return dialog.proxy()->index(shownRow, column).data().toString();
}

void clickHeader(TimeSeriesDialog& dialog, int column)
{
    QHeaderView* header = dialog.tableView->horizontalHeader();
    // The section's place in the viewport allows for scrolling, and the click goes to the viewport
    // because that is the widget in which a header receives the mouse.
    const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

class TimeSeriesDialogTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so an unusable folder is not mistaken
    // for a fault in loading or saving.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString path(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    // Its texts add up over a whole test, which is why the tests that loop over cases clear it
    // before each one.
    ModalWatcher watcher;
};

}  // namespace

TEST_F(TimeSeriesDialogTest, TypedRowsAreSavedAsASeriesFile)
{
    TestTimeSeriesDialog dialog(nullptr, {}, GAppData::settingsFile());
    dialog.show();
    QTest::mouseClick(dialog.pbAdd, Qt::LeftButton);
    QTest::mouseClick(dialog.pbAdd, Qt::LeftButton);
    typeIntoCell(dialog, 0, 0, "0.5");
    // Typed in plain decimals but expected in the file as 1E-07: saving writes the number, not the
    // text typed.
    typeIntoCell(dialog, 0, 1, "0.0000001");
    typeIntoCell(dialog, 1, 0, "86400");
    typeIntoCell(dialog, 1, 1, "2.5");

    dialog.fileName = path("series.txt");
    dialog.saveClicked();
    // The third line is the number of rows, here 2, and each line ends in CR LF.
    EXPECT_EQ(testsupport::readWholeFile(dialog.fileName),
              QByteArray("#SERIES\r\n1.0\r\n2\r\n0.5, 1E-07\r\n86400, 2.5\r\n"));
    EXPECT_EQ(watcher.texts(), QStringList{"Series file saved successfully."});
}

TEST_F(TimeSeriesDialogTest, LoadRefusesAFileWithoutTheMarkerAndKeepsTheTable)
{
    // Only the # before SERIES is missing; the rest has the shape that saving produces, so the
    // refusal must come from the marker.
    ASSERT_TRUE(testsupport::writeWholeFile(path("bad.txt"), "SERIES\r\n1.0\r\n1\r\n5, 6\r\n"));
    TestTimeSeriesDialog dialog(nullptr, {{1, 2}}, GAppData::settingsFile());
    dialog.fileName = path("bad.txt");
    dialog.loadClicked();
    EXPECT_EQ(watcher.texts(), QStringList{"The selected file does not contain valid series data!"});
    ASSERT_EQ(dialog.model()->rowCount(), 1);
    EXPECT_EQ(shownText(dialog, 0, 0), "1");
}

TEST_F(TimeSeriesDialogTest, LoadSkipsLinesWithoutNumbersAndSaysHowMany)
{
    // Two pairs are read, one split by a comma and one by a space. "x, 3" and "4, y" are the two
    // lines counted as skipped, while "# note" is passed over without being counted. Bare line
    // feeds are accepted as well.
    ASSERT_TRUE(testsupport::writeWholeFile(path("mixed.txt"), "#SERIES\n1.0\n4\n1, 2\nx, 3\n4, y\n# note\n5 6\n"));
    TestTimeSeriesDialog dialog(nullptr, {{9, 9}}, GAppData::settingsFile());
    dialog.fileName = path("mixed.txt");
    dialog.loadClicked();
    ASSERT_EQ(watcher.texts().size(), 1);
    EXPECT_TRUE(watcher.texts().first().startsWith("2 line(s) of the file were skipped")) << watcher.texts().first().toStdString();
    dialog.OKClicked();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The pair {9, 9} is gone: loading replaces the table and does not append to it.
    EXPECT_EQ(dialog.getData(), (TimeSeries{{1, 2}, {5, 6}}));
}

TEST_F(TimeSeriesDialogTest, NegativeTimeIsRefusedAndEmptyTimeAccepted)
{
    TestTimeSeriesDialog dialog(nullptr, {{3, 4}}, GAppData::settingsFile());
    dialog.show();
    const struct
    {
        QString typed;
        // The cell's text afterwards: the former 3 when the entry is refused, otherwise exactly
        // what was typed, so 1e3 is not rewritten as 1000.
        QString shown;
        QStringList messages;
    } cases[] = {
        {"-5", "3", {"Time must be >= 0.\n"}},
        {"abc", "3", {"Time must be >= 0.\n"}},
        {"1e3", "1e3", {}},
        {"", "", {}},
    };
    for (const auto& c : cases) {
        watcher.clear();
        typeIntoCell(dialog, 0, 0, c.typed);
        EXPECT_EQ(shownText(dialog, 0, 0), c.shown) << c.typed.toStdString();
        EXPECT_EQ(watcher.texts(), c.messages) << c.typed.toStdString();
        // Puts the 3 back, because a refused entry falls back to whatever the cell held before.
        typeIntoCell(dialog, 0, 0, "3");
    }
    // Any text goes into the Value column; only a whole row makes a pair.
    watcher.clear();
    typeIntoCell(dialog, 0, 1, "-7.5");
    EXPECT_TRUE(watcher.texts().isEmpty());
    EXPECT_EQ(shownText(dialog, 0, 1), "-7.5");
}

TEST_F(TimeSeriesDialogTest, OkAfterSortingByValueGivesTheEntryOrder)
{
    // The values neither rise nor fall along the entries, so the entry order differs from both
    // sorted orders.
    const TimeSeries series{{10, 1}, {20, 3}, {30, 2}, {40, -1}};
    TestTimeSeriesDialog dialog(nullptr, series, GAppData::settingsFile());
    dialog.show();
    QStringList opening;
    for (int row = 0; row < 4; ++row)
        opening << shownText(dialog, row, 1);
    EXPECT_EQ(opening, QStringList({"1", "3", "2", "-1"}));  // opens unsorted
    clickHeader(dialog, 1);
    clickHeader(dialog, 1);
    QStringList values;
    for (int row = 0; row < 4; ++row)
        values << shownText(dialog, row, 1);
    // Sorted by value in one direction or the other, and not the entry order.
    EXPECT_TRUE(values == QStringList({"-1", "1", "2", "3"}) || values == QStringList({"3", "2", "1", "-1"}))
        << values.join(' ').toStdString();
    // The top row holds the greatest or the least value, depending on the direction, and after the
    // edit shown row 0 may be another entry.
    typeIntoCell(dialog, 0, 1, "100");  // moves to its sorted place at once

    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    TimeSeries expected = series;
    // Read before the edit, `values` still tells the direction: with 3 on top the edited entry was
    // {20, 3} at index 1, otherwise {40, -1} at index 3.
    const int edited = values.first() == "3" ? 1 : 3;
    expected[edited].second = 100;
    EXPECT_EQ(dialog.getData(), expected);
}

TEST_F(TimeSeriesDialogTest, IncompleteMiddleRowKeepsTheDialogOpenAndIncompleteLastRowIsDropped)
{
    const struct
    {
        const char* name;
        int incompleteRow;
        bool accepted;
        // Compared only in the accepted case, so the middle case leaves it empty.
        TimeSeries expected;
    } cases[] = {
        {"middle", 1, false, {}},
        {"last", 2, true, {{1, 2}, {7, 3}}},
    };
    for (const auto& c : cases) {
        watcher.clear();
        TestTimeSeriesDialog dialog(nullptr, {{1, 2}, {7, 3}, {4, 5}}, GAppData::settingsFile());
        dialog.show();
        // Only the time is emptied; the value stays, which makes the row incomplete and not blank.
        typeIntoCell(dialog, c.incompleteRow, 0, "");
        if (c.incompleteRow == 1) {
            QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
            EXPECT_TRUE(dialog.isVisible()) << c.name;
            EXPECT_NE(dialog.result(), QDialog::Accepted) << c.name;
            ASSERT_EQ(watcher.texts().size(), 1) << c.name;
            EXPECT_TRUE(watcher.texts().first().startsWith("Row 2 ")) << c.name;
            // The row is pointed at, and saving refuses it too.
            EXPECT_EQ(dialog.tableView->selectionModel()->selectedRows().value(0).row(), 1);
            dialog.fileName = path("incomplete.txt");
            dialog.saveClicked();
            EXPECT_FALSE(QFile::exists(dialog.fileName));
        } else {
            QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.name;
            EXPECT_EQ(dialog.getData(), c.expected) << c.name;
            EXPECT_TRUE(watcher.texts().isEmpty()) << c.name;
        }
    }
}

TEST_F(TimeSeriesDialogTest, DeletingSelectedRowsOfASortedTableRemovesExactlyThose)
{
    // Sorted by value, the entries with 10, 20 and 30 stand side by side, but in the model they
    // are rows 1, 3 and 4. Using shown row numbers on the model would delete other entries.
    TestTimeSeriesDialog dialog(nullptr, {{1, 50}, {2, 10}, {3, 40}, {4, 20}, {5, 30}}, GAppData::settingsFile());
    dialog.show();
    clickHeader(dialog, 1);
    // Select the rows with the values 10, 20 and 30 wherever the sort put them.
    QItemSelection selection;
    for (int row = 0; row < 5; ++row)
        if (shownText(dialog, row, 1).toInt() <= 30)
            selection.select(dialog.proxy()->index(row, 0), dialog.proxy()->index(row, 1));
    dialog.tableView->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);

    dialog.answer = false;
    QTest::keyClick(dialog.tableView, Qt::Key_Delete);
    // The selection covers six cells, yet the question counts rows.
    EXPECT_EQ(dialog.questions, QStringList{"Delete the selected 3 rows?\n"});
    EXPECT_EQ(dialog.model()->rowCount(), 5);

    dialog.answer = true;
    QTest::mouseClick(dialog.pbDelete, Qt::LeftButton);
    dialog.OKClicked();
    // The two survivors come back in entry order although the table is still sorted by value.
    EXPECT_EQ(dialog.getData(), (TimeSeries{{1, 50}, {3, 40}}));

    // One row: the singular question.
    dialog.tableView->selectRow(0);
    QTest::mouseClick(dialog.pbDelete, Qt::LeftButton);
    EXPECT_EQ(dialog.questions.last(), "Delete the selected row?\n");
    EXPECT_EQ(dialog.model()->rowCount(), 1);
}

TEST_F(TimeSeriesDialogTest, ClearEmptiesTheTableAndOkGivesAnEmptySeries)
{
    TestTimeSeriesDialog dialog(nullptr, {{1, 2}, {3, 4}}, GAppData::settingsFile());
    dialog.clearClicked();
    EXPECT_EQ(dialog.model()->rowCount(), 0);
    dialog.OKClicked();
    // An empty table is accepted by OK and replaces the two pairs the dialog was opened with.
    EXPECT_TRUE(dialog.getData().isEmpty());
}
