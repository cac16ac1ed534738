#include "tools/common/GageProbeTask.h"

#include "tools/common/InputFile.h"
#include "tools/common/OutputFile.h"
#include "tools/common/ToolText.h"

namespace {

constexpr int kDigits = 15;

}  // namespace

void GageProbeTask::execute()
{
    requireArguments(3, usage());
    const QStringList& arguments = this->arguments();
    const QString gageFile = arguments[0];
    const QString pointFile = arguments[1];
    const QString timeFile = arguments[2];
    OutputFile output(arguments.value(3, defaultOutputName()));
    output.refuseOverwriting({gageFile, pointFile, timeFile});
    output.removePrevious();

    readObservationPoints(pointFile);
    requireOutputOfThisRun(gageFile);
    readGages(gageFile);
    readObservationTimes(timeFile);
    writeOutput(output);
    output.save();
}

void GageProbeTask::addName(const QString& name)
{
    if (!m_names.contains(name))
        m_names.append(name);
}

// Lines with the header word are gage headers, then lines with "data" column headers, and every
// other line a data line.
void GageProbeTask::readGages(const QString& fileName)
{
    InputFile file(fileName);
    const QString headerWord = gageHeaderWord();
    QString line;
    while (file.nextLine(line)) {
        const QString simple = line.toLower().simplified();
        if (simple.contains(headerWord)) {
            m_rounds.headerRead();
            readGageHeader(simple);
        }
        else if (simple.contains(QLatin1String("data")))
            readColumnHeader(simple);
        else
            readDataLine(file, simple);
    }
}

bool GageProbeTask::placeDataLine(const InputFile& file, double time, int& gage)
{
    const GageRounds::Placement placement = m_rounds.place(time, gage);
    if (placement == GageRounds::Placement::OutOfStep)
        file.fail(QStringLiteral("the time differs from that of the other gages in this round of output"));
    return placement == GageRounds::Placement::Placed;
}

void GageProbeTask::readObservationTimes(const QString& fileName)
{
    InputFile file(fileName);
    file.forEachRecord(2, [&](const QStringList& tokens) {
        m_times[tokens[0].toLower()].append(file.realAt(tokens, 1));
    });
}

// A time at which no feature of the name has a value is written as 0, which PEST cannot tell from
// a simulated 0: each one is also named on standard error.
void GageProbeTask::writeOutput(OutputFile& output) const
{
    for (const QString& name : m_names) {
        for (const double time : m_times.value(name)) {
            double value = 0.0;
            if (!observedValue(name, time, value))
                warn(QStringLiteral("Warning: %1 has no simulated value at time %2; 0 is written")
                         .arg(name, formatNumber(time, kDigits)));
            output.append(QStringLiteral(" %1 %2 %3\r\n")
                              .arg(name, formatNumber(time, kDigits), formatNumber(value, kDigits)));
        }
    }
}
