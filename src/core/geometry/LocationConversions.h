#pragma once

#include <QString>

// The coordinate systems in which a location can be typed, and the conversions between them on
// a datum (see MapCoordinates). The map works in World Mercator on WGS 1984.
namespace LocationConversions {

enum System { Geographic = 0, Mercator = 1, Utm = 2 };

// Two numbers with, for UTM, the zone (1 to 60) and hemisphere ('N' or 'S'). Geographic is
// longitude (x) and latitude (y) in degrees.
struct Location
{
    double x = 0;
    double y = 0;
    int zone = 1;
    char hemisphere = 'N';
};

// The datum code of a datum list index: 0 "WGE", 1 "NAR-C", 2 "NAS-C"; "WGE" for any other.
QString datumCode(int index);

// The location in another system. Geographic and Mercator numbers are on "WGE"; UTM numbers
// are on `datum`. UTM output takes the zone and hemisphere that hold the point. Returns 0 on
// success; on failure `result` is the input unchanged.
int convert(System from, System to, const Location& location, const QString& datum, Location& result);

// UTM numbers on another datum.
int changeUtmDatum(const Location& location, const QString& fromDatum, const QString& toDatum,
                   Location& result);

// The location as a World Mercator map point on WGS 1984; 0 on success.
int toMap(System system, const Location& location, const QString& datum, double& x, double& y);

}  // namespace LocationConversions
