/*
 * Works out distances, bearings and end points on the earth, as plain functions that share nothing
 * but two constants. Three of them use a sphere of the equatorial radius; vincentyDistance
 * iterates on an ellipsoid and is the only one that can report failure. Units differ between them:
 * metersToRadians yields the angular distance that computeDestination takes, but a bearing from
 * computeBearing is in degrees and must be turned into radians before it is passed there.
 */
#include "core/geometry/Geodesy.h"

#include <cmath>

namespace {
constexpr double kEarthRadius = 6378137.0;
constexpr double kRadiansPerDegree = 0.017453292519943295;
}  // namespace

double metersToRadians(double metres)
{
    return metres / kEarthRadius;
}

double computeBearing(const ZPoint2D& from, const ZPoint2D& to)
{
    const double phi1 = from.y * kRadiansPerDegree;
    const double phi2 = to.y * kRadiansPerDegree;
    const double dLambda = (to.x - from.x) * kRadiansPerDegree;
    const double theta = std::atan2(std::sin(dLambda) * std::cos(phi2),
                                    std::cos(phi1) * std::sin(phi2)
                                        - std::sin(phi1) * std::cos(phi2) * std::cos(dLambda));
    // atan2 gives -180 to 180 degrees; adding 360 before the remainder folds this into 0 to 360,
    // so due west goes from -90 to 270 and due east from 450 back to 90.
    return std::fmod(theta / kRadiansPerDegree + 360.0, 360.0);
}

ZPoint2D computeDestination(const ZPoint2D& start, double bearing, double angularDistance)
{
    const double phi1 = start.y;
    const double lambda1 = start.x;
    const double d = angularDistance;
    // The latitude comes first because the longitude step below needs its sine.
    const double phi2 =
        std::asin(std::sin(phi1) * std::cos(d) + std::cos(phi1) * std::sin(d) * std::cos(bearing));
    const double lambda2 = lambda1 + std::atan2(std::sin(bearing) * std::sin(d) * std::cos(phi1),
                                                std::cos(d) - std::sin(phi1) * std::sin(phi2));
    return ZPoint2D(std::fmod(lambda2 + M_PI, 2 * M_PI) - M_PI, phi2);
}

double greatCircleDistance(double lat1, double lng1, double lat2, double lng2)
{
    const double phi1 = lat1 * kRadiansPerDegree;
    const double phi2 = lat2 * kRadiansPerDegree;
    const double sinHalfPhi = std::sin((phi2 - phi1) / 2);
    const double sinHalfLambda = std::sin((lng2 - lng1) * kRadiansPerDegree / 2);
    // Haversine form, which keeps its precision for points close together. One degree of longitude
    // along the equator comes out as about 111319.49 m.
    const double a =
        sinHalfPhi * sinHalfPhi + std::cos(phi1) * std::cos(phi2) * sinHalfLambda * sinHalfLambda;
    return 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a)) * kEarthRadius;
}

double vincentyDistance(double lat1, double lng1, double lat2, double lng2)
{
    const double a = 6378137.0;
    const double b = 6356752.3142;
    const double f = 1 / 298.257223563;
    // Equals 1 - f for the flattening above, so the two must change together. It turns geodetic
    // latitudes into the reduced latitudes U1 and U2.
    const double oneMinusF = 0.9966471893352525;
    const double L = (lng2 - lng1) * kRadiansPerDegree;
    const double U1 = std::atan(oneMinusF * std::tan(lat1 * kRadiansPerDegree));
    const double U2 = std::atan(oneMinusF * std::tan(lat2 * kRadiansPerDegree));
    const double sinU1 = std::sin(U1), cosU1 = std::cos(U1);
    const double sinU2 = std::sin(U2), cosU2 = std::cos(U2);

    double lambda = L;
    double lambdaPrevious = 2 * M_PI;
    int iterationLimit = 20;
    double sinSigma = 0, cosSigma = 0, sigma = 0, cosSqAlpha = 0, cos2SigmaM = 0;
    // Refines lambda, the longitude difference on the auxiliary sphere, until it moves by no more
    // than 1e-12 radians. The limit allows at most 19 passes.
    while (std::fabs(lambda - lambdaPrevious) > 1e-12 && --iterationLimit > 0) {
        const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
        sinSigma = std::sqrt((cosU2 * sinLambda) * (cosU2 * sinLambda)
                             + (cosU1 * sinU2 - sinU1 * cosU2 * cosLambda)
                                   * (cosU1 * sinU2 - sinU1 * cosU2 * cosLambda));
        if (sinSigma == 0)
            return 0;  // coincident points
        cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLambda;
        sigma = std::atan2(sinSigma, cosSigma);
        const double sinAlpha = cosU1 * cosU2 * sinLambda / sinSigma;
        cosSqAlpha = 1 - sinAlpha * sinAlpha;
        // On the equator cosSqAlpha is 0 and the quotient would divide by zero.
        cos2SigmaM = cosSqAlpha != 0 ? cosSigma - 2 * sinU1 * sinU2 / cosSqAlpha : 0;  // equatorial line
        const double C = f / 16 * cosSqAlpha * (4 + f * (4 - 3 * cosSqAlpha));
        lambdaPrevious = lambda;
        lambda = L + (1 - C) * f * sinAlpha
                         * (sigma + C * sinSigma * (cos2SigmaM + C * cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM)));
    }
    // The loop decrements the counter only when lambda has not settled yet, so 0 here means
    // failure, while convergence on the last pass leaves 1.
    if (iterationLimit == 0)
        return -1;

    // Series correction that turns the angle sigma into metres along the ellipsoid, using the
    // values of the last pass.
    const double uSq = cosSqAlpha * (a * a - b * b) / (b * b);
    const double A = 1 + uSq / 16384 * (4096 + uSq * (-768 + uSq * (320 - 175 * uSq)));
    const double B = uSq / 1024 * (256 + uSq * (-128 + uSq * (74 - 47 * uSq)));
    const double deltaSigma =
        B * sinSigma
        * (cos2SigmaM + B / 4 * (cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM)
                                 - B / 6 * cos2SigmaM * (-3 + 4 * sinSigma * sinSigma)
                                       * (-3 + 4 * cos2SigmaM * cos2SigmaM)));
    return b * A * (sigma - deltaSigma);
}
