/*
 * Gives a new segment its eight zero pairs and compares segments field by field, version and name
 * included.
 */
#include "common/ZModflowSFR2Segment.h"

ZModflowSFR2Segment::ZModflowSFR2Segment()
{
    // Indexes 0 to 7 of eightpoint are thus valid from construction.
    for (int i = 0; i < 8; ++i)
        eightpoint.append(qMakePair(0.0, 0.0));
}

bool ZModflowSFR2Segment::operator==(const ZModflowSFR2Segment& o) const
{
    // Exact comparison without tolerance; the eightpoint pairs must also match in order.
    return m_DataVersion == o.m_DataVersion && nseg == o.nseg && icalc == o.icalc
           && outseg == o.outseg && iupseg == o.iupseg && iprior == o.iprior && flow == o.flow
           && runoff == o.runoff && etsw == o.etsw && pptsw == o.pptsw && roughch == o.roughch
           && width1 == o.width1 && width2 == o.width2 && depth1 == o.depth1
           && depth2 == o.depth2 && hcond1 == o.hcond1 && hcond2 == o.hcond2
           && thickm1 == o.thickm1 && thickm2 == o.thickm2 && elevup == o.elevup
           && elevdn == o.elevdn && roughbk == o.roughbk && eightpoint == o.eightpoint
           && name == o.name;
}
