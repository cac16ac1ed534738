// What a coupled GSFLOW run asks of MODFLOW's time discretization: the engine takes each MODFLOW
// time step as one PRMS day and stops when a stress period it reads does not start with a step of
// one day ("Time steps must be equal: PRMS dtsec = ... MODFLOW delt = ..."), and it runs only the
// first period as steady state.
#include "core/gsflow/GsflowData.h"

#include "core/gsflow/GsflowSettings.h"
#include "core/model/ZFDModel.h"
#include "core/model/ZModflowDiscretization.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// PRMS's time step: one day.
constexpr double kPrmsStepSeconds = 86400.0;
// The engine's tolerance on the two steps (its NEARZERO).
constexpr double kStepTolerance = 1e-6;


// The unit codes run from 0 for seconds to 4 for years, in the order of the array. Another code
// gives the neutral "time units" and never reads past the array.
QString unitWords(int timeUnit)
{
    static const char* const words[] = {"seconds", "minutes", "hours", "days", "years"};
    return timeUnit >= 0 && timeUnit <= 4 ? QLatin1String(words[timeUnit]) : QStringLiteral("time units");
}

// The first time step of a period as the engine computes it, in its single precision (DELT).
float firstStep(const StressPeriod& period)
{
    const float length = float(period.Length);
    // A period with no steps counts as one step, which keeps both formulas below from dividing by
    // zero.
    const int steps = std::max(1, int(period.nTimeSteps));
    const float multiplier = float(period.TimeStepMultiplier);
    // Equal steps need their own branch, because the formula for growing steps would give 0/0 at a
    // multiplier of 1.
    if (multiplier == 1.0f)
        return length / float(steps);
    // First term of a geometric series that adds up to the period length. A length of 7 with 3
    // steps and multiplier 2 gives 7 * (1 - 2) / (1 - 8) = 1, the steps being 1, 2 and 4.
    return length * (1.0f - multiplier) / (1.0f - std::pow(multiplier, float(steps)));
}

// Looks the text up in the context "GsflowData", which keeps the messages of the free functions
// here together with those of the class.
QString stepProblemText(const char* text)
{
    return QCoreApplication::translate("GsflowData", text);
}

// Turns indices from 0 into the stress period numbers a person sees, from 1. At most ten are
// listed: twelve periods give ten numbers and " and 2 more".
QString periodList(const QList<int>& periods)
{
    QStringList numbers;
    for (int i = 0; i < periods.size() && i < 10; ++i)
        numbers << QString::number(periods.at(i) + 1);
    QString list = numbers.join(QStringLiteral(", "));
    if (periods.size() > 10)
        list += stepProblemText(" and %1 more").arg(periods.size() - 10);
    return list;
}

}  // namespace

