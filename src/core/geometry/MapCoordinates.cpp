/*
 * Converts coordinates by building a PROJ definition string for each side and running the
 * transformation between the two. The public functions pair a builder such as mercatorSystem with
 * a datum code and go through convertBetweenDatums, which resolves the codes, and convert, which
 * does the work; UTM output takes an extra step to find its zone. Transformations live in one
 * cache for the whole program, keyed by the two strings. That cache and its PROJ context are
 * shared without a lock, so calls must not overlap on several threads.
 */
#include "core/geometry/MapCoordinates.h"

#include <proj.h>

#include <QHash>
#include <QPair>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr int kFailed = 1;

// PROJ parameters of each datum code.
QString datumDefinition(const QString& code)
{
    if (code == "WGE")
        return "+datum=WGS84";
    if (code == "WGC")
        return "+ellps=WGS72 +towgs84=0,0,4.5,0,0,0.554,0.2263";
    // Both codes give the same string, so they also share cached transformations. The zero shift
    // makes this datum coincide with WGS 84.
    if (code == "NAR" || code == "NAR-C")
        return "+ellps=GRS80 +towgs84=0,0,0,0,0,0,0";
    // North American 1927, the mean shift for the conterminous United States (Clarke 1866).
    if (code == "NAS-C")
        return "+ellps=clrk66 +towgs84=-8,160,176";
    // The empty string marks an unknown code; convertBetweenDatums and the many-point
    // mercatorToGeodetic turn it into a failure status.
    return QString();
}

QString geodeticSystem(const QString& datum)
{
    return "+proj=longlat " + datum;
}

QString mercatorSystem(const QString& datum)
{
    return "+proj=merc +lat_ts=0 +lon_0=0 +k=1 +x_0=0 +y_0=0 " + datum;
}

QString utmSystem(int zone, char hemisphere, const QString& datum)
{
    // Northings in the south need +south to get the southern false northing. Zone 33 with 'S' on
    // "WGE" gives "+proj=utm +zone=33 +south +datum=WGS84".
    return QString("+proj=utm +zone=%1 %2%3").arg(zone).arg(hemisphere == 'S' ? "+south " : "").arg(datum);
}

QString albersSystem(const QString& datum)
{
    return "+proj=aea +lat_0=0 +lon_0=0 +lat_1=40 +lat_2=50 +x_0=0 +y_0=0 " + datum;
}

// Transformations are cached: the status bar converts on every mouse move.
class TransformCache
{
public:
    ~TransformCache()
    {
        // The transformations were created in the context, so they are destroyed before it.
        for (PJ* p : qAsConst(m_transforms))
            proj_destroy(p);
        proj_context_destroy(m_context);
    }

    // Returns the transformation for the pair, creating it on first request, or null when PROJ
    // cannot build one. The cache keeps ownership, so callers must not destroy the result.
    PJ* get(const QString& from, const QString& to)
    {
        const auto key = qMakePair(from, to);
        auto found = m_transforms.constFind(key);
        if (found != m_transforms.constEnd())
            return found.value();
        // Without +type=crs PROJ would read the string as a bare projection operation instead of a
        // coordinate system. The temporary byte arrays live until the call has returned.
        PJ* raw = proj_create_crs_to_crs(m_context, (from + " +type=crs").toUtf8().constData(),
                                         (to + " +type=crs").toUtf8().constData(), nullptr);
        // Fixes the axis order to longitude/latitude and easting/northing, on which the callers
        // rely. It yields a new object, so the raw one is released right after.
        PJ* normalised = raw ? proj_normalize_for_visualization(m_context, raw) : nullptr;
        proj_destroy(raw);
        // A null is stored as well, so a pair that cannot be built is not tried again on each
        // call.
        m_transforms.insert(key, normalised);
        return normalised;
    }

private:
    PJ_CONTEXT* m_context = proj_context_create();
    QHash<QPair<QString, QString>, PJ*> m_transforms;
};

TransformCache& transforms()
{
    // Built on first use and destroyed at program exit.
    static TransformCache cache;
    return cache;
}

// Converts (a, b) -- longitude/latitude in degrees or easting/northing -- between two systems.
int convert(const QString& from, const QString& to, double a, double b, double* outA, double* outB)
{
    *outA = 0.0;
    *outB = 0.0;
    // NaN and infinity are refused before the cache is touched; the outputs are already 0 by then.
    if (!std::isfinite(a) || !std::isfinite(b))
        return kFailed;
    PJ* transform = transforms().get(from, to);
    if (!transform)
        return kFailed;
    // The transformation is reused, and an error left by an earlier point would otherwise make
    // this one look failed.
    proj_errno_reset(transform);
    const PJ_COORD result = proj_trans(transform, PJ_FWD, proj_coord(a, b, 0, 0));
    // PROJ marks a point it cannot convert with HUGE_VAL, so the result is checked as well as the
    // error number.
    if (proj_errno(transform) != 0 || !std::isfinite(result.xy.x) || !std::isfinite(result.xy.y)
        || result.xy.x == HUGE_VAL)
        return kFailed;
    *outA = result.xy.x;
    *outB = result.xy.y;
    return 0;
}

