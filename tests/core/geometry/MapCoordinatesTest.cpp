/*
 * Compares the UTM, Mercator, Albers and datum conversions with PROJ's cs2cs program, run as a
 * separate process, and with fixed reference figures. Results are also sent back through the
 * inverse functions, so both directions are tested. Where cs2cs cannot be run, the tests that need
 * it skip themselves; those on failures, fixed status texts and fixed figures run without it. The
 * conversions return 0 for success and write their results through pointers.
 */
#include "core/geometry/MapCoordinates.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <cmath>

namespace {

const char* kWgs84 = "+proj=longlat +datum=WGS84";
// An ellipsoidal Mercator, since the datum brings in the WGS84 ellipsoid; the spherical Web
// Mercator would give other northings.
const char* kWorldMercator = "+proj=merc +lon_0=0 +k=1 +x_0=0 +y_0=0 +datum=WGS84";

// Runs PROJ's cs2cs on one coordinate pair; false when it is not installed or fails.
bool cs2cs(const QString& from, const QString& to, double a, double b, double* outA, double* outB)
{
    const QString program = QStandardPaths::findExecutable("cs2cs");
    if (program.isEmpty())
        return false;
    QStringList args{"-f", "%.9f"};
    // No shell splits the definitions, so each + parameter has to become an argument of its own.
    args << from.split(' ') << "+to" << to.split(' ');
    QProcess process;
    process.start(program, args);
    process.write(QString("%1 %2\n").arg(a, 0, 'f', 12).arg(b, 0, 'f', 12).toLatin1());
    // The end of input makes cs2cs finish; with the channel open it would wait for more lines
    // until the two minute timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return false;
    // The output mixes tabs, blanks and a newline, which simplified turns into single blanks. The
    // height that follows the two coordinates is not used.
    const QStringList fields = QString::fromLatin1(process.readAllStandardOutput()).simplified().split(' ');
    if (fields.size() < 2)
        return false;
    *outA = fields[0].toDouble();
    *outB = fields[1].toDouble();
    return true;
}

QString utmDefinition(int zone, char hemisphere)
{
    // +south adds the false northing of 10,000,000 m, so positions south of the equator keep
    // positive northings.
    return QString("+proj=utm +zone=%1%2 +datum=WGS84").arg(zone).arg(hemisphere == 'S' ? " +south" : "");
}

// Latitude comes before longitude here and in the geodetic functions, but cs2cs takes longitude
// first, so the calls below swap the two.
struct Place
{
    const char* name;
    double lat, lng;
    int zone;
    char hemisphere;
};

// The zones are the expected results. For Bergen the plain rule gives (5.3 + 180) / 6 = 30.9, zone
// 31, but zone 32 is widened there. Longitudes 179.9 and -0.1 lie just inside the eastern ends of
// zones 60 and 30.
const Place kPlaces[] = {
    {"Portland", 45.5, -122.6, 10, 'N'},     {"Cape Town", -33.9, 18.4, 34, 'S'},
    {"Sao Paulo", -23.5, -46.6, 23, 'S'},    {"Tokyo", 35.7, 139.7, 54, 'N'},
    {"Bergen (zone 32 widened)", 60.4, 5.3, 32, 'N'}, {"Svalbard (zone 33)", 78.2, 15.6, 33, 'N'},
    {"Gulf of Guinea", 0.5, 3.0, 31, 'N'},   {"Date line south", -0.5, 179.9, 60, 'S'},
    {"Greenwich", 51.5, -0.1, 30, 'N'},      {"Tasmania", -42.9, 147.3, 55, 'S'},
};

}  // namespace

