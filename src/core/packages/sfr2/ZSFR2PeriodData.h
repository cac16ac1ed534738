#pragma once

#include "core/streams/ZModflowSFR2Cell.h"
#include "core/streams/ZModflowSFR2Segment.h"

#include <QList>
#include <QMap>
#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

// The streamflow-routing data of one stress period: its segments (input items 6a to 6e) and, per
// reach id, the reach's stream-transport boundary type and source concentrations.
class ZSFR2PeriodData
{
public:
    static constexpr double CurrentVersion = 1.1;

    ZSFR2PeriodData() = default;
    ZSFR2PeriodData(const ZSFR2PeriodData&) = default;
    ZSFR2PeriodData& operator=(const ZSFR2PeriodData&) = default;
    virtual ~ZSFR2PeriodData() = default;

    // Appends a default segment numbered `number` unless one has that number.
    virtual void addSegment(int number);
    // A default segment for every segment number of the reaches that no segment has yet, in
    // order of first appearance; nothing is removed or reordered.
    virtual void updateSegments(const QList<ZModflowSFR2Cell>& reaches);

    // The "ZSFR2PeriodData" element; the version becomes 1.1.
    bool writeXML(QXmlStreamWriter& writer);
    // Empties the record, then reads the next "ZSFR2PeriodData" element: version 1.1 keeps the
    // segments in an attribute, version 1.0 in the elements of a child that counts them.
    bool readXML(QXmlStreamReader& reader);
    // Empties the segments and both maps; the version stays.
    void clear();

    double dataversion = CurrentVersion;
    QList<ZModflowSFR2Segment> segment_data;
    QMap<QString, int> boundary_type;
    QMap<QString, QList<double>> reach_conc;
};

// The stored element form of the older layouts: reads the next start element's attributes into
// the segment (absent ones keep the segment's values) and skips the rest of the element.
namespace SFR2RecordXml {
bool readSegment(QXmlStreamReader& reader, ZModflowSFR2Segment& segment);
}  // namespace SFR2RecordXml
