// What a coupled GSFLOW run asks of MODFLOW's stress periods, found before the run: each time
// step of a period the run reads is one PRMS day (the engine's "Time steps must be equal: PRMS
// dtsec = 86400.0000 MODFLOW delt = 172800.0000"), and only the first period is steady.
#include "core/gsflow/GsflowTestModel.h"
#include "core/gsflow/PrmsFileReader.h"
#include "core/model/ModelTime.h"
#include "core/model/ZModflowDiscretization.h"

#include <gtest/gtest.h>

namespace gsflow_time_steps {

struct Period {
    bool steady;
    double length;
    int steps;
    double multiplier;
};

struct TimeStepCase {
    const char* what;
    int timeUnit;  // 2 hour, 3 day, 4 year
    QList<Period> periods;
    int runDays;   // the GSFLOW run's length; 0: the whole simulation
    QStringList problems;  // words each problem holds, one entry per problem
};

// Defined ahead of kCases because that table calls unequal() while it is initialized, and such
// objects of one source file are initialized in the order of their definitions.
const QString kFix = "Give each stress period of the run time steps of one day: NSTP equal to PERLEN in days and TSMULT 1 "
                     "(Discretization > Time...).";

// The periods argument is the list as the message shows it ("2, 3"); step gives the length in the
// model's unit and in seconds. The tests compare whole texts, so the wording must match to the
// letter.
QString unequal(const QString& periods, const QString& step)
{
    return "A coupled GSFLOW run takes each MODFLOW time step as one PRMS day of 86400 seconds: the MODFLOW time step "
           "of stress period " + periods + " is " + step + ", and the engine stops on it. " + kFix;
}

class GsflowTimeSteps : public GsflowTestModel
{
protected:
    // Makes a fresh model of two HRUs with the case's periods. The grids and modules set here
    // leave setUpProblems() nothing to report but the coupling problems and the time steps, which
    // the first test relies on.
    void shape(const TimeStepCase& c)
    {
        makeModel(2, 1);
        storeHruGrid({1, 2});
        storeSurface({10, 9});
        settings().PotetModule = 2;
        settings().TempModule = 5;
        ZModflowDiscretization& dis = *model->grid().discretization;
        dis.periods.clear();
        for (const Period& p : c.periods) {
            StressPeriod period;
            period.isSteady = p.steady;
            period.Length = p.length;
            period.nTimeSteps = p.steps;
            period.TimeStepMultiplier = p.multiplier;
            dis.periods << period;
        }
        // NPER is kept equal to the list's length, and the times are derived last, from the
        // periods, start and unit together.
        dis.NPER = dis.periods.size();
        model->timeUnit = c.timeUnit;
        ModelTime::updatePeriodTimes(dis.periods, model->m_startDateTime, model->timeUnit);
        // The whole simulation: the period follows the model's; else the person's.
        if (c.runDays > 0) {
            settings().periodSet = true;
            settings().start_time = dis.GetStartDateTime();
            settings().end_time = settings().start_time.addDays(c.runDays);
        } else {
            gsflow().followModelPeriod();
        }
    }
};

// With multiplier m and n steps the first step is length x (m - 1) / (m^n - 1): 3 days in 2 steps
// at 2 give 1 and 2 days, reported as growing; in 3 steps at 1.5 they start at 1.5 / 2.375 =
// 0.6315789 days, reported as unequal. With periods of 5, 10 and 4 days a run of 16 days enters
// the third period, while one of 15 ends with the second, so the third is not reported. The step
// in years is refused although it is only 0.00229 seconds off a day.
const TimeStepCase kCases[] = {
    {"daily steps", 3, {{false, 10, 10, 1}}, 0, {}},
    {"the issue's two-day step", 3, {{false, 20, 10, 1}}, 0, {unequal("1", "2 days (172800 seconds)")}},
    {"daily steps in hours", 2, {{false, 48, 2, 1}}, 0, {}},
    {"a steady first day before daily steps", 3, {{true, 1, 1, 1}, {false, 5, 5, 1}}, 0, {}},
    {"a steady first period of ten days", 3, {{true, 10, 1, 1}, {false, 5, 5, 1}}, 0,
     {unequal("1", "10 days (864000 seconds)")}},
    {"steps growing from one day", 3, {{false, 3, 2, 2}}, 0,
     {"A coupled GSFLOW run takes each MODFLOW time step as one PRMS day of 86400 seconds: the time steps of stress "
      "period 1 grow by the multiplier TSMULT 2 from one day. " + kFix}},
    {"a multiplier whose first step is not a day", 3, {{false, 3, 3, 1.5}}, 0,
     {unequal("1", "0.6315789 days (54568.41888 seconds)")}},
    {"a steady period after the first", 3, {{false, 1, 1, 1}, {true, 1, 1, 1}, {true, 1, 1, 1}}, 0,
     {"GSFLOW runs only the first stress period as steady state; stress period 2, 3 are steady-state "
      "(Discretization > Time...)."}},
    {"two-day steps after the run's end", 3, {{false, 5, 5, 1}, {false, 10, 5, 1}}, 5, {}},
    {"two-day steps within the run", 3, {{false, 5, 5, 1}, {false, 10, 5, 1}, {false, 4, 2, 1}}, 16,
     {unequal("2, 3", "2 days (172800 seconds)")}},
    {"two-day steps after the run's last day", 3, {{false, 5, 5, 1}, {false, 10, 5, 1}, {false, 4, 2, 1}}, 15,
     {unequal("2", "2 days (172800 seconds)")}},
    {"a day in years", 4, {{false, 1, 365, 1}}, 0, {unequal("1", "0.002739726 years (86400.00229 seconds)")}},
};

TEST_F(GsflowTimeSteps, TheStepsACoupledRunCannotTakeAreRefusedNamingBothSteps)
{
    for (const TimeStepCase& c : kCases) {
        SCOPED_TRACE(c.what);
        shape(c);
        EXPECT_EQ(gsflow().timeStepProblems().join('\n').toStdString(), c.problems.join('\n').toStdString());
        // Beside what the small model lacks for a coupled run (cascades, UZF and SFR2).
        QStringList problems = gsflow().setUpProblems();
        // removeOne() takes out one entry per coupling problem, so a step problem reported twice
        // would still show in the comparison.
        for (const QString& coupling : gsflow().cascadeProblems() + gsflow().coupledPackageProblems())
            problems.removeOne(coupling);
        EXPECT_EQ(problems, c.problems);
        // Frees this case's model before shape() makes the next; makeModel() would otherwise
        // construct the new one while the old still exists.
        model.reset();
    }
}

// The refusal is the build's: it writes the problem into the build log and fails.
TEST_F(GsflowTimeSteps, TheBuildOfATwoDayStepFailsAndItsLogSaysWhy)
{
    // Picked by position: entry 1 of kCases has to stay the two-day case, with a problem in its
    // list.
    shape(kCases[1]);
    EXPECT_FALSE(gsflow().BuildInputFiles());
    EXPECT_TRUE(fileLines(modelFolder() + "gsflow_build_log.txt").contains(kCases[1].problems.first()));
}

// GSFLOW runs the steady first period before its first day: the PRMS period follows the model's
// transient periods while the person set none (and after the model's times change, saying so in
// the build log); a period the person set is checked against them.
TEST_F(GsflowTimeSteps, ThePrmsPeriodFollowsOrIsCheckedAgainstModflowsTransientPeriods)
{
    shape({"a steady day before a month", 3, {{true, 1, 1, 1}, {false, 31, 31, 1}}, 0, {}});
    // The start changes after shape() derived the period times, so they are derived again below.
    model->m_startDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    ZModflowDiscretization& dis = *model->grid().discretization;
    ModelTime::updatePeriodTimes(dis.periods, model->m_startDateTime, model->timeUnit);
    const QDateTime start = model->m_startDateTime;
    // Reads the control file anew at each call and joins year, month and day without padding, as
    // in 2000-1-31; a missing block gives an empty string, which fails the comparison.
    const auto endTime = [this] {
        const PrmsFile control = PrmsFileReader::readControlFile(engineFileLines(modelFolder() + "gsflow.control"));
        return control.block("end_time") ? control.block("end_time")->values.mid(0, 3).join('-') : QString();
    };
    // Following here first leaves the build no change to make, which is why its log must not hold
    // the note.
    gsflow().followModelPeriod();
    EXPECT_TRUE(gsflow().periodProblems().isEmpty()) << gsflow().periodProblems().join('\n').toStdString();
    gsflow().BuildInputFiles();
    // The settings' end is the midnight after the last day (1 January + 31 days = 1 February),
    // while the control file names the last day itself.
    EXPECT_EQ(endTime(), "2000-1-31") << "31 days, not the discretization's 32";
    EXPECT_TRUE(fileLines(modelFolder() + "gsflow_build_log.txt").filter("follows the model's stress periods").isEmpty())
        << "said only when the model's times changed";

    // The model's start moves: the period follows, and the log says so.
    model->m_startDateTime = QDateTime(QDate(2027, 3, 1), QTime(0, 0), Qt::UTC);
    ModelTime::updatePeriodTimes(dis.periods, model->m_startDateTime, model->timeUnit);
    // No followModelPeriod() call this time: the build follows the model by itself and logs the
    // new and the former period.
    gsflow().BuildInputFiles();
    EXPECT_EQ(endTime(), "2027-3-31");
    EXPECT_TRUE(fileLines(modelFolder() + "gsflow_build_log.txt")
                    .contains("The PRMS period (start_time, end_time) follows the model's stress periods, whose times "
                              "changed: it is now 2027-03-01 to 2027-03-31 (31 days), where it was 2000-01-01 to "
                              "2000-01-31 (31 days)."));
    EXPECT_EQ(gsflow().followedPeriodNote().left(30), "The PRMS period (start_time, e");

    const QDateTime zero = model->m_startDateTime;
    // 40 days from 1 March last through 9 April and the 31 transient days through 31 March, hence
    // 9 days too many.
    const QString after = "The PRMS period runs 2027-03-01 to 2027-04-09 (40 days), but the model's transient stress "
                          "periods end with 2027-03-31: MODFLOW would run 9 days past its last stress period. End the "
                          "period by 2027-03-31 in GSFLOW > Settings..., leave start_time and end_time at the model's "
                          "period, or lengthen the stress periods (Discretization > Time...).";
    const QString before = "The PRMS period starts on 2027-02-27, before MODFLOW's time zero, the model's start on "
                           "2027-03-01: GSFLOW stops on it (\"modflow_time_zero > start_time\"). Start it on 2027-03-01 "
                           "or later in GSFLOW > Settings..., or leave start_time and end_time at the model's period.";
    // firstDay counts from the model's start and may be negative: -2 gives 27 February. A run that
    // starts 5 days in and lasts 20 ends after day 25, within the 31.
    const struct {
        const char* what;
        int firstDay, days;
        QStringList problems;
    } cases[] = {
        {"ends with MODFLOW", 0, 31, {}},
        {"ends before MODFLOW", 0, 20, {}},
        {"starts later", 5, 20, {}},
        {"ends 9 days after MODFLOW", 0, 40, {after}},
        {"starts before MODFLOW's time zero", -2, 10, {before}},
    };
    settings().periodSet = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        settings().start_time = zero.addDays(c.firstDay);
        settings().end_time = settings().start_time.addDays(c.days);
        EXPECT_EQ(gsflow().periodProblems(), c.problems);
    }
    // The loop leaves the settings at its last case, so the log holds that case's text; a case
    // added after it would change what is built here.
    EXPECT_FALSE(gsflow().BuildInputFiles()) << "refused before the run";
    EXPECT_TRUE(fileLines(modelFolder() + "gsflow_build_log.txt").contains(before));

    // Only the steady day is left, and with periodSet off there is no transient period to follow.
    dis.periods.removeLast();
    settings().periodSet = false;
    EXPECT_EQ(gsflow().periodProblems(),
              QStringList{"A coupled GSFLOW run takes its days from the model's transient stress periods, but the model "
                          "has none: GSFLOW runs a steady-state first period before its first day. Add a transient "
                          "stress period (Discretization > Time...)."});
}

}  // namespace gsflow_time_steps
