/*
 * Drives the time dialog and the time file reader with small models and checks what a user would
 * see. The dialog tests put periods into the model first, build a dialog from it, call its
 * handlers directly and compare the table's text; the last one also reads the model back after the
 * dialog is accepted. A subclass answers the file and number prompts, and message boxes are read
 * through a ModalWatcher. The reader is also tested on its own, on bytes in memory.
 */
#include "gui/model/TimeDialog.h"
#include "core/model/TimeFile.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/widgets/XTableWidget.h"
#include "support/ModalWatcher.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QComboBox>
#include <QCheckBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testsupport::ModalWatcher;

// The dialog with its file choices answered by the test.
class TestTimeDialog : public TimeDialog
{
public:
    using TimeDialog::TimeDialog;
    QString fileName;
    // The answer to a bulk edit; it reaches the dialog unchecked, so a value such as 0 tests the
    // dialog's own bounds.
    double bulkValue = 0;
    bool bulkOk = true;

protected:
    QString openFileName() override { return fileName; }
    QString saveFileName() override { return fileName; }
    double askDouble(const QString&, const QString&, double, bool& ok) override
    {
        ok = bulkOk;
        return bulkValue;
    }
};

StressPeriod period(double length, int steps = 1, double dt0 = 0.0)
{
    StressPeriod p;
    p.Length = length;
    p.nTimeSteps = steps;
    p.TransportStepSize = dt0;
    return p;
}

// Holds a model whose single period of 2 days starts on 01/01/2000, so that dates can be worked
// out by hand. Tests change the periods through dis, while the dialog is handed the model.
class TimeDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        model.m_startDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
        model.timeUnit = 3;
        model.datetimeFormat = 0;
        dis->periods = {period(2)};
        dis->NPER = 1;
    }

    QString text(TimeDialog& d, int row, int column) { return d.table->item(row, column)->text(); }

    QTemporaryDir folder;
    ZModflowData model;
    // Declared after model because members are initialised in this order and the constructor takes
    // the model's package parts.
    ZModflowDiscretization* dis = new ZModflowDiscretization(model.packageParts());
};

}  // namespace

TEST_F(TimeDialogTest, SavedFileHoldsTheTableAsShown)
{
    TestTimeDialog dialog(nullptr, QString(), model, model.grid(), model.sessionLink());
    dialog.fileName = folder.filePath("time.txt");
    dialog.saveClicked();
    // The end date is the last day inside the period: 2 days from 01/01 run to midnight of 01/03,
    // which is shown as 01/02. The line before the period holds the count 1 and the unit 3.
    EXPECT_EQ(testsupport::readWholeFile(dialog.fileName),
              QByteArray("#TemporalDiscretization\r\n1\r\n1 3\r\n1 2 1 1 0 50000 1 0 0 01/01/2000 01/02/2000\r\n"));

    // The file loads back into the same table.
    dis->periods = {period(5), period(6)};
    TestTimeDialog other(nullptr, QString(), model, model.grid(), model.sessionLink());
    other.fileName = dialog.fileName;
    other.loadClicked();
    ASSERT_EQ(other.table->rowCount(), 1);
    EXPECT_EQ(text(other, 0, TimeDialog::ColLength), "2");
    EXPECT_EQ(text(other, 0, TimeDialog::ColEnd), "01/02/2000");
}

