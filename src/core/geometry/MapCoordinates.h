#pragma once

#include <QString>

#include <vector>

// Conversions between geodetic longitude/latitude, Mercator, UTM and Albers equal-area conic
// coordinates, on PROJ. Datums are given by codes ("WGE" = WGS 1984, "WGC" = WGS 1972, "NAR" and
// "NAR-C" = NAD 1983, "NAS-C" = NAD 1927 for the conterminous United States). Angles are degrees. Each returns 0 on success and a positive status when a
// datum is unknown or the conversion failed; the outputs are written in every case (0 on failure).
//
// Mercator: origin latitude 0, central meridian 0, scale 1, no false easting/northing ("WGE" gives
// the map's World Mercator). Albers: standard parallels 40 and 50, origin 0/0. UTM output zones are
// picked from the longitude (with the Norway and Svalbard exceptions); hemisphere "N" or "S".

int geodeticToMercator(double lat, double lng, const QString& datumIn, double* x, double* y,
                       const QString& datumOut);
int mercatorToGeodetic(double x, double y, const QString& datumIn, double* lat, double* lng,
                       const QString& datumOut);
// The same for many points in one call; converted[i] is false (and the outputs 0) where a point
// could not be converted. Returns 0 when the transformation exists, else a positive status.
int mercatorToGeodetic(const std::vector<double>& x, const std::vector<double>& y, const QString& datumIn,
                       std::vector<double>& lat, std::vector<double>& lng, std::vector<bool>& converted,
                       const QString& datumOut);
int geodeticToUtm(double lat, double lng, const QString& datumIn, double* easting,
                  double* northing, int* zone, QString* hemisphere, const QString& datumOut);
int mercatorToUtm(double x, double y, const QString& datumIn, double* easting, double* northing,
                  int* zone, QString* hemisphere, const QString& datumOut);
int utmToGeodetic(double easting, double northing, int zone, char hemisphere,
                  const QString& datumIn, double* lat, double* lng, const QString& datumOut);
int utmToMercator(double easting, double northing, int zone, char hemisphere,
                  const QString& datumIn, double* x, double* y, const QString& datumOut);
int utmToUtm(double easting, double northing, int zone, char hemisphere, const QString& datumIn,
             double* easting2, double* northing2, int* zone2, QString* hemisphere2,
             const QString& datumOut);
int geodeticToAlbers(double lat, double lng, const QString& datumIn, double* easting,
                     double* northing, const QString& datumOut);

// The UTM zone (1 to 60) that holds a WGS 84 point.
int utmZoneOf(double lat, double lng);

// Status-bar texts for the map point (x, y); empty when the conversion fails.
QString cartesianCoordinatesText(double x, double y);
QString geographicCoordinatesText(double x, double y);  // x, y: World Mercator metres
QString utmCoordinatesText(double x, double y);         // x, y: World Mercator metres
