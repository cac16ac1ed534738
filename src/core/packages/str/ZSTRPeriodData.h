#pragma once

#include "core/packages/str/ZModflowSTRCell.h"
#include "core/packages/str/ZModflowSTRSegment.h"

#include <QList>

class QXmlStreamReader;
class QXmlStreamWriter;

// The stream package's data of one stress period: its reaches and its segments.
class ZSTRPeriodData
{
public:
    ZSTRPeriodData() = default;
    ZSTRPeriodData(const ZSTRPeriodData&) = default;
    ZSTRPeriodData& operator=(const ZSTRPeriodData&) = default;
    virtual ~ZSTRPeriodData() = default;

    // Appends a new segment with that number unless one has it.
    virtual void addSegment(int number);
    // A new segment for every segment number of the reaches that no segment carries, in order
    // of first use; nothing is removed.
    virtual void updateSegments();

    // Distinct segment numbers of the segment list (of the reaches), in order of first appearance.
    QList<int> getSegmentNumbers() const;
    QList<int> getReachSegmentNumbers() const;

    // The segments by ascending number (records of equal numbers keep their order).
    QList<ZModflowSTRSegment> sortedSegments() const;
    // The reaches of one segment by ascending reach number; of reaches sharing a number the one
    // later in the list.
    QList<const ZModflowSTRCell*> segmentReaches(int segmentNumber) const;
    // What the input file lists: segment by segment in ascending number (each number once), the
    // segment's reaches as segmentReaches gives them. Reaches of a number without a segment
    // record are left out.
    QList<const ZModflowSTRCell*> writtenReaches() const;
    // Numbers of the segments holding two reaches of one reach number, ascending.
    QList<int> segmentsWithRepeatedReaches() const;

    // The "ZSTRPeriodData" element with its "Reaches" and "Segments".
    void writeXML(QXmlStreamWriter& writer) const;
    // Empties both lists, then reads the "ZSTRPeriodData" element that is the reader's next
    // start element, and leaves it.
    void readXML(QXmlStreamReader& reader);

    double dataversion = 1.0;
    QList<ZModflowSTRCell> Reaches;
    QList<ZModflowSTRSegment> Segments;
};