// A refused file must leave the list empty and the unit at the -1 it was given. A period line in
// the current layout needs nine values, and the dates after them may be missing; with eight values
// the period is a default one of length 0.
TEST(TimeFile, ReadsBothLayoutsAndRefusesWhatAModelCannotHold)
{
    struct Case {
        const char* name;
        QByteArray content;
        TimeFile::Status status;
        int periods;
        int unit;
        double firstLength;
    };
    const Case cases[] = {
        {"commas separate like blanks", "#TemporalDiscretization\n1\n2,3\n0 1.5 4 1 0 10 1 0 1\n1 2 1 1 0 50000 1 0 0\n",
         TimeFile::Ok, 2, 3, 1.5},
        {"a short period line gives a default period", "#temporaldiscretization x\n1\n1 2\n1 2 3 4 5 6 7 8\n",
         TimeFile::Ok, 1, 2, 0.0},
        {"earlier edition: inactive period left out, code 4 is Day",
         "xx KELVO_TIME_FILE\n2 4\n0 0 0 0 0 0 0 0 0 0 0 0\n1 10 2 1.2 0 100 1 1 0 0 0 0 0 0\n0 20 2 1 0 100 1 1 0 0 0 0 0 0\n",
         TimeFile::Ok, 1, 3, 10.0},
        {"not a time file", "#Georeference\n1\n", TimeFile::NotATimeFile, 0, -1, 0.0},
        {"a count beyond what a model holds", "#TemporalDiscretization\n1\n2000000000 3\n", TimeFile::TooManyPeriods, 0, -1, 0.0},
        {"an earlier-edition count beyond it", "KELVO_TIME_FILE\n999999999 4\n", TimeFile::TooManyPeriods, 0, -1, 0.0},
        {"an unknown time unit", "#TemporalDiscretization\n1\n1 7\n1 2 1 1 0 1 1 0 0\n", TimeFile::UnknownTimeUnit, 0, -1, 0.0},
    };
    for (const Case& c : cases) {
        // QBuffer works on a pointer to a writable byte array, so each case gets its own copy,
        // which outlives the buffer.
        QByteArray bytes = c.content;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QList<StressPeriod> periods;
        int unit = -1;
        EXPECT_EQ(TimeFile::read(buffer, periods, unit), c.status) << c.name;
        EXPECT_EQ(periods.size(), c.periods) << c.name;
        EXPECT_EQ(unit, c.unit) << c.name;
        if (!periods.isEmpty()) {
            EXPECT_DOUBLE_EQ(periods[0].Length, c.firstLength) << c.name;
        }
    }
}

TEST_F(TimeDialogTest, ParsedFieldsOfBothLayouts)
{
    // In file order the values are steady flag, length, time steps, multiplier, transport step
    // size, most transport steps, transport multiplier, largest transport step and SSFlag, then
    // the dates. A first value of 0 gives a transient period.
    QByteArray current = "#TemporalDiscretization\n1\n1 0\n0 7.5 12 1.2 0.25 300 1.5 9 1 01/01/2000 01/02/2000\n";
    QBuffer buffer(&current);
    buffer.open(QIODevice::ReadOnly);
    QList<StressPeriod> p;
    int unit = 0;
    ASSERT_EQ(TimeFile::read(buffer, p, unit), TimeFile::Ok);
    EXPECT_FALSE(p[0].isSteady);
    EXPECT_EQ(p[0].nTimeSteps, 12);
    EXPECT_DOUBLE_EQ(p[0].TimeStepMultiplier, 1.2);
    EXPECT_DOUBLE_EQ(p[0].TransportStepSize, 0.25);
    EXPECT_EQ(p[0].MaxNumberOfTransportSteps, 300);
    EXPECT_DOUBLE_EQ(p[0].TransportMultipiler, 1.5);
    EXPECT_DOUBLE_EQ(p[0].MaxTransportStepSize, 9);
    EXPECT_TRUE(p[0].SSFlag);

    QByteArray legacy = "KELVO_TIME_FILE\n1 5\n1 1 1 1 1 1 1 1 1 1 1 1\n1 3.5 4 1.1 0.5 77 1.3 0 9 9 9 9 9 9\n";
    QBuffer legacyBuffer(&legacy);
    legacyBuffer.open(QIODevice::ReadOnly);
    // The same list is used again and p[0] must now come from the second file, so the reader
    // replaces earlier periods. Code 5 becomes unit 4, one lower. The eighth value is the
    // transient flag in this layout, so its 0 means steady, the reverse of the first value above.
    ASSERT_EQ(TimeFile::read(legacyBuffer, p, unit), TimeFile::Ok);
    EXPECT_EQ(unit, 4);
    EXPECT_TRUE(p[0].isSteady) << "transient flag 0 means steady";
    EXPECT_EQ(p[0].nTimeSteps, 4);
    EXPECT_EQ(p[0].MaxNumberOfTransportSteps, 77);
    EXPECT_DOUBLE_EQ(p[0].MaxTransportStepSize, 0.0);
}

