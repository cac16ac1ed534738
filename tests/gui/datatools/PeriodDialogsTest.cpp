/*
 * Drives the copy, interpolation and two-number dialogs by clicking their buttons, then reads the
 * recharge arrays back from the project's store. Each period test stores data in some of four
 * periods, opens a dialog on the edited package and compares the recorded messages, the dialog
 * result and the stored fluxes. An answer has to be queued in the recorder before OK is clicked,
 * because the question is asked during that click. storePeriod() and flux() count periods from 0,
 * while choose(), the dialogs and their messages count from 1.
 */
#include "gui/app/GAppData.h"
#include "gui/datatools/DataToolProject.h"

#include "core/storage/ZDatabase.h"
#include "gui/dialogs/CopyPeriodDataDialog.h"
#include "gui/dialogs/GenericTwoValuesDialog.h"
#include "gui/dialogs/InterpolateDataDialog.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelTime.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

using namespace datatools;

// The recharge of a 3 x 2 grid with stored fluxes in some periods.
class PeriodDialogsTest : public DataToolProject
{
protected:
    PeriodDialogsTest() { setPeriods(dis(), {1, 1, 1, 1}); }

    // Writes all three arrays and then sets the period's status; the interpolation test relies on
    // there being three for its count of steps. The grid has 3 x 2 = 6 cells, hence six equal
    // values per array.
    void storePeriod(int period, double flux)
    {
        store("MDT_RCH_RECH", -1, period, filledWith(6, flux));
        store("MDT_RCH_IRCH", -1, period, filledWith(6, 1));
        store("MDT_RCH_PN", -1, period, filledWith(6, 0));
        recharge->SetPeriodStatus(period, 1, 1);
    }
    QList<double> flux(int period) const { return stored("MDT_RCH_RECH", -1, period); }
    // Takes the number as the box shows it, so stored period 2 is chosen with 3. A number that is
    // not listed gives index -1, which clears the selection.
    void choose(QComboBox* box, int period) { box->setCurrentIndex(box->findText(QString::number(period))); }
};

TEST_F(PeriodDialogsTest, CopyAsksBeforeItOverwritesAPeriodThatHoldsData)
{
    editRecharge();
    storePeriod(0, 1.5);
    storePeriod(2, 7.0);
    CopyPeriodDataDialog dialog(nullptr, packagesOf(&model)->editedPackage(), *gridOf(&model), GAppData::settingsFile());
    // Only the two periods that hold data are offered as a source, but all four as a target.
    EXPECT_EQ(dialog.cbFromPeriod->count(), 2);
    EXPECT_EQ(dialog.cbToPeriod->count(), 4);

    // The source still stands at period 1, so this makes both ends equal.
    choose(dialog.cbToPeriod, 1);
    dialog.pbOK->click();
    EXPECT_EQ(recorder.messages, QStringList({"The values for From Period and To Period should not be the same."}));

    choose(dialog.cbToPeriod, 3);
    recorder.answers = {UserInteraction::No};
    dialog.pbOK->click();
    EXPECT_EQ(recorder.questions, QStringList({"Overwrite the existing data of the period 3?"}));
    EXPECT_EQ(flux(2), filledWith(6, 7.0));
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    recorder.answers = {UserInteraction::Yes};
    dialog.pbOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(flux(2), filledWith(6, 1.5));
}

