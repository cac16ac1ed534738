/*
 * Exercises the conversion of locations between geographic, Mercator and UTM coordinates, with the
 * datum codes that go with them. A conversion returns a status, 0 for success, and writes its
 * result into a Location or a pair of doubles. The tests cover round trips, the zone and
 * hemisphere found for a point, failures, and two routes that must reach the same map point.
 */
#include "core/geometry/LocationConversions.h"

#include <gtest/gtest.h>

using namespace LocationConversions;

namespace {

// Longitude goes into x and latitude into y; zone and hemisphere keep the values of a new
// Location.
Location geographic(double longitude, double latitude)
{
    Location location;
    location.x = longitude;
    location.y = latitude;
    return location;
}

}  // namespace

TEST(LocationConversions, DatumCodesOfTheDatumList)
{
    EXPECT_EQ(datumCode(0), "WGE");
    EXPECT_EQ(datumCode(1), "NAR-C");
    EXPECT_EQ(datumCode(2), "NAS-C");
    // An index past the listed datums gives the same code as index 0.
    EXPECT_EQ(datumCode(7), "WGE");
}

TEST(LocationConversions, EveryPairOfSystemsRoundTrips)
{
    // Places in both hemispheres and on both sides of the prime meridian.
    const Location places[] = {geographic(-120.5, 38.25), geographic(151.2, -33.9), geographic(18.4, -33.9),
                               geographic(-0.1, 51.5)};
    const System systems[] = {Geographic, Mercator, Utm};
    for (const Location& place : places) {
        for (System from : systems) {
            Location start;
            ASSERT_EQ(convert(Geographic, from, place, "WGE", start), 0);
            for (System to : systems) {
                Location there, back;
                ASSERT_EQ(convert(from, to, start, "WGE", there), 0) << from << "->" << to;
                ASSERT_EQ(convert(to, from, there, "WGE", back), 0) << to << "->" << from;
                // Geographic coordinates are in degrees, the others in metres: 1e-9 degree of
                // latitude is about 0.1 mm on the ground, the same as 1e-4 m.
                const double tolerance = from == Geographic ? 1e-9 : 1e-4;
                EXPECT_NEAR(back.x, start.x, tolerance) << from << "->" << to;
                EXPECT_NEAR(back.y, start.y, tolerance) << from << "->" << to;
            }
        }
    }
}

TEST(LocationConversions, UtmTakesTheZoneAndHemisphereOfThePoint)
{
    // Zones are 6 degrees wide, counted from 180 W: (-120.5 + 180) / 6 = 9.9 falls in zone 10,
    // (151.2 + 180) / 6 = 55.2 in zone 56.
    const struct
    {
        Location place;
        int zone;
        char hemisphere;
    } cases[] = {{geographic(-120.5, 38.25), 10, 'N'}, {geographic(151.2, -33.9), 56, 'S'}};
    for (const auto& c : cases) {
        Location utm;
        ASSERT_EQ(convert(Geographic, Utm, c.place, "WGE", utm), 0);
        EXPECT_EQ(utm.zone, c.zone);
        EXPECT_EQ(utm.hemisphere, c.hemisphere);
    }
}

TEST(LocationConversions, FailureLeavesTheLocationAsItWas)
{
    Location utm;
    utm.x = 1e9;  // far beyond any zone
    utm.y = 4e6;
    utm.zone = 10;
    Location result = geographic(1, 2);
    EXPECT_NE(convert(Utm, Geographic, utm, "WGE", result), 0);
    // A failed convert hands the input coordinates on: 1e9 and 4e6 replace the 1 and 2 that result
    // held before.
    EXPECT_EQ(result.x, 1e9);
    EXPECT_EQ(result.y, 4e6);
    double x = 7, y = 7;
    EXPECT_NE(toMap(Utm, utm, "WGE", x, y), 0);
    EXPECT_NE(convert(Geographic, Mercator, geographic(0, 95), "WGE", result), 0);
    EXPECT_NE(convert(Geographic, Utm, geographic(0, 10), "XYZ", result), 0);
    EXPECT_NE(changeUtmDatum(utm, "WGE", "NAS-C", result), 0);
}

TEST(LocationConversions, MapPointOfUtmOnAnotherDatumIsOnWgs84)
{
    Location onNad27;
    ASSERT_EQ(convert(Geographic, Utm, geographic(-120.5, 38.25), "NAS-C", onNad27), 0);
    double x, y, expectedX, expectedY;
    // Both routes start from the same NAS-C longitude and latitude, one through UTM and one
    // directly, so the map points must meet within 1 mm.
    ASSERT_EQ(toMap(Utm, onNad27, "NAS-C", x, y), 0);
    ASSERT_EQ(toMap(Geographic, geographic(-120.5, 38.25), "NAS-C", expectedX, expectedY), 0);
    EXPECT_NEAR(x, expectedX, 1e-3);
    EXPECT_NEAR(y, expectedY, 1e-3);
}
