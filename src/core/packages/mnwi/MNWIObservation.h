#pragma once

#include <QString>

class XDataStream;

// One of the MNWI file's observation wells (item 3): an MNW2 well whose flows and water level
// the engine writes each time step to a file of its own, with the flags of what it adds (the
// flows of each node, the flows along the borehole, concentrations, which only the transport
// engines read). The well is named by its key, so a renamed well keeps its observation;
// observations of one file share its unit.
class MNWIObservation
{
public:
    QString wellKey;   // MNW2Well::GUID
    QString fileName;  // the output file, beside the model's other files
    int QNDflag = 0;
    int QBHflag = 0;
    int CONCflag = 0;

    bool operator==(const MNWIObservation& other) const;
    bool operator!=(const MNWIObservation& other) const { return !(*this == other); }
};

XDataStream& operator<<(XDataStream& s, const MNWIObservation& observation);
XDataStream& operator>>(XDataStream& s, MNWIObservation& observation);