TEST_F(TimeDialogTest, RefusedFileLeavesTheTable)
{
    const QString name = folder.filePath("huge.txt");
    ASSERT_TRUE(testsupport::writeWholeFile(name, "#TemporalDiscretization\n1\n2147483647 3\n"));
    TestTimeDialog dialog(nullptr, QString(), model, model.grid(), model.sessionLink());
    dialog.fileName = name;
    ModalWatcher watcher;
    dialog.loadClicked();
    ASSERT_EQ(watcher.texts().size(), 1);
    EXPECT_TRUE(watcher.texts()[0].startsWith("The selected file holds more stress periods"));
    EXPECT_EQ(dialog.table->rowCount(), 1);
}

TEST_F(TimeDialogTest, AutoUpdateConvertsLengthsAndKeepsDates)
{
    // One day becomes 24 hours and the transport step of 0.5 days becomes 12, while the step count
    // 3 is no duration and stays. Since length and unit change together, the end date must not
    // move.
    dis->periods = {period(1, 3, 0.5)};
    TestTimeDialog dialog(nullptr, QString(), model, model.grid(), model.sessionLink());
    const QString endBefore = text(dialog, 0, TimeDialog::ColEnd);
    dialog.cbAutoUpdate->setChecked(true);
    dialog.cbTimeUnit->setCurrentIndex(2);
    dialog.timeUnitClicked();
    EXPECT_EQ(text(dialog, 0, TimeDialog::ColLength), "24");
    EXPECT_EQ(text(dialog, 0, TimeDialog::ColDt0), "12");
    EXPECT_EQ(text(dialog, 0, TimeDialog::ColNstp), "3");
    EXPECT_EQ(text(dialog, 0, TimeDialog::ColEnd), endBefore);

    // Without conversion, 24 hours turn into 24 days: the period then ends at midnight of 01/25,
    // shown as one millisecond before it.
    dialog.cbAutoUpdate->setChecked(false);
    dialog.cbDateTimeFormat->setCurrentIndex(1);
    dialog.cbTimeUnit->setCurrentIndex(3);
    dialog.timeUnitClicked();
    EXPECT_EQ(text(dialog, 0, TimeDialog::ColLength), "24") << "without auto update the number stays";
    EXPECT_EQ(text(dialog, 0, TimeDialog::ColEnd), "01/24/2000 23:59:59:999");
    EXPECT_EQ(dialog.lastTimeUnit, 3);
}

// Moving to another cell sets off the check, so each case edits a cell and then goes to the start
// column. A broken value brings one message and makes the edited cell current again. Text that is
// no whole number, such as abc or 2.5, gets the same > 0 message in the two count columns.
TEST_F(TimeDialogTest, LeavingABrokenCellShowsItsRuleAndReturnsToIt)
{
    struct Case {
        int column;
        const char* typed;
        const char* message;  // empty: accepted
    };
    const Case cases[] = {
        {TimeDialog::ColLength, "0", "Period Length must be > 0.\n\n"},
        {TimeDialog::ColDt0, "0", ""},
        {TimeDialog::ColTtsmax, "0", ""},
        {TimeDialog::ColDt0, "-1", "Transport Step Size (DT0) must be >= 0.\n\n"},
        {TimeDialog::ColNstp, "abc", "No. of Time Steps must be > 0.\n\n"},
        {TimeDialog::ColMxstrn, "2.5", "Maximum number of transport steps (MXSTRN) must be > 0.\n\n"},
        {TimeDialog::ColTsmult, "0", "Multiplier must be > 0.\n\n"},
    };
    for (const Case& c : cases) {
        TestTimeDialog dialog(nullptr, QString(), model, model.grid(), model.sessionLink());
        dialog.table->setCurrentCell(0, c.column);
        dialog.table->item(0, c.column)->setText(c.typed);
        ModalWatcher watcher;
        dialog.table->setCurrentCell(0, TimeDialog::ColStart);
        const QStringList expected = QString(c.message).isEmpty() ? QStringList() : QStringList{c.message};
        EXPECT_EQ(watcher.texts(), expected) << c.typed;
        EXPECT_EQ(dialog.table->currentColumn(), expected.isEmpty() ? int(TimeDialog::ColStart) : c.column) << c.typed;
    }
}

