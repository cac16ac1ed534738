#include "tools/reachprobe/ReachProbeTask.h"

#include "tools/common/InputFile.h"
#include "tools/common/OutputFile.h"
#include "tools/common/ToolError.h"
#include "tools/common/ToolText.h"

namespace {

constexpr int kDigits = 15;

// The first token after "=" in a header part such as "stream segment =   2"; 0 when missing.
qint32 numberAfterEquals(const QString& part)
{
    const QStringList pieces = part.split(QLatin1Char('='), Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return 0;
    const QStringList tokens = splitTokens(pieces[1]);
    return tokens.isEmpty() ? 0 : tokens.first().toInt();
}

}  // namespace

void ReachProbeTask::execute()
{
    requireArguments(3, QStringLiteral("reachprobe <stream-gage output> <reach file> <observation-time file> [output file]"));
    const QStringList& arguments = this->arguments();
    const QString gageFile = arguments[0];
    const QString reachFile = arguments[1];
    const QString timeFile = arguments[2];
    OutputFile output(arguments.value(3, QStringLiteral("pest.reachprobeoutput_1")));
    output.refuseOverwriting({gageFile, reachFile, timeFile});
    output.removePrevious();

    readReaches(reachFile);
    readGages(gageFile);
    readObservationTimes(timeFile);
    writeOutput(output);
    output.save();
}

void ReachProbeTask::readReaches(const QString& fileName)
{
    InputFile file(fileName);
    QStringList tokens;
    while (file.nextRecord(tokens)) {
        file.requireTokens(tokens, 4);
        const Reach reach(tokens[0].toLower(), file.integerAt(tokens, 1), file.integerAt(tokens, 2),
                          file.realAt(tokens, 3));
        if (!m_names.contains(reach.name))
            m_names.append(reach.name);
        m_reaches.insert(reach.name, reach);
    }
}

void ReachProbeTask::readGages(const QString& fileName)
{
    InputFile file(fileName);
    QString line;
    while (file.nextLine(line)) {
        const QString lower = line.toLower();
        if (lower.contains(QLatin1String("stream")))
            readGageHeader(lower);
        else if (lower.contains(QLatin1String("data")))
            readColumnHeader(lower);
        else
            readDataLine(file, lower);
    }
}

// The engine writes "GAGE No. 1: K,I,J Coord. = 1, 3, 4;  STREAM SEGMENT = 2;  REACH = 3".
void ReachProbeTask::readGageHeader(const QString& line)
{
    GageKey key;
    for (const QString& part : line.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (part.contains(QLatin1String("stream")))
            key.segment = numberAfterEquals(part);
        else if (part.contains(QLatin1String("reach")))
            key.reach = numberAfterEquals(part);
    }
    if (key.segment > 0 && key.reach > 0)
        m_gages.append(key);
}

// The column header starts with a label token ("DATA:") that the data lines lack.
void ReachProbeTask::readColumnHeader(const QString& line)
{
    const int position = splitTokens(line).indexOf(QStringLiteral("midpt-flow"));
    if (position > 0)
        m_columns.append(position - 1);
}

void ReachProbeTask::readDataLine(InputFile& file, const QString& line)
{
    if (m_gages.size() != m_columns.size())
        throw ToolError(QStringLiteral("Incorrect data found in ") + file.name());
    const QStringList tokens = splitTokens(line);
    if (tokens.isEmpty())
        return;  // a blank line holds no sample
    const double time = file.realAt(tokens, 0);
    if (m_gages.isEmpty())
        return;
    // Each gage's data lines follow its own header: they belong to the gage read last.
    const int gage = m_gages.size() - 1;
    m_series[gage].append({time, file.realAt(tokens, m_columns[gage])});
}

void ReachProbeTask::readObservationTimes(const QString& fileName)
{
    InputFile file(fileName);
    QStringList tokens;
    while (file.nextRecord(tokens)) {
        file.requireTokens(tokens, 2);
        m_times[tokens[0].toLower()].append(file.realAt(tokens, 1));
    }
}

double ReachProbeTask::observedValue(const QString& name, double time) const
{
    double sum = 0.0;
    double total = 0.0;
    for (const Reach& reach : m_reaches.values(name)) {
        for (int gage = 0; gage < m_gages.size(); ++gage) {
            if (m_gages[gage].segment != reach.segment || m_gages[gage].reach != reach.reach)
                continue;
            double value = 0.0;
            if (interpolateAtTime(m_series.value(gage), time, value)) {
                sum += reach.weight * value;
                total += reach.weight;
            }
        }
    }
    return total > 0.0 ? sum / total : 0.0;
}

void ReachProbeTask::writeOutput(OutputFile& output) const
{
    for (const QString& name : m_names) {
        for (const double time : m_times.value(name)) {
            output.append(QStringLiteral(" %1 %2 %3\r\n")
                              .arg(name, formatNumber(time, kDigits), formatNumber(observedValue(name, time), kDigits)));
        }
    }
}
