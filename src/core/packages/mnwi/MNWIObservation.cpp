/*
 * Compares observations member by member and streams them in a field order that the two operators
 * must keep alike.
 */
#include "core/packages/mnwi/MNWIObservation.h"

#include "core/values/XDataStream.h"

bool MNWIObservation::operator==(const MNWIObservation& other) const
{
    return wellKey == other.wellKey && fileName == other.fileName && QNDflag == other.QNDflag &&
           QBHflag == other.QBHflag && CONCflag == other.CONCflag;
}

XDataStream& operator<<(XDataStream& s, const MNWIObservation& o)
{
    s << o.wellKey << o.fileName << qint32(o.QNDflag) << qint32(o.QBHflag) << qint32(o.CONCflag);
    return s;
}

XDataStream& operator>>(XDataStream& s, MNWIObservation& o)
{
    // The stream holds 32-bit flags, so they arrive in locals of that type before going into the
    // int members.
    qint32 qnd = 0, qbh = 0, conc = 0;
    s >> o.wellKey >> o.fileName >> qnd >> qbh >> conc;
    o.QNDflag = qnd;
    o.QBHflag = qbh;
    o.CONCflag = conc;
    return s;
}