// Collects up to three messages: later steady periods, a first step other than one day, and steps
// that grow from one day. An empty list means nothing was found, or that there is no
// discretization or model to look at.
QStringList GsflowData::timeStepProblems() const
{
    QStringList problems;
    if (!discretization || !model)
        return problems;
    const QList<StressPeriod>& periods = discretization->periods;
    QList<int> laterSteady;
    // Starts at 1 because the first period may be steady.
    for (int k = 1; k < periods.size(); ++k)
        if (periods.at(k).isSteady)
            laterSteady << k;
    if (!laterSteady.isEmpty())
        problems << stepProblemText("GSFLOW runs only the first stress period as steady state; stress period %1 %2 "
                               "steady-state (Discretization > Time...).")
                        .arg(periodList(laterSteady), laterSteady.size() == 1 ? stepProblemText("is") : stepProblemText("are"));

    const int timeUnit = modelObject()->timeUnit;
    const double unitSeconds = GsflowSettings::secondsPerTimeUnit(timeUnit);
    const double unitDays = unitSeconds / kPrmsStepSeconds;
    // Without a usable length of the time unit no step can be compared with a day, so just the
    // steady-state finding is returned.
    if (unitSeconds <= 0.0)
        return problems;
    // The run's days, counted from MODFLOW's time zero; a transient period is read when it holds
    // one of them, the first period always.
    const QDateTime zero = discretization->GetStartDateTime();
    // The difference in milliseconds becomes days: a run that starts ten days after time zero
    // gives 10.0.
    const double firstDay = zero.msecsTo(settings->runPeriod().start) / (1000.0 * kPrmsStepSeconds);
    const double lastDay = zero.msecsTo(lastSimulatedDay()) / (1000.0 * kPrmsStepSeconds);
    QList<int> unequal;
    QList<int> growing;
    double start = 0.0;
    for (int k = 0; k < periods.size(); ++k) {
        const StressPeriod& period = periods.at(k);
        // A steady period takes no time on the run's calendar, so the next period begins where it
        // began.
        const double end = period.isSteady ? start : start + period.Length * unitDays;
        // With a steady first period, then 31 and 28 days, and a run from day 31, the second
        // period ends at 31, which is not after firstDay, and is skipped. The third covers 31 to
        // 59 and is read.
        const bool read = k == 0 || (start <= lastDay && end > firstDay);
        // Must move on before the skip below, or each period after an unread one would be placed
        // too early.
        start = end;
        if (!read)
            continue;
        // Compared in seconds, so the tolerance means the same in every time unit. The first step
        // of a steady period is tested too; the test for growing steps leaves steady periods out.
        // A period goes into one list at most.
        if (std::abs(kPrmsStepSeconds - double(firstStep(period)) * unitSeconds) > kStepTolerance)
            unequal << k;
        else if (!period.isSteady && period.nTimeSteps > 1 && period.TimeStepMultiplier != 1.0)
            growing << k;
    }
    // Shows the step in the model's unit and in seconds: half a day reads "0.5 days (43200
    // seconds)".
    const auto stepText = [&](double step) {
        return stepProblemText("%1 %2 (%3 seconds)")
            .arg(QString::number(step, 'g', 7), unitWords(timeUnit), QString::number(step * unitSeconds, 'g', 10));
    };
    const QString fix = stepProblemText("Give each stress period of the run time steps of one day: NSTP equal to PERLEN "
                                   "in days and TSMULT 1 (Discretization > Time...).");
    // The message lists the periods found but gives the step length of the first of them.
    if (!unequal.isEmpty())
        problems << stepProblemText("A coupled GSFLOW run takes each MODFLOW time step as one PRMS day of %1 seconds: the "
                               "MODFLOW time step of stress period %2 is %3, and the engine stops on it. %4")
                        .arg(QString::number(kPrmsStepSeconds, 'f', 0), periodList(unequal),
                             stepText(double(firstStep(periods.at(unequal.first())))), fix);
    // These periods pass the one-day test with their first step, but the later ones differ, as
    // with 1, 2 and 4 days.
    if (!growing.isEmpty())
        problems << stepProblemText("A coupled GSFLOW run takes each MODFLOW time step as one PRMS day of %1 seconds: the "
                               "time steps of stress period %2 grow by the multiplier TSMULT %3 from one day. %4")
                        .arg(QString::number(kPrmsStepSeconds, 'f', 0), periodList(growing),
                             QString::number(periods.at(growing.first()).TimeStepMultiplier, 'g', 6), fix);
    return problems;
}

namespace {

QString dayText(const QDateTime& day)
{
    return day.date().toString(Qt::ISODate);
}

// "2000-01-01 to 2000-01-31 (31 days)": the days of a period whose end is the day after its last.
QString periodText(const QDateTime& start, const QDateTime& end)
{
    const qint64 days = start.date().daysTo(end.date());
    return stepProblemText("%1 to %2 (%3)")
        .arg(dayText(start), dayText(end.addDays(-1)),
             days == 1 ? stepProblemText("1 day") : stepProblemText("%1 days").arg(days));
}

}  // namespace