// The latitude range that UTM covers; beyond it the polar regions use another grid.
bool validUtmLatitude(double lat)
{
    return lat >= -80.0 && lat <= 84.0;
}


bool validUtmInput(int zone, char hemisphere)
{
    return zone >= 1 && zone <= 60 && (hemisphere == 'N' || hemisphere == 'S');
}

using SystemOf = std::function<QString(const QString& datum)>;

// Returns a builder rather than a string, because the datum text is known only inside
// convertBetweenDatums. A bad zone or hemisphere gives an empty string, which is reported there as
// a failure.
SystemOf utmSystemOf(int zone, char hemisphere)
{
    return [zone, hemisphere](const QString& datum) {
        return validUtmInput(zone, hemisphere) ? utmSystem(zone, hemisphere, datum) : QString();
    };
}

// Converts between two systems, each on the datum of its code.
int convertBetweenDatums(const SystemOf& from, const QString& datumIn, const SystemOf& to,
                         const QString& datumOut, double a, double b, double* outA, double* outB)
{
    const QString in = datumDefinition(datumIn), out = datumDefinition(datumOut);
    // A builder is not called for an unknown datum: it would put its projection text in front of
    // nothing and return a string that no longer looks empty.
    const QString fromSystem = in.isEmpty() ? QString() : from(in);
    const QString toSystem = out.isEmpty() ? QString() : to(out);
    if (fromSystem.isEmpty() || toSystem.isEmpty()) {
        *outA = *outB = 0.0;
        return kFailed;
    }
    return convert(fromSystem, toSystem, a, b, outA, outB);
}

// Converts to UTM in the zone and hemisphere that hold the point.
int toUtm(const SystemOf& from, const QString& datumIn, double a, double b, const QString& datumOut,
          double* easting, double* northing, int* zone, QString* hemisphere)
{
    *zone = 0;
    *hemisphere = QString();
    double lng, lat;
    // The zone depends on longitude and latitude, so the point goes to geodetic coordinates first,
    // already on the output datum. The projection below then stays within that datum.
    int status = convertBetweenDatums(from, datumIn, geodeticSystem, datumOut, a, b, &lng, &lat);
    if (status == 0 && !validUtmLatitude(lat))
        status = kFailed;
    if (status != 0) {
        *easting = *northing = 0.0;
        return status;
    }
    *zone = utmZoneOf(lat, lng);
    // The equator itself counts as north.
    const char h = lat < 0.0 ? 'S' : 'N';
    *hemisphere = QString(QChar(h));
    return convertBetweenDatums(geodeticSystem, datumOut, utmSystemOf(*zone, h), datumOut, lng, lat,
                                easting, northing);
}

}  // namespace

int utmZoneOf(double lat, double lng)
{
    // Brings the longitude to 0 to 360 counted from the date line. For -183 the remainder is -3,
    // which becomes 357 and so zone 60; 180 gives 0 and zone 1, the same as -180.
    double l = std::fmod(lng + 180.0, 360.0);
    if (l < 0.0)
        l += 360.0;
    int zone = int(l / 6.0) + 1;
    // A tiny negative remainder plus 360 can round to exactly 360, which would give zone 61.
    if (zone > 60)
        zone = 60;
    // Norway exception: zone 32 is widened westwards, so latitude 60, longitude 5 gets 32 instead
    // of the regular 31.
    if (lat >= 56.0 && lat < 64.0 && lng >= 3.0 && lng < 12.0)
        zone = 32;
    // Svalbard exception: zones 32, 34 and 36 are not used here. Latitude 78, longitude 10 would
    // regularly fall in 32 and gets 33.
    if (lat >= 72.0 && lng >= 0.0 && lng < 42.0) {
        if (lng < 9.0)
            zone = 31;
        else if (lng < 21.0)
            zone = 33;
        else if (lng < 33.0)
            zone = 35;
        else
            zone = 37;
    }
    return zone;
}

int geodeticToMercator(double lat, double lng, const QString& datumIn, double* x, double* y,
                       const QString& datumOut)
{
    // Arguments go in as longitude, latitude, the order of the normalised transformations,
    // although the signature has latitude first.
    return convertBetweenDatums(geodeticSystem, datumIn, mercatorSystem, datumOut, lng, lat, x, y);
}

int mercatorToGeodetic(double x, double y, const QString& datumIn, double* lat, double* lng,
                       const QString& datumOut)
{
    return convertBetweenDatums(mercatorSystem, datumIn, geodeticSystem, datumOut, x, y, lng, lat);
}