TEST_F(TimeDialogTest, AddCopiesTheCurrentRowAndDeleteKeepsTheLast)
{
    // The second period runs 31 days from 01/02 and so ends on 02/01. Its copy starts on 02/02
    // and, with 29 days in February 2000, leaves the fourth period to start on 03/04.
    dis->periods = {period(1), period(31), period(3)};
    TestTimeDialog dialog(nullptr, QString(), model, model.grid(), model.sessionLink());
    EXPECT_EQ(text(dialog, 1, TimeDialog::ColStart), "01/02/2000");
    EXPECT_EQ(text(dialog, 1, TimeDialog::ColEnd), "02/01/2000");
    dialog.table->setCurrentCell(1, TimeDialog::ColPeriod);
    dialog.addClicked();
    ASSERT_EQ(dialog.table->rowCount(), 4);
    EXPECT_EQ(text(dialog, 2, TimeDialog::ColLength), "31");
    EXPECT_EQ(text(dialog, 3, TimeDialog::ColPeriod), "4");
    EXPECT_EQ(text(dialog, 3, TimeDialog::ColStart), "03/04/2000");
    EXPECT_EQ(dialog.table->currentRow(), 1);

    dis->periods = {period(1)};
    TestTimeDialog single(nullptr, QString(), model, model.grid(), model.sessionLink());
    ModalWatcher watcher;
    single.deleteClicked();
    EXPECT_EQ(watcher.texts(), QStringList{"At least one stress period is required.\n\n"});
    EXPECT_EQ(single.table->rowCount(), 1);
}

// A header click asks for one value and puts it in the column, checked here on single rows. DT0
// takes 0 but TTSMAX does not, although a 0 typed into a TTSMAX cell is accepted.
TEST_F(TimeDialogTest, BulkEditsFollowTheirBounds)
{
    dis->periods = {period(1, 1, 0.5), period(2, 1, 0.5)};
    TestTimeDialog dialog(nullptr, QString(), model, model.grid(), model.sessionLink());
    dialog.bulkValue = 0;
    dialog.HorizontalHeaderClicked(TimeDialog::ColTtsmax);
    dialog.HorizontalHeaderClicked(TimeDialog::ColDt0);
    EXPECT_EQ(text(dialog, 1, TimeDialog::ColDt0), "0") << "DT0 may be 0";
    dialog.bulkValue = 7;
    dialog.HorizontalHeaderClicked(TimeDialog::ColTtsmax);
    EXPECT_EQ(text(dialog, 1, TimeDialog::ColTtsmax), "7");
    dialog.bulkValue = 0;
    dialog.HorizontalHeaderClicked(TimeDialog::ColTtsmax);
    EXPECT_EQ(text(dialog, 1, TimeDialog::ColTtsmax), "7") << "TTSMAX 0 is not applied";
    dialog.bulkOk = false;
    dialog.bulkValue = 9;
    dialog.HorizontalHeaderClicked(TimeDialog::ColLength);
    EXPECT_EQ(text(dialog, 0, TimeDialog::ColLength), "1") << "cancel changes nothing";
}

// Ten periods less six leave four, so the current period 7, counted from 0, has to drop to 3, the
// last one left.
TEST_F(TimeDialogTest, OkRebuildsThePeriodsAndKeepsTheCurrentPeriodInRange)
{
    QList<StressPeriod> ten;
    for (int i = 0; i < 10; ++i)
        ten << period(1);
    dis->periods = ten;
    dis->NPER = 10;
    model.grid().currentStressPeriod = 7;
    TestTimeDialog dialog(nullptr, QString(), model, model.grid(), model.sessionLink());
    for (int i = 0; i < 6; ++i) {
        dialog.table->setCurrentCell(0, 0);
        dialog.deleteClicked();
    }
    // The number stays 2.5 as the unit becomes hours, so the second period starts at 02:30 on the
    // first day.
    dialog.table->item(0, TimeDialog::ColLength)->setText("2.5");
    dialog.cbTimeUnit->setCurrentIndex(2);
    dialog.timeUnitClicked();
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dis->NPER, 4);
    ASSERT_EQ(dis->periods.size(), 4);
    EXPECT_DOUBLE_EQ(dis->periods[0].Length, 2.5);
    EXPECT_EQ(model.timeUnit, 2);
    EXPECT_EQ(model.grid().currentStressPeriod, 3);
    EXPECT_EQ(dis->periods[1].startDt, QDateTime(QDate(2000, 1, 1), QTime(2, 30)));
}
