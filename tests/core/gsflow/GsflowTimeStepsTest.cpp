// What a coupled GSFLOW run asks of MODFLOW's stress periods, found before the run: each time
// step of a period the run reads is one PRMS day (the engine's "Time steps must be equal: PRMS
// dtsec = 86400.0000 MODFLOW delt = 172800.0000"), and only the first period is steady.
#include "core/gsflow/GsflowTestModel.h"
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

const QString kFix = "Give each stress period of the run time steps of one day: NSTP equal to PERLEN in days and TSMULT 1 "
                     "(Discretization > Time...).";

QString unequal(const QString& periods, const QString& step)
{
    return "A coupled GSFLOW run takes each MODFLOW time step as one PRMS day of 86400 seconds: the MODFLOW time step "
           "of stress period " + periods + " is " + step + ", and the engine stops on it. " + kFix;
}

class GsflowTimeSteps : public GsflowTestModel
{
protected:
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
        dis.NPER = dis.periods.size();
        model->timeUnit = c.timeUnit;
        ModelTime::updatePeriodTimes(dis.periods, model->m_startDateTime, model->timeUnit);
        settings().start_time = dis.GetStartDateTime();
        settings().end_time = c.runDays > 0 ? settings().start_time.addDays(c.runDays) : dis.GetEndDateTime();
    }
};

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
        for (const QString& coupling : gsflow().cascadeProblems() + gsflow().coupledPackageProblems())
            problems.removeOne(coupling);
        EXPECT_EQ(problems, c.problems);
        model.reset();
    }
}

// The refusal is the build's: it writes the problem into the build log and fails.
TEST_F(GsflowTimeSteps, TheBuildOfATwoDayStepFailsAndItsLogSaysWhy)
{
    shape(kCases[1]);
    EXPECT_FALSE(gsflow().BuildInputFiles());
    EXPECT_TRUE(fileLines(modelFolder() + "gsflow_build_log.txt").contains(kCases[1].problems.first()));
}

}  // namespace gsflow_time_steps
