/*
 * Streams a pumping record in one fixed order that writer and reader must both follow, since no
 * field is tagged.
 */
#include "core/packages/mnw2/MNW2Pumping.h"

#include "core/values/ModflowCell.h"
#include "core/values/XDataStream.h"

MNW2Pumping::MNW2Pumping()
{
    for (int i = 0; i < ModflowCell::MaximumSpecies; ++i)
        Conc.append(0.0);
}

XDataStream& operator<<(XDataStream& s, const MNW2Pumping& p)
{
    s << p.DataVersion << qint32(p.Period) << qint32(p.ReservedInt) << p.QDes << p.CapMult
      << p.ReservedValue << p.Hlim << qint32(p.QCut) << p.Qfrcmn << p.Qfrcmx << p.Conc;
    return s;
}

XDataStream& operator>>(XDataStream& s, MNW2Pumping& p)
{
    qint32 period = 0, reserved = 1, qcut = 0;
    s >> p.DataVersion >> period >> reserved >> p.QDes >> p.CapMult >> p.ReservedValue >> p.Hlim
      >> qcut >> p.Qfrcmn >> p.Qfrcmx >> p.Conc;
    p.Period = period;
    // A nonzero stored value becomes 1: a stored 7 reads as 1, and just 0 marks the well as left
    // out.
    p.ReservedInt = reserved != 0 ? 1 : 0;
    p.QCut = qcut;
    return s;
}
