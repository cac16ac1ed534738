#include "tools/poolprobe/PoolProbeTask.h"

#include "tools/common/InputFile.h"
#include "tools/common/ToolText.h"

QString PoolProbeTask::usage() const
{
    return QStringLiteral("poolprobe [--run-start <file>] <lake-gage output> <observation-point file> <observation-time file> [output file]");
}

QString PoolProbeTask::defaultOutputName() const
{
    return QStringLiteral("pest.poolprobeoutput_1");
}

void PoolProbeTask::readObservationPoints(const QString& fileName)
{
    InputFile file(fileName);
    file.forEachRecord(3, [&](const QStringList& tokens) {
        const Lake lake(tokens[0].toLower(), file.integerAt(tokens, 1), file.realAt(tokens, 2));
        addName(lake.name);
        m_lakes.insert(lake.name, lake);
    });
}

QString PoolProbeTask::gageHeaderWord() const
{
    return QStringLiteral("lake");
}

// The engine writes "GAGE No. 1: Lake No. = 2" for gage 1 of lake 2.
void PoolProbeTask::readGageHeader(const QString& line)
{
    m_currentGage = 0;
    int lake = 0;
    for (const QString& part : line.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (part.contains(QLatin1String("gage")))
            m_currentGage = integerAfter(part, QLatin1Char('.'));
        else if (part.contains(QLatin1String("lake")))
            lake = integerAfter(part, QLatin1Char('='));
    }
    if (m_currentGage >= 1 && lake >= 1)
        m_gageLakes.insert(m_currentGage, lake);
    rounds().addGage(m_currentGage);
    m_columnHeaderJustRead = false;
}

// The column header starts with a label token ("DATA:") that the data lines lack.
void PoolProbeTask::readColumnHeader(const QString& line)
{
    const int position = splitTokens(line).indexOf(QStringLiteral("stage(h)"));
    if (position > 0)
        m_gageColumns.insert(m_currentGage, position - 1);
    m_columnHeaderJustRead = true;
}

void PoolProbeTask::readDataLine(InputFile& file, const QString& line)
{
    const QStringList tokens = splitTokens(line);
    if (tokens.isEmpty())
        return;  // a blank line holds no sample
    const double time = file.realAt(tokens, 0);
    // The engine writes a lake's starting stage right below its column header; the lines of the
    // output times come in rounds over the gages.
    int gage = m_currentGage;
    if (m_columnHeaderJustRead)
        m_columnHeaderJustRead = false;
    else if (!placeDataLine(file, time, gage))
        return;
    const auto column = m_gageColumns.constFind(gage);
    if (column != m_gageColumns.constEnd())
        m_series[gage].append({time, file.realAt(tokens, column.value())});
}

bool PoolProbeTask::observedValue(const QString& name, double time, double& result) const
{
    WeightedMean mean;
    for (const Lake& lake : m_lakes.values(name)) {
        for (auto gage = m_gageLakes.constBegin(); gage != m_gageLakes.constEnd(); ++gage) {
            double value = 0.0;
            if (gage.value() == lake.number && interpolateAtTime(m_series.value(gage.key()), time, value))
                mean.add(lake.weight, value);
        }
    }
    return mean.result(result);
}
