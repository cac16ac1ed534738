// The transport output control: generating output times, the NPRS and NPRMAS editors, and what
// OK stores.
#include "gui/transport/TransportDialogProject.h"
#include "support/ModalWatcher.h"
#include "core/model/StressPeriod.h"
#include "core/transport/Mt3dBTNPackage.h"
#include "gui/transport/Mt3dOCDialog.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

using testsupport::ModalWatcher;

namespace {

// Exercises the output control dialog from its three time fields to the table of output times, and
// from there through OK into `transport->TIMPRS` and the project file. Apply and Set Default
// change only the table; the model's list changes when OK passes its check. The tests read the
// table as text, so the number format counts as well. ModalWatcher collects the warnings, and it
// must exist before the click or the cell edit that raises them.
class Mt3dOCDialogTest : public TransportDialogProject
{
protected:
    QStringList shownTimes(const Mt3dOCDialog& dialog) const
    {
        QStringList times;
        for (int row = 0; row < dialog.MT3DOutputTimeTable->rowCount(); ++row)
            times << dialog.MT3DOutputTimeTable->item(row, 0)->text();
        return times;
    }
};

TEST_F(Mt3dOCDialogTest, ApplyGeneratesTimesOrRefusesTooManyAndNonAdvancingIntervals)
{
    const QString tooMany =
        "Cannot proceed. The settings will result in the number \nof output times greater than 10,000.";
    // A null `last` leaves the final time unchecked, and an empty `message` means that no box may
    // appear.
    struct Case {
        const char* start;
        const char* end;
        const char* interval;
        int rows;  // -1: refused, the table as it was
        const char* last;
        QString message;
    };
    // The limit applies to the span divided by the interval. 100 / 0.0099 is about 10101 and is
    // refused, while 10000 / 1 is exactly 10000 and passes, though both ends together make 10001
    // rows. An end before the start empties the table without a message. At 1e300 adding 1 changes
    // nothing in a double, so stepping towards the end would make no progress; one row is
    // expected.
    const Case cases[] = {
        {"0", "100", "10", 11, "100", {}},
        {"0", "10000", "1", 10001, "10000", {}},
        {"0", "100", "0.0099", -1, nullptr, tooMany},
        {"0", "100", "0.01", 10000, nullptr, {}},
        {"50", "10", "5", 0, nullptr, {}},
        {"5", "5", "0", -1, nullptr, "The Time Interval must be > 0."},
        {"0", "100", "-1", -1, nullptr, "The Time Interval must be > 0."},
        {"1e300", "1e300", "1", 1, "1E+300", {}},
    };
    for (const Case& c : cases) {
        Mt3dOCDialog dialog(nullptr, model->GetMt3dData(), &model->grid(), &model->sessionLink(), QString());
        // A refused Apply must leave the table alone, so the count at opening is what those cases
        // are compared with.
        const int before = dialog.MT3DOutputTimeTable->rowCount();
        typeInto(dialog.leStartTime, c.start);
        typeInto(dialog.leEndTime, c.end);
        typeInto(dialog.leTimeInterval, c.interval);
        ModalWatcher watcher;
        QTest::mouseClick(dialog.pbApply, Qt::LeftButton);
        const std::string label = std::string(c.start) + " " + c.end + " " + c.interval;
        EXPECT_EQ(watcher.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << label;
        EXPECT_EQ(dialog.MT3DOutputTimeTable->rowCount(), c.rows < 0 ? before : c.rows) << label;
        // Also keeps last() from being called on the empty list of the 50 to 10 case.
        if (c.last) {
            EXPECT_EQ(shownTimes(dialog).last(), c.last) << label;
        }
    }
}

TEST_F(Mt3dOCDialogTest, SetDefaultDividesTheSimulationIntoTenths)
{
    model->grid().discretization->periods[0].Length = 300;
    StressPeriod second;
    second.Length = 65;
    // With two periods the end time has to be their sum, 300 + 65 = 365, and the interval a tenth
    // of it, 36.5.
    model->grid().discretization->periods.append(second);
    const QList<double> storedTimes = transport->TIMPRS;
    Mt3dOCDialog dialog(nullptr, model->GetMt3dData(), &model->grid(), &model->sessionLink(), QString());
    QTest::mouseClick(dialog.pbDefault, Qt::LeftButton);
    EXPECT_EQ(dialog.leStartTime->text(), "0");
    EXPECT_EQ(dialog.leEndTime->text(), "365");
    EXPECT_EQ(dialog.leTimeInterval->text(), "36.5");
    const QStringList times = shownTimes(dialog);
    ASSERT_GE(times.size(), 10);
    EXPECT_EQ(times.mid(0, 3), (QStringList{"0", "36.5", "73"}));
    // Ten times run from 0 to 328.5; if there are more, the list has to finish on the simulation's
    // end.
    EXPECT_TRUE(times.size() == 10 || times.last() == "365") << times.join(" ").toStdString();
    EXPECT_EQ(transport->TIMPRS, storedTimes) << "only OK stores";
}

TEST_F(Mt3dOCDialogTest, NprsDecidesTheOutputTimesPageAndNprmasStepsByATenthOfItsMaximum)
{
    transport->NPRS = 5;
    transport->NPRMAS = 1;
    Mt3dOCDialog dialog(nullptr, model->GetMt3dData(), &model->grid(), &model->sessionLink(), QString());
    auto* nprs = qobject_cast<QSpinBox*>(dialog.MT3DOCTable->cellWidget(Mt3dOCDialog::NPRS, 1));
    auto* nprmas = qobject_cast<QSpinBox*>(dialog.MT3DOCTable->cellWidget(Mt3dOCDialog::NPRMAS, 1));
    ASSERT_TRUE(nprs && nprmas);
    EXPECT_TRUE(dialog.tabWidget->isTabEnabled(1));
    nprs->setValue(0);
    EXPECT_FALSE(dialog.tabWidget->isTabEnabled(1));
    nprs->setValue(1);
    EXPECT_TRUE(dialog.tabWidget->isTabEnabled(1));
    // The step is a tenth of 999999999 in whole numbers, 99999999, so 1 goes to 100000000.
    nprmas->stepUp();
    EXPECT_EQ(nprmas->value(), 100000000);
    nprmas->setValue(999999999);
    // A step at the maximum stays there and does not wrap round.
    nprmas->stepUp();
    EXPECT_EQ(nprmas->value(), 999999999);
}

TEST_F(Mt3dOCDialogTest, OkRefusesAnInvalidTimeThenStoresTheTimesAsShown)
{
    transport->TIMPRS = {0, 10, 20};
    transport->NPRS = 1;
    transport->btn->setStatus(ZModflowPackage::FileBuilt);
    ASSERT_TRUE(transport->writeXML());
    Mt3dOCDialog dialog(nullptr, model->GetMt3dData(), &model->grid(), &model->sessionLink(), QString());
    // typeInCell looks for a visible editor, so the dialog must be shown and the page with the
    // times must be the current one.
    dialog.show();
    dialog.tabWidget->setCurrentIndex(1);
    {
        ModalWatcher watcher;
        typeInCell(dialog.MT3DOutputTimeTable, 1, 0, "-3");
        EXPECT_EQ(watcher.texts(), QStringList{"Output Time must be >= 0.\n\n"});
        EXPECT_EQ(dialog.MT3DOutputTimeTable->item(1, 0)->text(), "-3") << "the text stays";
    }
    // Leaves the times page so that the check on the current tab proves OK brought it back.
    dialog.tabWidget->setCurrentIndex(0);
    {
        ModalWatcher watcher;
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), QStringList{"Output Time must be >= 0.\n\n"});
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(dialog.tabWidget->currentIndex(), 1);
        EXPECT_EQ(dialog.MT3DOutputTimeTable->currentRow(), 1);
        EXPECT_EQ(transport->btn->status(), ZModflowPackage::FileBuilt) << "nothing stored";
    }
    // OK has already turned to the times page, which this edit depends on. The 15 replaces the
    // refused -3 in the same row.
    typeInCell(dialog.MT3DOutputTimeTable, 1, 0, "15");
    dialog.MT3DOCTable->item(Mt3dOCDialog::SAVUCN, 1)->setCheckState(Qt::Unchecked);
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(transport->TIMPRS, (QList<double>{0, 15, 20}));
    EXPECT_FALSE(transport->SAVUCN);
    EXPECT_EQ(transport->btn->status(), ZModflowPackage::DataChanged);
    // Emptied so that the list compared below can only come from the project file.
    transport->TIMPRS.clear();
    ASSERT_TRUE(transport->readXML());
    EXPECT_EQ(transport->TIMPRS, (QList<double>{0, 15, 20})) << "stored with the project";
}

}  // namespace
