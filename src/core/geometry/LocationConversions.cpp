/*
 * Converts a typed location between longitude/latitude, World Mercator and UTM by choosing the
 * matching MapCoordinates function for each pair of systems. Results are built in a copy of the
 * input and handed over only when the status is 0, so a failed call never exposes partial output.
 * Only the UTM side uses the caller's datum; the other side is fixed to kWgs84.
 */
#include "core/geometry/LocationConversions.h"

#include "core/geometry/MapCoordinates.h"

namespace LocationConversions {

namespace {

const char* const kWgs84 = "WGE";

int toUtm(System from, const Location& in, const QString& datum, Location& out)
{
    QString hemisphere;
    int status = 0;
    // The geodetic functions take latitude before longitude, hence y before x; the Mercator ones
    // take x first.
    if (from == Geographic)
        status = geodeticToUtm(in.y, in.x, kWgs84, &out.x, &out.y, &out.zone, &hemisphere, datum);
    else
        status = mercatorToUtm(in.x, in.y, kWgs84, &out.x, &out.y, &out.zone, &hemisphere, datum);
    out.hemisphere = hemisphere.contains('N') ? 'N' : 'S';
    return status;
}

int fromUtm(System to, const Location& in, const QString& datum, Location& out)
{
    if (to == Geographic)
        return utmToGeodetic(in.x, in.y, in.zone, in.hemisphere, datum, &out.y, &out.x, kWgs84);
    return utmToMercator(in.x, in.y, in.zone, in.hemisphere, datum, &out.x, &out.y, kWgs84);
}

}  // namespace

QString datumCode(int index)
{
    switch (index) {
    case 1: return QStringLiteral("NAR-C");
    case 2: return QStringLiteral("NAS-C");
    default: return QString(kWgs84);
    }
}

int convert(System from, System to, const Location& location, const QString& datum, Location& result)
{
    Location out = location;
    int status = 0;
    // Equal systems return the input as it is, UTM included; moving UTM numbers to another datum
    // is the job of changeUtmDatum.
    if (from == to)
        status = 0;
    else if (to == Utm)
        status = toUtm(from, location, datum, out);
    else if (from == Utm)
        status = fromUtm(to, location, datum, out);
    else if (to == Mercator)
        status = geodeticToMercator(location.y, location.x, kWgs84, &out.x, &out.y, kWgs84);
    else
        status = mercatorToGeodetic(location.x, location.y, kWgs84, &out.y, &out.x, kWgs84);
    // The helpers may already have overwritten fields of out when they fail, so the untouched
    // input is returned instead.
    result = status == 0 ? out : location;
    return status;
}

int changeUtmDatum(const Location& location, const QString& fromDatum, const QString& toDatum,
                   Location& result)
{
    Location out = location;
    QString hemisphere;
    const int status = utmToUtm(location.x, location.y, location.zone, location.hemisphere, fromDatum,
                                &out.x, &out.y, &out.zone, &hemisphere, toDatum);
    out.hemisphere = hemisphere.contains('N') ? 'N' : 'S';
    result = status == 0 ? out : location;
    return status;
}

int toMap(System system, const Location& location, const QString& datum, double& x, double& y)
{
    Location map;
    // On failure convert returns the input, so x and y then hold the unconverted numbers and the
    // status must be checked before they are used.
    const int status = convert(system, Mercator, location, system == Utm ? datum : QString(kWgs84), map);
    x = map.x;
    y = map.y;
    return status;
}

}  // namespace LocationConversions
