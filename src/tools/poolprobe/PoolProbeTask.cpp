#include "tools/poolprobe/PoolProbeTask.h"

#include "tools/common/InputFile.h"
#include "tools/common/OutputFile.h"
#include "tools/common/ToolText.h"

namespace {

constexpr int kDigits = 15;

// The first token of the second piece of part split at separator; 0 when missing.
int numberAfter(const QString& part, QChar separator)
{
    const QStringList pieces = part.split(separator, Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return 0;
    const QStringList tokens = splitTokens(pieces[1]);
    return tokens.isEmpty() ? 0 : tokens.first().toInt();
}

}  // namespace

void PoolProbeTask::execute()
{
    requireArguments(3, QStringLiteral("poolprobe <lake-gage output> <observation-point file> <observation-time file> [output file]"));
    const QStringList& arguments = this->arguments();
    const QString gageFile = arguments[0];
    const QString pointFile = arguments[1];
    const QString timeFile = arguments[2];
    OutputFile output(arguments.value(3, QStringLiteral("pest.poolprobeoutput_1")));
    output.refuseOverwriting({gageFile, pointFile, timeFile});
    output.removePrevious();

    readObservationPoints(pointFile);
    readGages(gageFile);
    readObservationTimes(timeFile);
    writeOutput(output);
    output.save();
}

void PoolProbeTask::readObservationPoints(const QString& fileName)
{
    InputFile file(fileName);
    QStringList tokens;
    while (file.nextRecord(tokens)) {
        file.requireTokens(tokens, 3);
        const Lake lake(tokens[0].toLower(), file.integerAt(tokens, 1), file.realAt(tokens, 2));
        if (!m_names.contains(lake.name))
            m_names.append(lake.name);
        m_lakes.insert(lake.name, lake);
    }
}

void PoolProbeTask::readGages(const QString& fileName)
{
    InputFile file(fileName);
    QString line;
    while (file.nextLine(line)) {
        const QString simple = line.toLower().simplified();
        if (simple.contains(QLatin1String("lake")))
            readGageHeader(simple);
        else if (simple.contains(QLatin1String("data")))
            readColumnHeader(simple);
        else
            readDataLine(file, simple);
    }
}

// The engine writes "GAGE No. 1: Lake No. = 2" for gage 1 of lake 2.
void PoolProbeTask::readGageHeader(const QString& line)
{
    m_currentGage = 0;
    int lake = 0;
    for (const QString& part : line.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (part.contains(QLatin1String("gage")))
            m_currentGage = numberAfter(part, QLatin1Char('.'));
        else if (part.contains(QLatin1String("lake")))
            lake = numberAfter(part, QLatin1Char('='));
    }
    if (m_currentGage >= 1 && lake >= 1)
        m_gageLakes.insert(m_currentGage, lake);
}

// The column header starts with a label token ("DATA:") that the data lines lack.
void PoolProbeTask::readColumnHeader(const QString& line)
{
    const int position = splitTokens(line).indexOf(QStringLiteral("stage(h)"));
    if (position > 0)
        m_gageColumns.insert(m_currentGage, position - 1);
}

void PoolProbeTask::readDataLine(InputFile& file, const QString& line)
{
    const QStringList tokens = splitTokens(line);
    if (tokens.isEmpty())
        return;  // a blank line holds no sample
    const double time = file.realAt(tokens, 0);
    // Each gage's data lines follow its own headers: they belong to the gage read last, when its
    // column header named the stage column.
    const auto column = m_gageColumns.constFind(m_currentGage);
    if (column == m_gageColumns.constEnd())
        return;
    m_series[m_currentGage].append({time, file.realAt(tokens, column.value())});
}

void PoolProbeTask::readObservationTimes(const QString& fileName)
{
    InputFile file(fileName);
    QStringList tokens;
    while (file.nextRecord(tokens)) {
        file.requireTokens(tokens, 2);
        m_times[tokens[0].toLower()].append(file.realAt(tokens, 1));
    }
}

double PoolProbeTask::observedValue(const QString& name, double time) const
{
    double sum = 0.0;
    double total = 0.0;
    for (const Lake& lake : m_lakes.values(name)) {
        for (auto gage = m_gageLakes.constBegin(); gage != m_gageLakes.constEnd(); ++gage) {
            if (gage.value() != lake.number)
                continue;
            double value = 0.0;
            if (interpolateAtTime(m_series.value(gage.key()), time, value)) {
                sum += lake.weight * value;
                total += lake.weight;
            }
        }
    }
    return total > 0.0 ? sum / total : 0.0;
}

void PoolProbeTask::writeOutput(OutputFile& output) const
{
    for (const QString& name : m_names) {
        for (const double time : m_times.value(name)) {
            output.append(QStringLiteral(" %1 %2 %3\r\n")
                              .arg(name, formatNumber(time, kDigits), formatNumber(observedValue(name, time), kDigits)));
        }
    }
}