int mercatorToGeodetic(const std::vector<double>& x, const std::vector<double>& y, const QString& datumIn,
                       std::vector<double>& lat, std::vector<double>& lng, std::vector<bool>& converted,
                       const QString& datumOut)
{
    // Surplus values of the longer vector are ignored. The inputs are copied into the outputs
    // because PROJ converts the arrays in place.
    const size_t count = std::min(x.size(), y.size());
    lng = std::vector<double>(x.begin(), x.begin() + count);
    lat = std::vector<double>(y.begin(), y.begin() + count);
    converted.assign(count, false);
    const QString in = datumDefinition(datumIn), out = datumDefinition(datumOut);
    PJ* transform = in.isEmpty() || out.isEmpty() ? nullptr : transforms().get(mercatorSystem(in), geodeticSystem(out));
    // With no transformation, every flag stays false and both outputs are filled with zeros.
    if (!transform) {
        std::fill(lng.begin(), lng.end(), 0.0);
        std::fill(lat.begin(), lat.end(), 0.0);
        return kFailed;
    }
    proj_errno_reset(transform);
    // The strides step through plain arrays of doubles; height and time are not supplied.
    proj_trans_generic(transform, PJ_FWD, lng.data(), sizeof(double), count, lat.data(), sizeof(double), count,
                       nullptr, 0, 0, nullptr, 0, 0);
    for (size_t i = 0; i < count; ++i) {
        // Each point is judged by its own values, by the same rule as in convert, so one bad point
        // does not spoil the others and the call still returns 0.
        converted[i] = std::isfinite(x[i]) && std::isfinite(y[i]) && std::isfinite(lng[i]) && std::isfinite(lat[i])
                       && lng[i] != HUGE_VAL && lat[i] != HUGE_VAL;
        if (!converted[i])
            lng[i] = lat[i] = 0.0;
    }
    return 0;
}

int geodeticToUtm(double lat, double lng, const QString& datumIn, double* easting,
                  double* northing, int* zone, QString* hemisphere, const QString& datumOut)
{
    return toUtm(geodeticSystem, datumIn, lng, lat, datumOut, easting, northing, zone, hemisphere);
}

int mercatorToUtm(double x, double y, const QString& datumIn, double* easting, double* northing,
                  int* zone, QString* hemisphere, const QString& datumOut)
{
    return toUtm(mercatorSystem, datumIn, x, y, datumOut, easting, northing, zone, hemisphere);
}

int utmToGeodetic(double easting, double northing, int zone, char hemisphere,
                  const QString& datumIn, double* lat, double* lng, const QString& datumOut)
{
    return convertBetweenDatums(utmSystemOf(zone, hemisphere), datumIn, geodeticSystem, datumOut,
                                easting, northing, lng, lat);
}

int utmToMercator(double easting, double northing, int zone, char hemisphere,
                  const QString& datumIn, double* x, double* y, const QString& datumOut)
{
    return convertBetweenDatums(utmSystemOf(zone, hemisphere), datumIn, mercatorSystem, datumOut,
                                easting, northing, x, y);
}

int utmToUtm(double easting, double northing, int zone, char hemisphere, const QString& datumIn,
             double* easting2, double* northing2, int* zone2, QString* hemisphere2,
             const QString& datumOut)
{
    // Also serves to move a point to another datum; the zone is worked out afresh, so zone2 can
    // differ from zone near a boundary.
    return toUtm(utmSystemOf(zone, hemisphere), datumIn, easting, northing, datumOut, easting2,
                 northing2, zone2, hemisphere2);
}

int geodeticToAlbers(double lat, double lng, const QString& datumIn, double* easting,
                     double* northing, const QString& datumOut)
{
    return convertBetweenDatums(geodeticSystem, datumIn, albersSystem, datumOut, lng, lat, easting,
                                northing);
}

QString cartesianCoordinatesText(double x, double y)
{
    // Prints the numbers as given, rounded to whole units, with no conversion that could fail.
    return QString("[Cartesian] (X, Y) = (%1, %2)").arg(x, 0, 'f', 0).arg(y, 0, 'f', 0);
}

QString geographicCoordinatesText(double x, double y)
{
    double lat, lng;
    if (mercatorToGeodetic(x, y, "WGE", &lat, &lng, "WGE") != 0)
        return QString();
    // Longitude is printed first, with six decimals, which is about 0.1 m on the ground.
    return QString("[WGS84] (Lng, Lat) = (%1, %2)").arg(lng, 0, 'f', 6).arg(lat, 0, 'f', 6);
}

QString utmCoordinatesText(double x, double y)
{
    double easting, northing;
    int zone;
    QString hemisphere;
    if (mercatorToUtm(x, y, "WGE", &easting, &northing, &zone, &hemisphere, "WGE") != 0)
        return QString();
    return QString("[UTM] %1 %2: (%3, %4)")
        .arg(zone)
        .arg(hemisphere)
        .arg(easting, 0, 'f', 0)
        .arg(northing, 0, 'f', 0);
}
