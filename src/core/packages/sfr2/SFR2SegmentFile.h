#pragma once

#include "core/streams/ZModflowSFR2Segment.h"

#include <QByteArray>
#include <QList>

class QIODevice;

// The segment file of the segment editor: "#StreamSegments", the format version, the number of
// segments, then per segment one line of its numbers and eight "XCPT,ZCPT" lines; lines end in
// CR LF and fields are separated by commas. Version 1.2 (written) lists NSEG, ICALC, OUTSEG,
// IUPSEG, IPRIOR, FLOW, RUNOFF, ETSW, PPTSW, ROUGHCH, ROUGHBK, WIDTH1, WIDTH2, DEPTH1, DEPTH2,
// HCOND1, HCOND2, THICKM1, THICKM2, ELEVUP, ELEVDN; version 1.1 stops after DEPTH2; version 1
// also lacks ROUGHBK (read as ROUGHCH) and the cross-section lines.
class SFR2SegmentFile
{
public:
    enum Status { Ok, NoMarker };

    struct ReadResult {
        Status status = Ok;
        QList<ZModflowSFR2Segment> segments;
    };

    static QByteArray compose(const QList<ZModflowSFR2Segment>& segments);
    // Fields are split at commas and white space; a missing field or line reads as 0, the
    // segments beyond the file's end as new ones. The marker may be in any letter case, with
    // other text around it.
    static ReadResult read(QIODevice& device);
};
