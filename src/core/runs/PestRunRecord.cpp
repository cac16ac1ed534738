/*
 * Follows a parallel run through its text records and turns them into console notes and summaries.
 * take is fed one line at a time and keeps counts per agent: answers add to a total and end a
 * streak of failures, failures lengthen the streak until the agent is named once. answeredRunsText
 * reads those totals. The two static functions keep no state: lostDerivatives scans a whole run
 * record for failed perturbation runs by iteration, and lostDerivativesText turns that map round
 * to list them by parameter.
 */
#include "core/runs/PestRunRecord.h"

#include "core/files/FileFunctions.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kFailedOn = QStringLiteral(" failed on agent:");
const QString kReceivedFrom = QStringLiteral(" received from:");

// The agent a record line names after the marker: "<host>$<folder>" up to the next field (a
// folder may hold blanks; the fields that follow are "group_id:" and "run_time:").
QString agentAfter(const QString& line, const QString& marker)
{
    // The caller has already tested that the marker is in the line.
    const int at = line.indexOf(marker);
    QString rest = line.mid(at + marker.size());
    // Both fields are tried, and the second search runs on what the first cut left, so the text
    // ends at whichever field comes first.
    for (const char* next : {"  run_time:", " group_id:"}) {
        const int end = rest.indexOf(QLatin1String(next));
        if (end >= 0)
            rest.truncate(end);
    }
    return rest.trimmed();
}

QString fieldOf(const QString& line, const QString& name)
{
    // The value ends at the next blank: "run_id:17 failed" gives "17". A missing field gives an
    // empty string, which runPurpose relies on.
    const int at = line.indexOf(name);
    return at < 0 ? QString() : line.mid(at + name.size()).section(QLatin1Char(' '), 0, 0);
}

QString runIdOf(const QString& line)
{
    return fieldOf(line, QStringLiteral("run_id:"));
}

// What the run was for, as the record's info names it.
QString runPurpose(const QString& line)
{
    const QString parameter = fieldOf(line, QStringLiteral("par_name:"));
    if (parameter == QLatin1String("__base__"))
        return QStringLiteral("the base run");
    if (!parameter.isEmpty())
        return QStringLiteral("a derivative run of %1").arg(parameter.toUpper());
    return QStringLiteral("a model run");
}

}  // namespace

QStringList PestRunRecord::take(const QString& line)
{
    // A line marked "Previously completed" is not counted as an answer, nor does it end a streak
    // of failures.
    if (line.contains(kReceivedFrom) && !line.contains(QLatin1String("Previously completed"))) {
        const QString agent = agentAfter(line, kReceivedFrom);
        ++m_answered[agent];
        // Ends the streak: after two failures, one answer and two more failures the count is 2,
        // and the agent is not named.
        m_failedInARow.remove(agent);
        return {};
    }
    if (!line.contains(kFailedOn))
        return {};
    const QString agent = agentAfter(line, kFailedOn);
    QStringList notes = {QStringLiteral("PEST++: run %1 (%2) failed on the agent %3.").arg(runIdOf(line), runPurpose(line), agent)};
    // The count goes up in the first operand, so it is kept for agents already told as well. An
    // agent in m_toldFailing stays there even if it answers later, so its note comes once in the
    // run.
    if (++m_failedInARow[agent] >= kFailingInARow && !m_toldFailing.contains(agent)) {
        m_toldFailing << agent;
        notes << QStringLiteral("The agent %1 failed its last %2 model runs and answered none between: its machine may lack a "
                                "program of the model command or run it differently (its folder's pest.log and modelrun.log say "
                                "why). The master gives its runs to it as long as it is connected: stop it there.")
                     .arg(agent)
                     .arg(kFailingInARow);
    }
    return notes;
}

QString PestRunRecord::answeredRunsText() const
{
    QList<QPair<int, QString>> counts;
    for (auto it = m_answered.cbegin(); it != m_answered.cend(); ++it)
        counts << qMakePair(it.value(), it.key());
    // The map yields agents by name and the stable sort keeps that order among equal counts: A 4,
    // B 4, C 9 becomes C, A, B.
    std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList texts;
    for (const auto& count : counts)
        texts << QStringLiteral("%1 (%2 %3)").arg(count.second).arg(count.first).arg(count.first == 1 ? "run" : "runs");
    return texts.join(QStringLiteral(", "));
}

QMap<int, QStringList> PestRunRecord::lostDerivatives(const QString& runRecordPath)
{
    QByteArray text;
    QMap<int, QStringList> lost;
    if (!readRegularFile(runRecordPath, text))
        return lost;
    // The pattern takes both spellings, with S and with Z.
    static const QRegularExpression iterationLine(QStringLiteral("OPTIMI[SZ]ATION ITERATION NUMBER:\\s*(\\d+)"));
    int iteration = 0;
    bool inList = false;
    bool listStarted = false;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        const QRegularExpressionMatch match = iterationLine.match(line);
        if (match.hasMatch()) {
            iteration = match.captured(1).toInt();
            // A new iteration ends a list that no blank line closed, so its lines are not read as
            // parameter names.
            inList = false;
            continue;
        }
        if (line.startsWith(QLatin1String("Parameters whose perturbation runs failed"))) {
            inList = true;
            listStarted = false;
            continue;
        }
        if (!inList)
            continue;
        // The list's heading ("Parameter Failed", "Name Value", dashes), then a name a line
        // (with the value it failed at) up to a blank line.
        if (line.isEmpty()) {
            // A blank line before the first name belongs to the heading and leaves the list open;
            // one after a name closes it.
            inList = !listStarted;
            continue;
        }
        if (line.startsWith(QLatin1String("Parameter")) || line.startsWith(QLatin1String("Name")) || line.startsWith(QLatin1Char('-')))
            continue;
        listStarted = true;
        const QString name = line.section(QLatin1Char(' '), 0, 0).toUpper();
        // A parameter listed more than once in an iteration is kept once.
        if (!lost[iteration].contains(name))
            lost[iteration] << name;
    }
    return lost;
}

QString PestRunRecord::lostDerivativesText(const QMap<int, QStringList>& lost)
{
    QMap<QString, QList<int>> byParameter;
    // Iterations are visited in ascending order, so each parameter's numbers come out sorted.
    for (auto it = lost.cbegin(); it != lost.cend(); ++it)
        for (const QString& name : it.value())
            byParameter[name] << it.key();
    QStringList texts;
    for (auto it = byParameter.cbegin(); it != byParameter.cend(); ++it) {
        QStringList numbers;
        for (int iteration : it.value())
            numbers << QString::number(iteration);
        // One number gives "iteration 2"; 1, 3 and 4 give "iterations 1, 3 and 4".
        const QString iterations = numbers.size() == 1
                                       ? QStringLiteral("iteration %1").arg(numbers.first())
                                       : QStringLiteral("iterations %1 and %2").arg(numbers.mid(0, numbers.size() - 1).join(QStringLiteral(", ")), numbers.last());
        texts << QStringLiteral("%1 (%2)").arg(it.key(), iterations);
    }
    return texts.join(QStringLiteral(", "));
}