TEST(MapCoordinates, UtmAgreesWithCs2csAcrossZonesAndHemispheres)
{
    for (const Place& p : kPlaces) {
        double easting, northing;
        int zone;
        QString hemisphere;
        // The first datum code belongs to the input and the last to the output; equal codes keep
        // any datum shift out of this test.
        ASSERT_EQ(geodeticToUtm(p.lat, p.lng, "WGE", &easting, &northing, &zone, &hemisphere, "WGE"), 0)
            << p.name;
        EXPECT_EQ(zone, p.zone) << p.name;
        EXPECT_EQ(hemisphere, QString(QChar(p.hemisphere))) << p.name;
        double e, n;
        if (!cs2cs(kWgs84, utmDefinition(p.zone, p.hemisphere), p.lng, p.lat, &e, &n))
            GTEST_SKIP() << "cs2cs (proj-bin) is not installed";
        EXPECT_NEAR(easting, e, 1e-3) << p.name;
        EXPECT_NEAR(northing, n, 1e-3) << p.name;

        double lat, lng;
        ASSERT_EQ(utmToGeodetic(easting, northing, zone, p.hemisphere, "WGE", &lat, &lng, "WGE"), 0);
        // 1e-8 degree of latitude is about 1 mm, in line with the 1e-3 m allowed for the projected
        // values.
        EXPECT_NEAR(lat, p.lat, 1e-8) << p.name;
        EXPECT_NEAR(lng, p.lng, 1e-8) << p.name;
    }
}

TEST(MapCoordinates, MercatorAndAlbersAgreeWithCs2cs)
{
    // geodeticToAlbers is passed no parallels or origin, so those written here have to match the
    // ones it uses itself.
    const QString albers = "+proj=aea +lat_0=0 +lon_0=0 +lat_1=40 +lat_2=50 +x_0=0 +y_0=0 +datum=WGS84";
    for (const Place& p : kPlaces) {
        double x, y, e, n;
        ASSERT_EQ(geodeticToMercator(p.lat, p.lng, "WGE", &x, &y, "WGE"), 0) << p.name;
        if (!cs2cs(kWgs84, kWorldMercator, p.lng, p.lat, &e, &n))
            GTEST_SKIP() << "cs2cs (proj-bin) is not installed";
        EXPECT_NEAR(x, e, 1e-3) << p.name;
        EXPECT_NEAR(y, n, 1e-3) << p.name;

        double lat, lng;
        ASSERT_EQ(mercatorToGeodetic(x, y, "WGE", &lat, &lng, "WGE"), 0);
        EXPECT_NEAR(lat, p.lat, 1e-9);
        EXPECT_NEAR(lng, p.lng, 1e-9);

        ASSERT_EQ(geodeticToAlbers(p.lat, p.lng, "WGE", &x, &y, "WGE"), 0);
        // Asserted rather than skipped, because the call above has already shown that cs2cs runs.
        ASSERT_TRUE(cs2cs(kWgs84, albers, p.lng, p.lat, &e, &n));
        EXPECT_NEAR(x, e, 1e-3) << p.name;
        EXPECT_NEAR(y, n, 1e-3) << p.name;

        // Map point -> UTM goes through the same numbers as the geodetic route.
        double e1, n1, e2, n2;
        int z1, z2;
        QString h1, h2;
        // x and y hold Albers values by now, so the Mercator point has to be computed again.
        ASSERT_EQ(geodeticToMercator(p.lat, p.lng, "WGE", &x, &y, "WGE"), 0);
        ASSERT_EQ(mercatorToUtm(x, y, "WGE", &e1, &n1, &z1, &h1, "WGE"), 0);
        ASSERT_EQ(geodeticToUtm(p.lat, p.lng, "WGE", &e2, &n2, &z2, &h2, "WGE"), 0);
        EXPECT_EQ(z1, z2);
        EXPECT_NEAR(e1, e2, 1e-5);
        EXPECT_NEAR(n1, n2, 1e-5);
        // The hemisphere comes out as a QString but goes in as a char. e1 and n1 now receive the
        // map point, to be compared with the x and y it started from.
        ASSERT_EQ(utmToMercator(e2, n2, z2, h2[0].toLatin1(), "WGE", &e1, &n1, "WGE"), 0);
        EXPECT_NEAR(e1, x, 1e-4);
        EXPECT_NEAR(n1, y, 1e-4);
    }
}

