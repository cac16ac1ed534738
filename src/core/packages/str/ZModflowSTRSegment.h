#pragma once

#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

// One segment of the stream package (STR) in one stress period: its number, the segments that
// flow into it and the segment it diverts water from.
class ZModflowSTRSegment
{
public:
    // The engine reads ten tributaries per segment (NTRIB is always 10).
    static constexpr int kTributaries = 10;

    ZModflowSTRSegment() = default;
    ZModflowSTRSegment(const ZModflowSTRSegment&) = default;
    ZModflowSTRSegment& operator=(const ZModflowSTRSegment&) = default;
    virtual ~ZModflowSTRSegment() = default;

    bool operator==(const ZModflowSTRSegment& other) const;

    // The "Segment" element of the period document.
    void writeXML(QXmlStreamWriter& writer) const;
    // Reads the attributes of the "Segment" element the reader stands on; a missing tributary
    // reads as 0, other absent attributes keep the record's values.
    void readXML(QXmlStreamReader& reader);

    QString m_DataVersion;
    int SegmentNumber = 0;
    int Iupseg = 0;  // the segment this one diverts from; 0 = no diversion
    int tribs[kTributaries] = {};  // tributary segment numbers; 0 = none
    QString name;  // a comment of the input files
};
