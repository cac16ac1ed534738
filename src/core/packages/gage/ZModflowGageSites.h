#pragma once

#include "core/streams/ZModflowSFR2Cell.h"

#include <QList>

// Gaging stations are flags on the lakes of the lake package and on the reaches of the
// streamflow-routing package. Those packages implement this beside ZModflowPackage so that the
// gage package can gather and set the flags.
class ZModflowGageSites
{
public:
    struct Reach {
        int segment = 0;
        int reach = 0;
        bool gage = false;
    };
    // A stream record of the GAGE file as written: GAGESEG GAGERCH UNIT OUTTYPE.
    struct StreamGageLine {
        int segment = 0;
        int reach = 0;
        int unit = 0;
        int outType = 0;
        bool operator==(const StreamGageLine& o) const
        {
            return segment == o.segment && reach == o.reach && unit == o.unit && outType == o.outType;
        }
    };
    static constexpr int kStreamGageUnit = 523;

    virtual ~ZModflowGageSites() = default;

    // Where a lake gage's record sends its output: the unit and, where the record gives one
    // (after a negative unit), OUTTYPE; -1 where it gives none (the engine's OUTTYPE 0).
    struct LakeGageOutput {
        int unit = 0;
        int outType = -1;
        bool operator==(const LakeGageOutput& other) const { return unit == other.unit && outType == other.outType; }
    };

    // Lake gage flags by lake index (lake number - 1); an absent lake has no gage.
    virtual QList<bool> lakeGageFlags() const { return {}; }
    // The records of each lake by lake index, with the units the written files give them: none
    // for a lake without a gage.
    virtual QList<QList<LakeGageOutput>> lakeGageOutputs() const { return {}; }
    // Sets the flag of lake number (from 1) and adds the record of an imported gage file; false
    // when the package has no such lake.
    virtual bool addLakeGage(int /*lakeNumber*/, const LakeGageOutput& /*output*/) { return false; }
    // The reaches in the package's order.
    virtual QList<Reach> gageReaches() const { return {}; }
    // Sets the flag of a reach; false when the package has no such reach.
    virtual bool setReachGage(int /*segment*/, int /*reach*/, bool /*on*/) { return false; }
    // Sets the flag of a reach and adds the record of an imported gage file; false when the
    // package has no such reach. Without records of their own the flag alone is kept.
    virtual bool addReachGage(int segment, int reach, const ZModflowSFR2Cell::GageRecord& /*record*/)
    {
        return setReachGage(segment, reach, true);
    }
    // The stream records of the GAGE file: by default each gaged reach on unit 523 with OUTTYPE
    // 1 (ownGageLines).
    virtual QList<StreamGageLine> streamGageLines() const { return ownGageLines(gageReaches()); }

    // The program's own records of the gaged reaches: segments in order of first appearance,
    // reaches ascending within a segment (a later reach of the same numbers replaces the
    // earlier one), each on unit 523 with OUTTYPE 1.
    static QList<StreamGageLine> ownGageLines(const QList<Reach>& reaches);
};