// Lets the settings take over the model's period and returns a note with the new and the old
// dates, or an empty string when there is nothing to tell. The note is also kept in
// m_followedPeriodNote, cleared first so that an old one does not outlive this call.
QString GsflowData::followModelPeriod()
{
    m_followedPeriodNote.clear();
    if (!settings)
        return QString();
    // Copied before the call below, which can change both times; the note needs the old values
    // next to the new ones.
    const QDateTime start = settings->start_time, end = settings->end_time;
    // followModelPeriod() stands first in the condition, so it runs even when the old times are
    // invalid. Then no note is made, as there are no earlier dates to name.
    if (!settings->followModelPeriod() || !start.isValid() || !end.isValid())
        return QString();
    m_followedPeriodNote = stepProblemText("The PRMS period (start_time, end_time) follows the model's stress periods, "
                                           "whose times changed: it is now %1, where it was %2.")
                               .arg(periodText(settings->start_time, settings->end_time), periodText(start, end));
    return m_followedPeriodNote;
}

// Checks the PRMS period against itself and, in a coupled run, against the model's transient
// periods. The first two findings are returned alone, because comparing the ends means nothing
// without a day on both sides. The end of a period is the day after its last day throughout.
QStringList GsflowData::periodProblems() const
{
    if (!settings || !discretization || !model)
        return {};
    const GsflowSettings::Period run = settings->runPeriod();
    const QDateTime start = run.start, end = run.end;
    const GsflowSettings::Period modflow = settings->modelPeriod();
    // Mode 0 is the coupled run. A valid start with an end not after it means the transient
    // periods cover no time.
    if (settings->ModelMode == 0 && modflow.start.isValid() && !(modflow.end > modflow.start))
        return {stepProblemText("A coupled GSFLOW run takes its days from the model's transient stress periods, but the "
                                "model has none: GSFLOW runs a steady-state first period before its first day. Add a "
                                "transient stress period (Discretization > Time...).")};
    // Equal dates are already empty, since the end day itself is not run. This check applies in
    // every mode.
    if (!start.isValid() || !end.isValid() || start.date() >= end.date())
        return {stepProblemText("The PRMS period holds no day: it starts on %1 and ends before %2 (start_time and end_time "
                                "in GSFLOW > Settings...).")
                    .arg(dayText(start), dayText(end))};
    // Outside a coupled run, or without a known model start, there are no MODFLOW limits to
    // compare with.
    if (settings->ModelMode != 0 || !modflow.start.isValid())
        return {};
    QStringList problems;
    // Compares date and time, so a start a few hours before time zero on the same date is reported
    // too; the end is compared by date alone.
    if (start < modflow.start)
        problems << stepProblemText("The PRMS period starts on %1, before MODFLOW's time zero, the model's start on %2: "
                                    "GSFLOW stops on it (\"modflow_time_zero > start_time\"). Start it on %2 or later in "
                                    "GSFLOW > Settings..., or leave start_time and end_time at the model's period.")
                        .arg(dayText(start), dayText(modflow.start));
    // If the transient periods end at 2000-02-01 and the run at 2000-02-03, the message names
    // 2000-01-31 as their last day and an overrun of 2 days.
    if (end.date() > modflow.end.date())
        problems << stepProblemText("The PRMS period runs %1, but the model's transient stress periods end with %2: "
                                    "MODFLOW would run %3 past its last stress period. End the period by %2 in GSFLOW > "
                                    "Settings..., leave start_time and end_time at the model's period, or lengthen the "
                                    "stress periods (Discretization > Time...).")
                        .arg(periodText(start, end), dayText(modflow.end.addDays(-1)))
                        .arg(modflow.end.date().daysTo(end.date()) == 1
                                 ? stepProblemText("1 day")
                                 : stepProblemText("%1 days").arg(modflow.end.date().daysTo(end.date())));
    return problems;
}
