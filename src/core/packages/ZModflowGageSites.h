#pragma once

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

    virtual ~ZModflowGageSites() = default;

    // Lake gage flags by lake index (lake number - 1); an absent lake has no gage.
    virtual QList<bool> lakeGageFlags() const { return {}; }
    // Sets the flag of lake number (from 1); false when the package has no such lake.
    virtual bool setLakeGage(int /*lakeNumber*/, bool /*on*/) { return false; }
    // The reaches in the package's order.
    virtual QList<Reach> gageReaches() const { return {}; }
    // Sets the flag of a reach; false when the package has no such reach.
    virtual bool setReachGage(int /*segment*/, int /*reach*/, bool /*on*/) { return false; }
};