TEST(MapCoordinates, DatumShiftAgreesWithCs2cs)
{
    // The towgs84 values are three shifts in metres, three rotations in arc seconds and a scale in
    // parts per million.
    const QString wgs72 = "+proj=longlat +ellps=WGS72 +towgs84=0,0,4.5,0,0,0.554,0.2263";
    for (const Place& p : kPlaces) {
        double e, n, e2, n2;
        int zone;
        QString hemisphere;
        // With the false northing, 6,000,000 in the south is 4,000,000 m from the equator, as far
        // as the northern value. The easting is 100 km west of the central meridian at 500,000,
        // well away from the zone's edges.
        const double easting = 400000, northing = p.hemisphere == 'N' ? 4000000 : 6000000;
        ASSERT_EQ(utmToUtm(easting, northing, p.zone, p.hemisphere, "WGE", &e2, &n2, &zone, &hemisphere, "WGC"), 0);
        double lng, lat;
        if (!cs2cs(utmDefinition(p.zone, p.hemisphere), wgs72, easting, northing, &lng, &lat))
            GTEST_SKIP() << "cs2cs (proj-bin) is not installed";
        // Second step of the reference: ellipsoid and shift are the same on both sides, so only
        // the projection remains. It uses the zone and hemisphere that utmToUtm returned.
        ASSERT_TRUE(cs2cs(wgs72, QString("+proj=utm +zone=%1%2 +ellps=WGS72 +towgs84=0,0,4.5,0,0,0.554,0.2263")
                                     .arg(zone).arg(hemisphere == "S" ? " +south" : ""),
                          lng, lat, &e, &n));
        EXPECT_NEAR(e2, e, 1e-3) << p.name;
        EXPECT_NEAR(n2, n, 1e-3) << p.name;
    }
}