TEST_F(PeriodDialogsTest, ACopyFailingPartWayLeavesTheTargetAsItWasAndSaysSo)
{
    editRecharge();
    storePeriod(0, 1.5);
    // This has to come before the trigger, which would otherwise refuse the layer indicators
    // stored here as well.
    storePeriod(2, 7.0);
    // The store refuses the copy of the layer indicators into period 3, after the fluxes went.
    ASSERT_TRUE(ZDatabase(project.path).execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON ModelData WHEN NEW.Name = 'MDT_RCH_IRCH' AND NEW.Period = 2 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    CopyPeriodDataDialog dialog(nullptr, packagesOf(&model)->editedPackage(), *gridOf(&model), GAppData::settingsFile());
    choose(dialog.cbToPeriod, 3);
    recorder.answers = {UserInteraction::Yes};
    dialog.pbOK->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(recorder.messages.contains("The data of period 1 could not be copied to period 3; period 3 keeps its data."))
        << recorder.messages.join(" | ").toStdString();
    // The copied fluxes would read 1.5, so 7.0 shows that the part already written was undone.
    EXPECT_EQ(flux(2), filledWith(6, 7.0));
    EXPECT_EQ(stored("MDT_RCH_IRCH", -1, 2), filledWith(6, 1));
    EXPECT_TRUE(recharge->HasPeriodData(2));
}

TEST_F(PeriodDialogsTest, InterpolationNeedsAPeriodBetweenAndStepsOncePerStoredArray)
{
    editRecharge();
    storePeriod(0, 1.0);
    storePeriod(1, 9.0);
    storePeriod(3, 4.0);
    InterpolateDataDialog dialog(nullptr, packagesOf(&model)->editedPackage(), *gridOf(&model), GAppData::settingsFile());
    EXPECT_EQ(dialog.cbFromPeriod->count(), 3);
    choose(dialog.cbFromPeriod, 1);
    choose(dialog.cbToPeriod, 2);
    dialog.pbOK->click();
    EXPECT_EQ(recorder.messages, QStringList({"(To Stress Period) - (From Stress Period) must be greater than 1."}));

    QList<int> steps;
    QObject::connect(dialog.progressBar, &QProgressBar::valueChanged, [&](int value) { steps << value; });
    choose(dialog.cbToPeriod, 4);
    dialog.pbOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Two periods between, three arrays, one layer.
    EXPECT_EQ(dialog.progressBar->maximum(), recharge->GetDataRecordCount(2, 1));
    EXPECT_EQ(dialog.progressBar->maximum(), 6);
    EXPECT_EQ(steps, QList<int>({0, 1, 2, 3, 4, 5, 6}));
    // Equal period lengths put the two targets one and two thirds of the way from 1.0 to 4.0. The
    // 9.0 stored earlier in the second period is replaced and plays no part.
    EXPECT_EQ(flux(1), filledWith(6, 2.0));
    EXPECT_EQ(flux(2), filledWith(6, 3.0));
}

TEST_F(PeriodDialogsTest, EndTimesAreNotRoundedToWholeUnits)
{
    editRecharge();
    setPeriods(dis(), {1, 1, 1, 1});
    // The first three periods end at 10.2, 10.5 and 10.8, so the second lies halfway and gets 1.0
    // + 0.3 / 0.6 * 2.0 = 2.0. Ends rounded to whole units would move it off the middle or leave
    // no span at all.
    dis().periods[0].Length = 10.2;
    dis().periods[1].Length = 0.3;
    dis().periods[2].Length = 0.3;
    ModelTime::updatePeriodTimes(dis().periods, QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC), 4);
    storePeriod(0, 1.0);
    storePeriod(2, 3.0);
    InterpolateDataDialog dialog(nullptr, packagesOf(&model)->editedPackage(), *gridOf(&model), GAppData::settingsFile());
    choose(dialog.cbToPeriod, 3);
    dialog.pbOK->click();
    EXPECT_EQ(recorder.messages, QStringList());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(flux(1).size(), 6);
    EXPECT_NEAR(flux(1).at(0), 2.0, 1e-9);
}

TEST(GenericTwoValuesDialogTest, FieldsTakeNumbersOnlyAndHandOverWhatWasTyped)
{
    GenericTwoValuesDialog dialog(nullptr, "Two numbers", GAppData::settingsFile());
    // Key clicks reach the field one by one and pass its input check: a, b and x are dropped,
    // while e stays as part of the exponent.
    QTest::keyClicks(dialog.le0, "ab1.5e3x");
    EXPECT_EQ(dialog.le0->text(), "1.5e3");
    // An empty field does not hold up OK and stays empty instead of turning into 0.
    dialog.le1->setText(QString());
    dialog.pbOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.le1->text(), QString());
}

}  // namespace
