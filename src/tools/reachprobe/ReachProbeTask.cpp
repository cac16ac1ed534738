/*
 * Reads weighted reaches and the gage output, then averages the flows of the gages that sit on
 * each name's reaches. A gage's id is its index in m_gages; m_columns runs parallel to it and
 * m_series is keyed by it. Each gage header must therefore be followed by its column header before
 * any data line is read.
 */
#include "tools/reachprobe/ReachProbeTask.h"

#include "tools/common/InputFile.h"
#include "tools/common/ToolError.h"
#include "tools/common/ToolText.h"

QString ReachProbeTask::usage() const
{
    return QStringLiteral("reachprobe [--run-start <file>] <stream-gage output> <reach file> <observation-time file> [output file]");
}

QString ReachProbeTask::defaultOutputName() const
{
    return QStringLiteral("pest.reachprobeoutput_1");
}

void ReachProbeTask::readObservationPoints(const QString& fileName)
{
    InputFile file(fileName);
    // Fields are name, segment, reach and weight. A name may recur, as each line adds one more
    // reach to its mean.
    file.forEachRecord(4, [&](const QStringList& tokens) {
        const Reach reach(tokens[0].toLower(), file.integerAt(tokens, 1), file.integerAt(tokens, 2),
                          file.realAt(tokens, 3));
        addName(reach.name);
        m_reaches.insert(reach.name, reach);
    });
}

QString ReachProbeTask::gageHeaderWord() const
{
    return QStringLiteral("stream");
}

// The engine writes "GAGE No. 1: K,I,J Coord. = 1, 3, 4;  STREAM SEGMENT = 2;  REACH = 3".
void ReachProbeTask::readGageHeader(const QString& line)
{
    GageKey key;
    // The example's first piece holds neither word and is passed over; the others give segment 2
    // and reach 3.
    for (const QString& part : line.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (part.contains(QLatin1String("stream")))
            key.segment = integerAfter(part, QLatin1Char('='));
        else if (part.contains(QLatin1String("reach")))
            key.reach = integerAfter(part, QLatin1Char('='));
    }
    if (key.segment > 0 && key.reach > 0) {
        m_gages.append(key);
        // Ids keep counting across header blocks, so gages of joined files never share a series.
        rounds().addGage(m_gages.size() - 1);
    }
}

// The column header starts with a label token ("DATA:") that the data lines lack.
void ReachProbeTask::readColumnHeader(const QString& line)
{
    const int position = splitTokens(line).indexOf(QStringLiteral("midpt-flow"));
    // With "midpt-flow" at position 3 of the header, the flow is token 2 of a data line. Zero is
    // refused because it would give -1.
    if (position > 0)
        m_columns.append(position - 1);
}

void ReachProbeTask::readDataLine(InputFile& file, const QString& line)
{
    // A gage without a flow column, or a column without a gage, would shift the pairing and read
    // the wrong values.
    if (m_gages.size() != m_columns.size())
        throw ToolError(QStringLiteral("Incorrect data found in ") + file.name());
    const QStringList tokens = splitTokens(line);
    if (tokens.isEmpty())
        return;  // a blank line holds no sample
    const double time = file.realAt(tokens, 0);
    int gage = 0;
    if (placeDataLine(file, time, gage))
        m_series[gage].append({time, file.realAt(tokens, m_columns[gage])});
}

// Weights 1 and 3 with flows 10 and 20 give 70 / 4 = 17.5. A gage without a value at that time
// adds neither flow nor weight. The name must be in lower case, as it was stored.
bool ReachProbeTask::observedValue(const QString& name, double time, double& result) const
{
    WeightedMean mean;
    for (const Reach& reach : m_reaches.values(name)) {
        for (int gage = 0; gage < m_gages.size(); ++gage) {
            double value = 0.0;
            if (m_gages[gage].segment == reach.segment && m_gages[gage].reach == reach.reach
                && interpolateAtTime(m_series.value(gage), time, value))
                mean.add(reach.weight, value);
        }
    }
    return mean.result(result);
}
