/*
 * Answers small questions about points in the plane: angles, a point in a ring, line crossings,
 * and the statistics behind a fitted line. The functions keep no state; cartesianAzimuth builds on
 * directionAngle, while the correlation and the regression share the sums from deviationsOf.
 * Undefined cases are reported through special return values, which callers have to test for.
 */
#include "core/geometry/PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kDegreesPerRadian = 180.0 / M_PI;
}

double directionAngle(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // Vertical directions are handled apart to avoid dividing by zero. Two equal points also land
    // here and give 270.
    if (dx == 0.0)
        return dy > 0.0 ? 90.0 : 270.0;
    // atan covers only -90 to 90, so directions pointing left are turned by 180: from (0, 0) to
    // (-1, 1) it gives -45, then 135.
    const double angle = std::atan(dy / dx) * kDegreesPerRadian;
    return dx < 0.0 ? angle + 180.0 : angle;
}

double angleBetweenVectors(double ax, double ay, double bx, double by)
{
    // Negating both terms turns the angle by 180 degrees, which the final 180 undoes. The outer
    // minus matters: for equal directions it makes the cross product -0.0 and the result 0,
    // whereas swapping the operands would give +0.0 and 360.
    return std::atan2(-(ax * by - ay * bx), -(ax * bx + ay * by)) * kDegreesPerRadian + 180.0;
}

double interpolateLinear(double x0, double x1, double y0, double y1, double x)
{
    // Relative to the size of x: 1000 and 1000.005 count as equal, since 0.005 is below 0.01.
    const double tolerance = 1e-5;
    if (x0 == x1 || std::fabs(x1 - x0) <= tolerance * std::fabs(x0)
        || std::fabs(x1 - x0) <= tolerance * std::fabs(x1))
        return 0.5 * (y0 + y1);
    return y0 + (x - x0) / (x1 - x0) * (y1 - y0);
}

bool isPointInRing(const QList<ZPoint2D>& ring, double xmin, double xmax, double ymin, double ymax,
                   const ZPoint2D& p)
{
    const int n = ring.size();
    if (n < 3 || p.x < xmin || p.x > xmax || p.y < ymin || p.y > ymax)
        return false;
    int crossings = 0;
    for (int j = 1; j <= n; ++j) {
        const ZPoint2D& a = ring[j - 1];
        const ZPoint2D& b = ring[j % n];
        // Counts edges crossed by a ray towards +x. The lower end of an edge is excluded and the
        // upper included, so a vertex between two rising edges counts once. Horizontal edges are
        // ruled out before the division.
        if (p.y > std::min(a.y, b.y) && p.y <= std::max(a.y, b.y) && p.x <= std::max(a.x, b.x)
            && a.y != b.y && (a.x == b.x || p.x <= (p.y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x))
            ++crossings;
    }
    return crossings % 2 == 1;
}

ZPoint2D lineIntersection(const QList<ZPoint2D>& line1, const QList<ZPoint2D>& line2)
{
    const double none = std::numeric_limits<double>::max();
    if (line1.size() < 2 || line2.size() < 2)
        return ZPoint2D(none, none);
    const ZPoint2D& p1 = line1[0];
    const ZPoint2D& p2 = line1[1];
    const ZPoint2D& p3 = line2[0];
    const ZPoint2D& p4 = line2[1];
    const double denominator = (p1.x - p2.x) * (p3.y - p4.y) - (p1.y - p2.y) * (p3.x - p4.x);
    // Only an exact zero counts as parallel; nearly parallel lines yield a very distant point.
    if (denominator == 0.0)
        return ZPoint2D(none, none);
    const double a = p1.x * p2.y - p1.y * p2.x;
    const double b = p3.x * p4.y - p3.y * p4.x;
    return ZPoint2D((a * (p3.x - p4.x) - (p1.x - p2.x) * b) / denominator,
                    (a * (p3.y - p4.y) - (p1.y - p2.y) * b) / denominator);
}

bool isLeftTurn(const ZPoint2D& p0, const ZPoint2D& p1, const ZPoint2D& p2)
{
    // Cross product of the two vectors from p0; collinear points give 0 and so false.
    return (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y) > 0.0;
}

namespace {

// Sums of squared and cross deviations from the means of x and y.
struct Deviations
{
    double meanX = 0, meanY = 0, sxx = 0, syy = 0, sxy = 0;
};

// Needs at least one point, which both callers check, as the means divide by the count. The means
// are taken first so that large map coordinates are reduced before squaring.
Deviations deviationsOf(const QList<ZPoint2D>& points)
{
    Deviations d;
    for (const ZPoint2D& p : points) {
        d.meanX += p.x;
        d.meanY += p.y;
    }
    d.meanX /= points.size();
    d.meanY /= points.size();
    for (const ZPoint2D& p : points) {
        const double dx = p.x - d.meanX, dy = p.y - d.meanY;
        d.sxx += dx * dx;
        d.syy += dy * dy;
        d.sxy += dx * dy;
    }
    return d;
}

}  // namespace

double correlationCoefficient(const QList<ZPoint2D>& points)
{
    if (points.isEmpty())
        return -1.0;
    const Deviations d = deviationsOf(points);
    const double denominator = d.sxx * d.syy;
    // A single point, or points sharing one x or one y, leave the denominator at 0. A real result
    // is not negative, so -1 stands apart.
    return denominator == 0.0 ? -1.0 : d.sxy * d.sxy / denominator;
}

double sampleVariance(const QList<double>& values)
{
    const int n = values.size();
    if (n < 2)
        return 0.0;
    double mean = 0.0;
    for (double v : values)
        mean += v;
    mean /= n;
    double sum = 0.0;
    for (double v : values)
        sum += (v - mean) * (v - mean);
    return sum / (n - 1);
}

bool linearRegression(const QList<ZPoint2D>& points, double& intercept, double& slope)
{
    if (points.isEmpty())
        return false;
    const Deviations d = deviationsOf(points);
    if (d.sxx == 0.0)
        return false;
    // The line passes through the mean point: (0, 1), (1, 3), (2, 5) give sxy 4 and sxx 2, so
    // slope 2 and intercept 3 - 2 * 1 = 1.
    slope = d.sxy / d.sxx;
    intercept = d.meanY - slope * d.meanX;
    return true;
}

bool hasPositiveValue(const QList<double>& values)
{
    return std::any_of(values.begin(), values.end(), [](double v) { return v > 0.0; });
}

double cartesianAzimuth(const ZPoint2D& from, const ZPoint2D& to)
{
    // Turns an anticlockwise angle from east into a clockwise one from north: 135 becomes -45,
    // then 315.
    const double azimuth = std::fmod(90.0 - directionAngle(from.x, from.y, to.x, to.y), 360.0);
    return azimuth < 0.0 ? azimuth + 360.0 : azimuth;
}
