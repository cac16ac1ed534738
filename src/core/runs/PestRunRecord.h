#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// What a parallel run's master records of its model runs, read line by line from its run
// management record ("pest.rmr", PEST++ 5.2): the runs that failed on an agent (" run_id:<n>
// failed on agent:<host>$<folder> ... par_name:<parameter> ... worker_message:<text>"), the runs
// each agent answered (" run_id:<n> received from:<host>$<folder> ..."), and an agent whose runs
// keep failing. Also what its run record ("pest.rec") says of the derivatives it lost.
class PestRunRecord
{
public:
    // Failed runs in a row, none answered between, that name an agent as failing.
    static constexpr int kFailingInARow = 3;

    // The console's lines for one record line: a failed run, and once per agent the note that its
    // runs keep failing; none for another line.
    QStringList take(const QString& line);
    // The runs each agent answered so far, by the agent as the record names it.
    const QMap<QString, int>& answeredRuns() const { return m_answered; }
    // "<agent> (<n> runs), ..." of answeredRuns, most first; empty when none answered.
    QString answeredRunsText() const;

    // The parameters whose derivatives PEST++ lost (their perturbation runs failed), by the
    // iteration (from 1) that lost them, as the run record lists them.
    static QMap<int, QStringList> lostDerivatives(const QString& runRecordPath);
    // "HK_1 (iteration 2), RCH_1 (iterations 1 and 3)"; empty when none was lost.
    static QString lostDerivativesText(const QMap<int, QStringList>& lost);

private:
    QMap<QString, int> m_answered;
    QMap<QString, int> m_failedInARow;
    QStringList m_toldFailing;
};