TEST(MapCoordinates, FailuresReportStatusAndClearOutputs)
{
    // Start values other than 0 make the clearing visible.
    double a = 9, b = 9;
    int zone = 9;
    QString hemisphere = "X";
    EXPECT_NE(geodeticToMercator(10, 10, "XYZ", &a, &b, "WGE"), 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    // UTM stops at 84 degrees north, its zones run from 1 to 60 and its hemisphere is N or S; this
    // call and the next two break one of these rules each.
    EXPECT_NE(geodeticToUtm(85, 10, "WGE", &a, &b, &zone, &hemisphere, "WGE"), 0);
    EXPECT_NE(utmToGeodetic(500000, 0, 61, 'N', "WGE", &a, &b, "WGE"), 0);
    EXPECT_NE(utmToGeodetic(500000, 0, 31, 'Q', "WGE", &a, &b, "WGE"), 0);
    EXPECT_EQ(utmCoordinatesText(0, 1e9), QString());
}

TEST(MapCoordinates, StatusBarTexts)
{
    EXPECT_EQ(cartesianCoordinatesText(1234.56, -7.4), "[Cartesian] (X, Y) = (1235, -7)");
    EXPECT_EQ(geographicCoordinatesText(0, 0), "[WGS84] (Lng, Lat) = (0.000000, 0.000000)");
    double x, y;
    // The UTM text is made from a map point, so the position is projected first. Longitude 3 is
    // the central meridian of zone 31, which is why the easting must be 500,000.
    ASSERT_EQ(geodeticToMercator(0.5, 3.0, "WGE", &x, &y, "WGE"), 0);
    double e, n;
    int zone;
    QString h;
    ASSERT_EQ(geodeticToUtm(0.5, 3.0, "WGE", &e, &n, &zone, &h, "WGE"), 0);
    EXPECT_EQ(utmCoordinatesText(x, y),
              QString("[UTM] 31 N: (%1, %2)").arg(e, 0, 'f', 0).arg(n, 0, 'f', 0));
    EXPECT_NEAR(e, 500000, 1e-6);
}

TEST(MapCoordinates, StatusTextsAgreeWithCs2cs)
{
    for (const Place& p : kPlaces) {
        double x, y, lng, lat, e, n;
        if (!cs2cs(kWgs84, kWorldMercator, p.lng, p.lat, &x, &y))
            GTEST_SKIP() << "cs2cs (proj-bin) is not installed";
        // The expected numbers come from cs2cs alone, starting at its own Mercator point, so an
        // error that cancels out in the code's own round trips would still show.
        ASSERT_TRUE(cs2cs(kWorldMercator, kWgs84, x, y, &lng, &lat));
        EXPECT_EQ(geographicCoordinatesText(x, y),
                  QString("[WGS84] (Lng, Lat) = (%1, %2)").arg(lng, 0, 'f', 6).arg(lat, 0, 'f', 6))
            << p.name;
        ASSERT_TRUE(cs2cs(kWorldMercator, utmDefinition(p.zone, p.hemisphere), x, y, &e, &n));
        EXPECT_EQ(utmCoordinatesText(x, y), QString("[UTM] %1 %2: (%3, %4)")
                                                .arg(p.zone)
                                                .arg(p.hemisphere)
                                                .arg(e, 0, 'f', 0)
                                                .arg(n, 0, 'f', 0))
            << p.name;
    }
}

// The North American datums against PROJ's own tools: the NAD 1927 figures come from the EPSG
// transformation 1173 (the mean shift for the conterminous United States) applied with cct, then
// cs2cs from EPSG:4267 to EPSG:26710; the NAD 1983 figures from cs2cs EPSG:4269 to EPSG:26910.
TEST(MapCoordinates, NorthAmericanDatumsAgreeWithEpsgTransformations)
{
    struct Case
    {
        const char* datum;
        double easting, northing;
    };
    // One position on three datums: the NAS-C easting is 93.315 m larger and its northing 193.708
    // m smaller than for WGE, while NAR-C and WGE differ by 1 mm, which the tolerance covers.
    const Case cases[] = {
        {"NAS-C", 718855.773, 4236315.702},
        {"NAR-C", 718762.458, 4236509.409},
        {"WGE", 718762.458, 4236509.410},
    };
    for (const Case& c : cases) {
        double easting, northing;
        int zone;
        QString hemisphere;
        ASSERT_EQ(geodeticToUtm(38.25, -120.5, "WGE", &easting, &northing, &zone, &hemisphere, c.datum), 0)
            << c.datum;
        EXPECT_EQ(zone, 10) << c.datum;
        EXPECT_EQ(hemisphere, "N") << c.datum;
        EXPECT_NEAR(easting, c.easting, 2e-3) << c.datum;
        EXPECT_NEAR(northing, c.northing, 2e-3) << c.datum;

        // And back to WGS 1984 longitude and latitude.
        double lat, lng;
        // The datum codes change places: c.datum now describes the input and WGE the result.
        ASSERT_EQ(utmToGeodetic(easting, northing, zone, 'N', c.datum, &lat, &lng, "WGE"), 0) << c.datum;
        EXPECT_NEAR(lat, 38.25, 1e-8) << c.datum;
        EXPECT_NEAR(lng, -120.5, 1e-8) << c.datum;
    }
}

TEST(MapCoordinates, Nad1927ShiftAgreesWithCs2csAcrossTheUnitedStates)
{
    const QString nad27 = "+proj=longlat +ellps=clrk66 +towgs84=-8,160,176";
    const struct
    {
        double lat, lng;
    } places[] = {{45.5, -122.6}, {29.8, -95.4}, {40.7, -74.0}, {39.7, -105.0}};
    for (const auto& p : places) {
        double lat, lng, expectedLng, expectedLat;
        double x, y;
        ASSERT_EQ(geodeticToMercator(p.lat, p.lng, "WGE", &x, &y, "WGE"), 0);
        // The map point is on WGS 1984; the shift to NAS-C happens in this second call.
        ASSERT_EQ(mercatorToGeodetic(x, y, "WGE", &lat, &lng, "NAS-C"), 0);
        if (!cs2cs(kWgs84, nad27, p.lng, p.lat, &expectedLng, &expectedLat))
            GTEST_SKIP() << "cs2cs (proj-bin) is not installed";
        EXPECT_NEAR(lat, expectedLat, 1e-8);
        EXPECT_NEAR(lng, expectedLng, 1e-8);
        // If both sides ignored the datum, the two comparisons above would still pass. The limit
        // of 1e-5 degree is about 1 m.
        EXPECT_GT(std::abs(lat - p.lat) + std::abs(lng - p.lng), 1e-5);  // the datums do differ
    }
}

TEST(MapCoordinates, UnknownDatumCodesFail)
{
    double x = 1, y = 1;
    // A shortened code, a wrong suffix and lower case are all refused: codes are matched whole,
    // and case counts.
    for (const char* code : {"NAS", "NAR-X", "", "nas-c"})
        EXPECT_NE(geodeticToMercator(38.25, -120.5, code, &x, &y, "WGE"), 0) << code;
}
