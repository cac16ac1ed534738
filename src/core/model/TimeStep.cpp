/*
 * Saves and restores one time step as a "TimeStep" element, its values held as attributes. Writing
 * and reading go through the same two tables, the step's own settings and the shared time-axis
 * settings, so both directions agree on the keys.
 */
#include "core/model/TimeStep.h"

#include "core/values/RecordXml.h"
#include "core/values/SettingTable.h"
#include "core/model/TimeSpanSettings.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// The stored attributes, in written order.
const SettingTable<TimeStep>& stepSettings()
{
    static const SettingTable<TimeStep> table{
        {"dataVersion", &TimeStep::dataVersion},
        {"Length", &TimeStep::Length},
        {"LengthInSeconds", &TimeStep::LengthInSeconds},
    };
    return table;
}

}  // namespace

TimeStep::TimeStep()
{
    startDt.setTimeSpec(Qt::LocalTime);
    endDt.setTimeSpec(Qt::LocalTime);
}

bool TimeStep::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement("TimeStep");
    stepSettings().write(writer, *this);
    timeSpanSettings<TimeStep>().write(writer, *this);
    writer.writeEndElement();
    return true;
}

bool TimeStep::readXML(QXmlStreamReader& reader, bool readNext)
{
    const QXmlStreamAttributes a = RecordXml::startReading(reader, readNext);
    stepSettings().read(a, *this);
    timeSpanSettings<TimeStep>().read(a, *this);
    // Repeated after the tables have filled the dates: setTimeSpec keeps the clock reading and
    // changes only the spec, so both end as local time.
    startDt.setTimeSpec(Qt::LocalTime);
    endDt.setTimeSpec(Qt::LocalTime);
    RecordXml::skipToEndOf(reader, QStringLiteral("TimeStep"));
    return true;
}
