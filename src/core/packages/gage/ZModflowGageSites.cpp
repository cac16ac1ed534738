/*
 * Turns a flat list of reaches into gage lines, using a list for the segments' order and a map for
 * their reaches.
 */
#include "core/packages/gage/ZModflowGageSites.h"

#include <QMap>

QList<ZModflowGageSites::StreamGageLine> ZModflowGageSites::ownGageLines(const QList<Reach>& reaches)
{
    QList<int> segments;
    QMap<int, QMap<int, bool>> reachesBySegment;
    for (const Reach& reach : reaches) {
        if (!segments.contains(reach.segment))
            segments.append(reach.segment);
        // A repeated pair overwrites the flag too: true and then false for segment 2, reach 1
        // gives no line.
        reachesBySegment[reach.segment][reach.reach] = reach.gage;
    }
    QList<StreamGageLine> lines;
    for (int segment : segments) {
        const QMap<int, bool>& ofSegment = reachesBySegment[segment];
        for (auto it = ofSegment.cbegin(); it != ofSegment.cend(); ++it)
            if (it.value())
                lines.append({segment, it.key(), kStreamGageUnit, 1});
    }
    return lines;
}
