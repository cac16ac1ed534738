/*
 * Keeps the segments and the per-reach transport data of one stress period, fills in missing
 * segments and stores the record as XML. Two setting tables tie stored attribute names to members:
 * one serves both writing and reading of the period, the other reads the older segment elements.
 * Reading takes the attributes first, because the version found there decides whether a child
 * element with segments follows. Whatever the version, readXML has to leave the reader on the end
 * of the period's element so that the caller can go on from there.
 */
#include "core/packages/sfr2/ZSFR2PeriodData.h"

#include "core/values/RecordXml.h"
#include "core/values/SettingTable.h"

#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// The stored attributes, in written order; version 1.0 kept its segments in a child element
// instead of the last one.
const SettingTable<ZSFR2PeriodData>& periodSettings()
{
    // The table is built once, at the first call. The names are those in stored documents, so a
    // changed name would no longer match them.
    static const SettingTable<ZSFR2PeriodData> table{
        {"dataversion", &ZSFR2PeriodData::dataversion},
        {"boundary_type", &ZSFR2PeriodData::boundary_type},
        {"reach_conc", &ZSFR2PeriodData::reach_conc},
        {"segment_data", &ZSFR2PeriodData::segment_data},
    };
    return table;
}

// The attributes of a segment element of version 1.0, in written order.
const SettingTable<ZModflowSFR2Segment>& olderSegmentSettings()
{
    using S = ZModflowSFR2Segment;
    static const SettingTable<S> table{
        {"m_DataVersion", &S::m_DataVersion}, {"nseg", &S::nseg},       {"icalc", &S::icalc},
        {"outseg", &S::outseg},               {"iupseg", &S::iupseg},   {"iprior", &S::iprior},
        {"flow", &S::flow},                   {"runoff", &S::runoff},   {"etsw", &S::etsw},
        {"pptsw", &S::pptsw},                 {"roughch", &S::roughch}, {"roughbk", &S::roughbk},
        {"hcond1", &S::hcond1},               {"hcond2", &S::hcond2},   {"thickm1", &S::thickm1},
        {"thickm2", &S::thickm2},             {"elevup", &S::elevup},   {"elevdn", &S::elevdn},
        {"width1", &S::width1},               {"width2", &S::width2},   {"depth1", &S::depth1},
        {"depth2", &S::depth2},               {"name", &S::name},       {"eightpoint", &S::eightpoint},
    };
    return table;
}

}  // namespace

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
    // The set spares a search through the segments for each reach.
    QSet<int> present;
    for (const ZModflowSFR2Segment& segment : segment_data)
        present.insert(segment.nseg);
    for (const ZModflowSFR2Cell& reach : reaches) {
        if (present.contains(reach.iseg))
            continue;
        // Noted at once, so that later reaches of the same segment add nothing: with segment 1
        // present, reaches of the segments 1, 3 and 3 append one segment, 3.
        present.insert(reach.iseg);
        ZModflowSFR2Segment segment;
        segment.nseg = reach.iseg;
        segment_data.append(segment);
    }
}

bool ZSFR2PeriodData::writeXML(QXmlStreamWriter& writer)
{
    // Set before the table writes, as the version is one of the attributes. A record read as 1.0
    // thus becomes 1.1 in memory too.
    dataversion = CurrentVersion;
    writer.writeStartElement(QStringLiteral("ZSFR2PeriodData"));
    periodSettings().write(writer, *this);
    writer.writeEndElement();
    return true;
}

bool ZSFR2PeriodData::readXML(QXmlStreamReader& reader)
{
    clear();
    const QXmlStreamAttributes attributes = RecordXml::startReading(reader, true);
    periodSettings().read(attributes, *this);
    bool atEnd = false;  // on the period element's end already
    if (dataversion == 1.0) {
        // False means that the period element ended without a child. The reader then stands on its
        // end, and another skipCurrentElement would run on into the parent element.
        atEnd = !reader.readNextStartElement();
        if (!atEnd) {
            // Stays 0 when the child has no count, and then no segment is read.
            int count = 0;
            RecordXml::read(reader.attributes(), "NumberOfStreamSegments", count);
            for (int i = 0; i < count; ++i) {
                ZModflowSFR2Segment segment;
                SFR2RecordXml::readSegment(reader, segment);
                segment_data.append(segment);
            }
            // Leaves the child; the skip below then leaves the period element itself.
            reader.skipCurrentElement();
        }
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
    olderSegmentSettings().read(a, s);
    // Ends on the segment's own end tag, so the next call finds the following segment.
    reader.skipCurrentElement();
    return true;
}

}  // namespace SFR2RecordXml
