/*
 * Splits a stress period into time steps and stores the period as an XML element with its steps as
 * children. Building the steps starts from the period's start date and elapsed times, so these
 * must be set first. Writing and reading go through the same setting tables, in the same order,
 * and the stored step count limits how many children are read back. Reading takes the steps as
 * stored and does not build them again.
 */
#include "core/model/StressPeriod.h"

#include "core/model/ModelTime.h"
#include "core/values/RecordXml.h"
#include "core/values/SettingTable.h"
#include "core/model/TimeSpanSettings.h"
#include "core/values/GuidKey.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace {

// The stored attributes, in written order (the transport length and steps only when set); the period's
// place on the time axis and its step count follow them, then the steps.
const SettingTable<StressPeriod>& periodSettings()
{
    // The three transport settings at the end are left out while they hold no value of their own.
    // The multiplier's condition tests the step count, not the multiplier, because
    // transportTimeStepMultiplier() looks at it only when that count is above 0.
    static const SettingTable<StressPeriod> table{
        {"dataVersion", &StressPeriod::dataVersion},
        {"m_id", &StressPeriod::m_id},
        {"isSteady", &StressPeriod::isSteady},
        {"Length", &StressPeriod::Length},
        {"nTimeSteps", &StressPeriod::nTimeSteps},
        {"TimeStepMultiplier", &StressPeriod::TimeStepMultiplier},
        {"TransportStepSize", &StressPeriod::TransportStepSize},
        {"MaxNumberOfTransportSteps", &StressPeriod::MaxNumberOfTransportSteps},
        {"TransportMultipiler", &StressPeriod::TransportMultipiler},
        {"MaxTransportStepSize", &StressPeriod::MaxTransportStepSize},
        {"SSFlag", &StressPeriod::SSFlag},
        SettingTable<StressPeriod>::Setting{"TransportLength", &StressPeriod::TransportLength, 0.0}.writtenWhen(
            [](const StressPeriod& p) { return p.TransportLength > 0.0; }),
        SettingTable<StressPeriod>::Setting{"TransportTimeSteps", &StressPeriod::TransportTimeSteps, 0}.writtenWhen(
            [](const StressPeriod& p) { return p.TransportTimeSteps > 0; }),
        SettingTable<StressPeriod>::Setting{"TransportTimeStepMultiplier", &StressPeriod::TransportTimeStepMultiplier, 1.0}
            .writtenWhen([](const StressPeriod& p) { return p.TransportTimeSteps > 0; }),
    };
    return table;
}

const char* const kStepCount = "timeStepsCount";

}  // namespace

// Each new period gets its own key, but a copy carries the same m_id as its source.
StressPeriod::StressPeriod()
    : m_id(createGuidKey())
{
    startDt.setTimeSpec(Qt::LocalTime);
    endDt.setTimeSpec(Qt::LocalTime);
}

// The steps form a geometric series whose sum is Length. Length 70, multiplier 2 and 3 steps give
// a first step of 70 * 1 / 7 = 10, then 20 and 40. A multiplier of exactly 1 has its own branch
// because the series formula would divide 0 by 0.
double StressPeriod::GetTimeStepLength(int i) const
{
    if (nTimeSteps == 1)
        return Length;
    if (TimeStepMultiplier == 1.0)
        return Length / nTimeSteps;
    return Length * (TimeStepMultiplier - 1.0) / (std::pow(TimeStepMultiplier, nTimeSteps) - 1.0)
        * std::pow(TimeStepMultiplier, i);
}

void StressPeriod::BuildTimeSteps(int timeUnit)
{
    timeSteps.clear();
    QDateTime t = startDt;
    double elapsed = startElapsedTime;
    double seconds = startElapsedTimeInSeconds;
    // The running values carry each step's end into the next start: from elapsed time 100, lengths
    // 10, 20 and 40 end at 110, 130 and 170. The period's own end fields are not touched.
    for (int i = 0; i < nTimeSteps; ++i) {
        TimeStep step;
        step.dataVersion = 1.0;
        step.startDt = t;
        step.startElapsedTime = elapsed;
        step.startElapsedTimeInSeconds = seconds;
        step.Length = GetTimeStepLength(i);
        const ModelTime::Span span = ModelTime::spanFrom(step.startDt, step.Length, timeUnit);
        step.LengthInSeconds = span.lengthInSeconds;
        step.endDt = span.end;
        t = span.end;
        seconds += step.LengthInSeconds;
        elapsed += step.Length;
        step.endElapsedTime = elapsed;
        step.endElapsedTimeInSeconds = seconds;
        timeSteps.append(step);
    }
}

bool StressPeriod::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement("StressPeriod");
    periodSettings().write(writer, *this);
    timeSpanSettings<StressPeriod>().write(writer, *this);
    RecordXml::write(writer, kStepCount, static_cast<qint32>(timeSteps.size()));
    for (const TimeStep& step : timeSteps)
        step.writeXML(writer);
    writer.writeEndElement();
    return true;
}

bool StressPeriod::readXML(QXmlStreamReader& reader, bool readNext)
{
    const QXmlStreamAttributes a = RecordXml::startReading(reader, readNext);
    periodSettings().read(a, *this);
    timeSpanSettings<StressPeriod>().read(a, *this);
    qint32 stepCount = 0;
    RecordXml::read(a, kStepCount, stepCount);

    // Only the TimeStep children that are really there are read, however large the stored count.
    timeSteps.clear();
    // The count is tested first, so the reader does not move on once enough steps are read. The
    // loop also stops when the period's element has no more children.
    while (timeSteps.size() < stepCount && reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("TimeStep")) {
            // Skips the foreign element with everything in it, so that nothing nested there is
            // taken for a step.
            reader.skipCurrentElement();
            continue;
        }
        TimeStep step;
        // The reader already stands on the step's start element, hence false for readNext.
        step.readXML(reader, false);
        timeSteps.append(step);
    }
    RecordXml::skipToEndOf(reader, QStringLiteral("StressPeriod"));
    return true;
}
