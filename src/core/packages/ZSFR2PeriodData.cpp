#include "packages/ZSFR2PeriodData.h"

#include "common/RecordXml.h"

#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

void ZSFR2PeriodData::addSegment(int number)
{
    for (const ZModflowSFR2Segment& segment : segment_data)
        if (segment.nseg == number)
            return;
    ZModflowSFR2Segment segment;
    segment.nseg = number;
    segment_data.append(segment);
}

void ZSFR2PeriodData::updateSegments(const QList<ZModflowSFR2Cell>& reaches)
{
    QSet<int> present;
    for (const ZModflowSFR2Segment& segment : segment_data)
        present.insert(segment.nseg);
    for (const ZModflowSFR2Cell& reach : reaches) {
        if (present.contains(reach.iseg))
            continue;
        present.insert(reach.iseg);
        ZModflowSFR2Segment segment;
        segment.nseg = reach.iseg;
        segment_data.append(segment);
    }
}

bool ZSFR2PeriodData::writeXML(QXmlStreamWriter& writer)
{
    dataversion = CurrentVersion;
    writer.writeStartElement(QStringLiteral("ZSFR2PeriodData"));
    RecordXml::write(writer, "dataversion", dataversion);
    RecordXml::write(writer, "boundary_type", boundary_type);
    RecordXml::write(writer, "reach_conc", reach_conc);
    RecordXml::write(writer, "segment_data", segment_data);
    writer.writeEndElement();
    return true;
}

bool ZSFR2PeriodData::readXML(QXmlStreamReader& reader)
{
    clear();
    const QXmlStreamAttributes attributes = RecordXml::startReading(reader, true);
    RecordXml::read(attributes, "dataversion", dataversion);
    RecordXml::read(attributes, "boundary_type", boundary_type);
    RecordXml::read(attributes, "reach_conc", reach_conc);
    bool atEnd = false;  // on the period element's end already
    if (dataversion == 1.0) {
        atEnd = !reader.readNextStartElement();
        if (!atEnd) {
            int count = 0;
            RecordXml::read(reader.attributes(), "NumberOfStreamSegments", count);
            for (int i = 0; i < count; ++i) {
                ZModflowSFR2Segment segment;
                SFR2RecordXml::readSegment(reader, segment);
                segment_data.append(segment);
            }
            reader.skipCurrentElement();
        }
    } else if (dataversion == CurrentVersion) {
        RecordXml::read(attributes, "segment_data", segment_data);
    }
    if (!atEnd)
        reader.skipCurrentElement();
    return true;
}

void ZSFR2PeriodData::clear()
{
    segment_data.clear();
    boundary_type.clear();
    reach_conc.clear();
}

namespace SFR2RecordXml {

bool readSegment(QXmlStreamReader& reader, ZModflowSFR2Segment& s)
{
    const QXmlStreamAttributes a = RecordXml::startReading(reader, true);
    RecordXml::read(a, "m_DataVersion", s.m_DataVersion);
    RecordXml::read(a, "nseg", s.nseg);
    RecordXml::read(a, "icalc", s.icalc);
    RecordXml::read(a, "outseg", s.outseg);
    RecordXml::read(a, "iupseg", s.iupseg);
    RecordXml::read(a, "iprior", s.iprior);
    RecordXml::read(a, "flow", s.flow);
    RecordXml::read(a, "runoff", s.runoff);
    RecordXml::read(a, "etsw", s.etsw);
    RecordXml::read(a, "pptsw", s.pptsw);
    RecordXml::read(a, "roughch", s.roughch);
    RecordXml::read(a, "roughbk", s.roughbk);
    RecordXml::read(a, "hcond1", s.hcond1);
    RecordXml::read(a, "hcond2", s.hcond2);
    RecordXml::read(a, "thickm1", s.thickm1);
    RecordXml::read(a, "thickm2", s.thickm2);
    RecordXml::read(a, "elevup", s.elevup);
    RecordXml::read(a, "elevdn", s.elevdn);
    RecordXml::read(a, "width1", s.width1);
    RecordXml::read(a, "width2", s.width2);
    RecordXml::read(a, "depth1", s.depth1);
    RecordXml::read(a, "depth2", s.depth2);
    RecordXml::read(a, "name", s.name);
    RecordXml::read(a, "eightpoint", s.eightpoint);
    reader.skipCurrentElement();
    return true;
}

}  // namespace SFR2RecordXml
