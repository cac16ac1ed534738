/*
 * Sets up a new cell and compares cells by value. m_id takes part in the comparison, so cells with
 * different keys are unequal even when all other fields match.
 */
#include "common/ZModflowSFR2Cell.h"

#include "common/GuidKey.h"

namespace {
// Fills every species slot up front, so indexes 0 to MaximumSpecies - 1 exist from construction.
QList<double> speciesList(double value)
{
    QList<double> list;
    list.reserve(ModflowCell::MaximumSpecies);
    for (int i = 0; i < ModflowCell::MaximumSpecies; ++i)
        list.append(value);
    return list;
}
}  // namespace

ZModflowSFR2Cell::ZModflowSFR2Cell()
    : conc(speciesList(NoValue)), dispsf(speciesList(0.0)), cinitsf(speciesList(0.0))
{
    DataVersion = CurrentVersion;
    m_id = createGuidKey();
    // The two keys match only at the start; neither follows later changes to the other.
    reach_id = m_id;
}

bool ZModflowSFR2Cell::operator==(const ZModflowSFR2Cell& o) const
{
    // Doubles are compared exactly, with no tolerance, so a NaN in a plain double field makes a
    // cell unequal even to itself.
    return m_id == o.m_id && name == o.name && DataVersion == o.DataVersion && Column == o.Column
           && Row == o.Row && Layer == o.Layer && cellindex3D == o.cellindex3D
           && cellindex2D == o.cellindex2D && reach_id == o.reach_id && iseg == o.iseg
           && ireach == o.ireach && rchlen == o.rchlen && slope == o.slope && strtop == o.strtop
           && strthick == o.strthick && strhc1 == o.strhc1 && thts == o.thts && thti == o.thti
           && eps == o.eps && uhc == o.uhc && parameterNumber == o.parameterNumber
           && isObservationPoint == o.isObservationPoint
           && observationPointName == o.observationPointName && weight == o.weight
           && conc == o.conc && dispsf == o.dispsf && cinitsf == o.cinitsf;
}
