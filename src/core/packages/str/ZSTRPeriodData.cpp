/*
 * Keeps one stress period's reaches and segments consistent, orders them for output and stores
 * them as XML. The two lists are tied only by segment number: updateSegments adds the records that
 * the reaches call for, and writtenReaches then walks the segment numbers and collects each one's
 * reaches. The XML form puts a count on each list, and reading relies on it.
 */
#include "core/packages/str/ZSTRPeriodData.h"

#include "core/values/RecordXml.h"

#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <map>

void ZSTRPeriodData::addSegment(int number)
{
    if (getSegmentNumbers().contains(number))
        return;
    ZModflowSTRSegment segment;
    segment.SegmentNumber = number;
    Segments.append(segment);
}

void ZSTRPeriodData::updateSegments()
{
    // Calling this again adds nothing, since addSegment skips numbers already present.
    for (int number : getReachSegmentNumbers())
        addSegment(number);
}

QList<int> ZSTRPeriodData::getSegmentNumbers() const
{
    QList<int> numbers;
    for (const ZModflowSTRSegment& segment : Segments)
        if (!numbers.contains(segment.SegmentNumber))
            numbers.append(segment.SegmentNumber);
    return numbers;
}

QList<int> ZSTRPeriodData::getReachSegmentNumbers() const
{
    QList<int> numbers;
    // The set answers the repeat test quickly, while the list keeps the order of first use that a
    // QSet would lose.
    QSet<int> seen;
    for (const ZModflowSTRCell& reach : Reaches)
        if (!seen.contains(reach.segment)) {
            seen.insert(reach.segment);
            numbers.append(reach.segment);
        }
    return numbers;
}

QList<ZModflowSTRSegment> ZSTRPeriodData::sortedSegments() const
{
    // A copy is sorted, so the order of Segments, which writeXML also uses, stays as it was.
    QList<ZModflowSTRSegment> sorted = Segments;
    std::stable_sort(sorted.begin(), sorted.end(), [](const ZModflowSTRSegment& a, const ZModflowSTRSegment& b) {
        return a.SegmentNumber < b.SegmentNumber;
    });
    return sorted;
}

QList<const ZModflowSTRCell*> ZSTRPeriodData::segmentReaches(int segmentNumber) const
{
    // The map sorts by reach number, and a later assignment overwrites an earlier one: reaches
    // numbered 2, 1, 2 give the second entry, then the third. The pointers refer into Reaches and
    // are valid only until that list changes.
    std::map<int, const ZModflowSTRCell*> byNumber;
    for (const ZModflowSTRCell& reach : Reaches)
        if (reach.segment == segmentNumber)
            byNumber[reach.reach] = &reach;
    QList<const ZModflowSTRCell*> reaches;
    for (const auto& entry : byNumber)
        reaches.append(entry.second);
    return reaches;
}

QList<const ZModflowSTRCell*> ZSTRPeriodData::writtenReaches() const
{
    QList<const ZModflowSTRCell*> reaches;
    // The numbers come from the segment records, not from the reaches, so updateSegments has to
    // run first if new segments are to be included.
    QList<int> numbers = getSegmentNumbers();
    std::sort(numbers.begin(), numbers.end());
    for (int number : numbers)
        reaches += segmentReaches(number);
    return reaches;
}

QList<int> ZSTRPeriodData::segmentsWithRepeatedReaches() const
{
    QSet<QPair<int, int>> seen;
    QSet<int> repeated;
    for (const ZModflowSTRCell& reach : Reaches) {
        // The pair is the key, so reach 1 of segment 1 and reach 1 of segment 2 do not clash. A
        // number used three times is still reported once.
        const QPair<int, int> place(reach.segment, reach.reach);
        if (seen.contains(place))
            repeated.insert(reach.segment);
        seen.insert(place);
    }
    QList<int> numbers = repeated.values();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

namespace {

// The period element's version, and the counts of its reach and segment lists.
const char* const kVersion = "dataversion";
const char* const kReachCount = "NumberOfReaches";
const char* const kSegmentCount = "NumberOfStreamSegments";

}  // namespace

void ZSTRPeriodData::writeXML(QXmlStreamWriter& w) const
{
    w.writeStartElement(QStringLiteral("ZSTRPeriodData"));
    RecordXml::write(w, kVersion, dataversion);
    w.writeStartElement(QStringLiteral("Reaches"));
    // The count is an attribute, so it must be written before the first child element.
    RecordXml::write(w, kReachCount, int(Reaches.size()));
    for (const ZModflowSTRCell& reach : Reaches)
        reach.writeXML(w);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("Segments"));
    RecordXml::write(w, kSegmentCount, int(Segments.size()));
    for (const ZModflowSTRSegment& segment : Segments)
        segment.writeXML(w);
    w.writeEndElement();
    w.writeEndElement();
}

namespace {

// Reads `count` child elements of the list element the reader stands on, each into a new
// record appended to `records`, then leaves the list element.
template <class Record>
void readStrRecordList(QXmlStreamReader& reader, const char* countName, QList<Record>& records)
{
    const QString listName = reader.name().toString();
    // Stays 0 when the count attribute is absent, and then no records are read.
    int count = 0;
    RecordXml::read(reader.attributes(), countName, count);
    // The count is tested first, so no further start element is consumed once enough records are
    // read.
    for (int i = 0; i < count && reader.readNextStartElement(); ++i) {
        Record record;
        record.readXML(reader);
        records.append(record);
        // ZModflowSTRSegment::readXML leaves the reader on its start element; without this step
        // the next search would look inside the record instead of after it.
        reader.skipCurrentElement();
    }
    RecordXml::skipToEndOf(reader, listName);
}

}  // namespace

void ZSTRPeriodData::readXML(QXmlStreamReader& reader)
{
    // Cleared before anything is read, so input without an element leaves empty lists, not the
    // previous period's.
    Reaches.clear();
    Segments.clear();
    if (!reader.readNextStartElement())
        return;
    RecordXml::read(reader.attributes(), kVersion, dataversion);
    // Each branch must leave its element completely, because the loop ends at the first end tag it
    // meets, meant to be that of the period element.
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("Reaches"))
            readStrRecordList(reader, kReachCount, Reaches);
        else if (reader.name() == QLatin1String("Segments"))
            readStrRecordList(reader, kSegmentCount, Segments);
        else
            reader.skipCurrentElement();
    }
}
