#pragma once

#include "core/model/LeastPackage.h"
#include "packages/ZModflowGageSites.h"

// Lake and streamflow-routing packages as far as gages go: a lake map and a reach list.
class StandInGageSites : public LeastPackage, public ZModflowGageSites
{
public:
    StandInGageSites(ZModflowData* model, ZModflowData::PackageKind kind) : LeastPackage(model, kind, "gage sites") {}

    QList<bool> lakeGageFlags() const override { return lakes; }
    bool setLakeGage(int lakeNumber, bool on) override
    {
        if (lakeNumber < 1 || lakeNumber > lakes.size())
            return false;
        lakes[lakeNumber - 1] = on;
        return true;
    }
    QList<Reach> gageReaches() const override { return reaches; }
    bool setReachGage(int segment, int reach, bool on) override
    {
        bool found = false;
        for (Reach& r : reaches)
            if (r.segment == segment && r.reach == reach) {
                r.gage = on;
                found = true;
            }
        return found;
    }
    int stations() const
    {
        int count = int(lakes.count(true));
        for (const Reach& r : reaches)
            count += r.gage ? 1 : 0;
        return count;
    }

    QList<bool> lakes;
    QList<Reach> reaches;
};
