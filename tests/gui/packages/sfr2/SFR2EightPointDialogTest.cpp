// The eight-point cross-section dialog: cells checked when left and again on OK, typed values
// read back, values shown with 12 digits, Cancel keeping the pairs passed in.
#include "gui/packages/sfr2/SFR2EightPointDialog.h"

#include "gui/app/GAppData.h"
#include "gui/widgets/XTableWidget.h"
#include "gui/packages/base/TableTyping.h"
#include "support/ModalWatcher.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Points = SFR2EightPointDialog::Points;

// Row i holds (1.5 * i, 8 - i), so row 2 is (3, 6) and row 5 is (7.5, 3). No value is negative, so
// the pairs pass the dialog's check as they stand and a warning in a test comes from what that
// test typed or set.
Points eightPairs()
{
    Points points;
    for (int i = 0; i < 8; ++i)
        points.append({i * 1.5, 8.0 - i});
    return points;
}

// The members depend on their order. The dialog is given the address of the session in appData,
// and the watcher is given the address of the dialog, so each is built after what it points to and
// destroyed before it.
class EightPointDialogTest : public ::testing::Test
{
protected:
    GAppData appData;
    SFR2EightPointDialog dialog{nullptr, eightPairs(), &appData.session(), QString()};
    testsupport::ModalWatcher watcher{&dialog};

    void SetUp() override
    {
        dialog.show();
        dialog.activateWindow();
        // Cleared after the dialog is shown, so that a session found changed later was marked by
        // an edit and not by the setup.
        appData.session().setChanged(false);
    }
    QString cell(int row, int column) const { return dialog.table->item(row, column)->text(); }
};

TEST_F(EightPointDialogTest, ShowsTheValuesWithTwelveDigits)
{
    // Only two pairs are passed and no session. The table has as many rows as there are pairs, not
    // a fixed eight, and the dialog has to work without a session to mark.
    SFR2EightPointDialog shown(nullptr, {{0.1, 2.5e-7}, {1.0 / 3.0, 1234567.891234567}}, nullptr, QString());
    EXPECT_EQ(shown.table->item(0, 0)->text(), "0.1");
    EXPECT_EQ(shown.table->item(0, 1)->text(), "2.5e-07");
    EXPECT_EQ(shown.table->item(1, 0)->text(), "0.333333333333");
    EXPECT_EQ(shown.table->item(1, 1)->text(), "1234567.89123");
    shown.accept();  // untouched cells keep every digit
    // The comparison is exact. Reading the shown 0.333333333333 back would give a different double
    // from 1.0 / 3.0, so this fails if OK takes untouched cells from their text.
    EXPECT_EQ(shown.getPoints().at(1), qMakePair(1.0 / 3.0, 1234567.891234567));
    EXPECT_EQ(shown.table->rowCount(), 2);
    EXPECT_EQ(dialog.windowTitle(), "Eight-point Cross Section");
    EXPECT_EQ(dialog.table->horizontalHeaderItem(0)->text(), "XCPT") << "the interface's words of the point's fields";
    EXPECT_EQ(dialog.table->horizontalHeaderItem(1)->text(), "ZCPT");
}

TEST_F(EightPointDialogTest, ALeftCellThatIsNoNumberFromZeroUpGetsItsTextBack)
{
    struct Case {
        int column;
        const char* typed;
        const char* message;  // empty: accepted
    };
    // The cases share row 2 and run in order, so an accepted value stays for the next case. At the
    // end column 0 holds "0" and column 1 holds "1e3".
    const QList<Case> cases{
        {0, "-1", "XCPT must be >= 0.\n\n"}, {1, "", "ZCPT must be >= 0.\n\n"},
        {0, "abc", "XCPT must be >= 0.\n\n"}, {1, "1e3", ""},
        {0, "0", ""},
    };
    for (const Case& c : cases) {
        watcher.clear();
        // Read again for each case, since an accepted case changes what a later refusal in that
        // column would have to restore.
        const QString before = cell(2, c.column);
        typeIntoTableCell(dialog.table, 2, c.column, c.typed, Qt::Key_Tab);
        if (QString(c.message).isEmpty()) {
            EXPECT_TRUE(watcher.texts().isEmpty()) << c.typed;
            // The cell keeps the text as typed: "1e3" isn't rewritten as 1000 when it is left.
            EXPECT_EQ(cell(2, c.column), c.typed);
        } else {
            // The whole list is compared, so a second warning for the same cell would fail here
            // too.
            EXPECT_EQ(watcher.texts(), QStringList{c.message}) << c.typed;
            EXPECT_EQ(cell(2, c.column), before) << c.typed;
            // Tab had already moved on to another cell. After a refusal the current cell has to be
            // the refused one again.
            EXPECT_EQ(dialog.table->currentRow(), 2);
            EXPECT_EQ(dialog.table->currentColumn(), c.column);
        }
    }
    EXPECT_TRUE(appData.session().isChanged());
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // "0" and "1e3" are read back as 0 and 1000. The row below still equals its original pair,
    // which shows that the edits stayed in row 2.
    EXPECT_EQ(dialog.getPoints().at(2), qMakePair(0.0, 1000.0));
    EXPECT_EQ(dialog.getPoints().at(3), eightPairs().at(3));
}

// A value still in the cell (never checked on leaving) is checked on OK: the dialog stays open.
TEST_F(EightPointDialogTest, OkRefusesANegativeValueThatWasNeverLeft)
{
    // Setting the item's text opens no editor and leaves no cell, so the only check this value can
    // meet is the one made on OK.
    dialog.table->item(5, 0)->setText("-4");
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(watcher.texts(), QStringList{"XCPT must be >= 0.\n\n"});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // Row 5 started as 5 * 1.5 = 7.5, and the refusal puts that text back.
    EXPECT_EQ(cell(5, 0), "7.5");
    EXPECT_EQ(dialog.table->currentRow(), 5);

    watcher.clear();
    // The first OK restored the cell, so the second finds eight valid pairs and closes without a
    // further edit.
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_TRUE(watcher.texts().isEmpty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.getPoints(), eightPairs());
}

// Both cells of an imported pair refused: leaving one warns once and returns to it, without the
// return itself checking the other cell.
TEST_F(EightPointDialogTest, TwoRefusedCellsWarnOncePerLeave)
{
    SFR2EightPointDialog imported(nullptr, {{-1.0, -2.0}}, nullptr, QString());
    imported.show();
    // The watcher was built with the fixture's dialog only, so this second dialog has to be named
    // to it as well.
    watcher.ignore(&imported);
    imported.table->setCurrentCell(0, 0);
    // Events are run after each move, so that work the dialog has queued for a cell change is done
    // before the next step or check.
    QApplication::processEvents();
    imported.table->setCurrentCell(0, 1);
    QApplication::processEvents();
    // A return that checked column 1 as well would add a ZCPT warning for -2, and the list would
    // hold two texts.
    EXPECT_EQ(watcher.texts(), QStringList{"XCPT must be >= 0.\n\n"});
    EXPECT_EQ(imported.table->currentColumn(), 0);
}

TEST_F(EightPointDialogTest, CancelReturnsThePairsPassedIn)
{
    // 42 and 17 are both acceptable, so the edits really are in the table when Cancel is clicked.
    // A refused value would be put back anyway and prove nothing about Cancel.
    typeIntoTableCell(dialog.table, 0, 0, "42", Qt::Key_Tab);
    typeIntoTableCell(dialog.table, 0, 1, "17", Qt::Key_Tab);
    QTest::mouseClick(dialog.pbCancel, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.getPoints(), eightPairs());
}

}  // namespace
