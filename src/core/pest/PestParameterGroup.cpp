/*
 * Stores a parameter group as XML, reads it back, and formats its line for the control file. One
 * field list drives both XML directions, while controlFileLine() names its fields separately.
 */
#include "core/pest/PestParameterGroup.h"

#include "core/values/RecordXml.h"
#include "core/pest/PestText.h"

namespace {

// A field added here is stored and read, but reaches the control file only if controlFileLine()
// names it too.
template <typename Group, typename Visit>
void visitGroupFields(Group& g, const Visit& visit)
{
    visit("dataVersion", g.dataVersion);
    visit("Description", g.Description);
    visit("INCTYP", g.INCTYP);
    visit("DERINC", g.DERINC);
    visit("DERINCLB", g.DERINCLB);
    visit("FORCEN", g.FORCEN);
    visit("DERINCMUL", g.DERINCMUL);
    visit("DERMTHD", g.DERMTHD);
    visit("SPLITTHRESH", g.SPLITTHRESH);
    visit("SPLITRELDIFF", g.SPLITRELDIFF);
    visit("SPLITACTION", g.SPLITACTION);
}

}  // namespace

bool PestParameterGroup::readXML(QXmlStreamReader& reader, bool readNext)
{
    visitGroupFields(*this, RecordXml::Reader{RecordXml::startReading(reader, readNext)});
    reader.skipCurrentElement();
    return true;
}

void PestParameterGroup::writeXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(QStringLiteral("PestParameterGroup"));
    visitGroupFields(*this, RecordXml::Writer{writer});
    writer.writeEndElement();
}

// PEST reads these values by position, so their order is fixed. The words in each choice follow
// the stored codes from 0 up: a default group numbered 3 starts with "PG3 relative" and has
// "switch", "parabolic" and "smaller" as its other words.
QString PestParameterGroup::controlFileLine(int number) const
{
    using PestText::choice;
    using PestText::real;
    return QStringList{QStringLiteral("PG%1").arg(number),
                       choice(INCTYP, {"relative", "absolute", "rel_to_max"}),
                       real(DERINC),
                       real(DERINCLB),
                       choice(FORCEN, {"switch", "always_2", "always_3", "switch_5", "always_5"}),
                       real(DERINCMUL),
                       choice(DERMTHD, {"parabolic", "outside_pts", "best_fit", "minvar", "maxprec"}),
                       real(SPLITTHRESH),
                       real(SPLITRELDIFF),
                       choice(SPLITACTION, {"smaller", "zero", "previous"})}
        .join(QLatin1Char(' '));
}
