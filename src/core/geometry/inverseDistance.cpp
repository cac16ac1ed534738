/*
 * Estimates a value at each query point as a weighted mean of nearby data points. A kd-tree, built
 * once per interpolate() call, supplies the neighbours nearest first with squared distances; the
 * search radius, or else the last neighbour kept, then fixes the distance at which shepardWeight()
 * fades to zero.
 */
#include "core/geometry/inverseDistance.h"

#include "core/interaction/UserInteraction.h"

#include <ANN/ANN.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr double kSearchErrorBound = 0.001;

// Shepard's weight function for a neighbour at distance d inside the search distance R.
double shepardWeight(double d, float farDistance, float nearDistance, float tailFactor)
{
    double s = 0.0;
    if (d <= nearDistance) {
        s = 1.0 / d;
    } else if (d < farDistance) {
        // At d = R/3 both branches give 3/R, so the weight has no jump there. With R = 3 the tail
        // factor is 2.25: d = 1 gives s = 1, d = 2 gives 0.25 and a weight of 0.0625.
        const double t = d / farDistance - 1.0;
        s = tailFactor * t * t;
    }
    return s * s;
}

struct AnnPoints
{
    explicit AnnPoints(int count) : points(annAllocPts(count, 2)) {}
    ~AnnPoints() { annDeallocPts(points); }
    ANNpointArray points;
};

}  // namespace

inverseDistance::inverseDistance(int count, const double* x, const double* y, const double* values)
    : m_count(count), m_x(x), m_y(y), m_values(values)
{
}

void inverseDistance::interpolate(int count, const double* qx, const double* qy, double* out,
                                  double radius, int n) const
{
    if (m_count < 1 || n < 1 || count < 1)
        return;
    // ANN cannot return more neighbours than the tree holds, hence the cap. For n = 12 up to 16
    // are fetched, and at least 8 are used when the data has them.
    const int fetched = std::min(m_count, n + n / 3);
    const int fewest = n - n / 3;
    const double radiusSquared = radius * radius;
    WaitScope wait;

    // Declared before the tree, which refers to these points without copying them, so the points
    // are freed last.
    AnnPoints data(m_count);
    for (int i = 0; i < m_count; ++i) {
        data.points[i][0] = m_x[i];
        data.points[i][1] = m_y[i];
    }
    ANNkd_tree tree(data.points, m_count, 2, 1, ANN_KD_SL_MIDPT);

    std::vector<ANNidx> index(fetched);
    std::vector<ANNdist> squared(fetched);
    double query[2];
    for (int q = 0; q < count; ++q) {
        query[0] = qx[q];
        query[1] = qy[q];
        tree.annkSearch(query, fetched, index.data(), squared.data(), kSearchErrorBound);

        int inside = 0;
        while (inside < fetched && squared[inside] < radiusSquared)
            ++inside;
        int used;
        float farDistance;
        if (inside <= fewest) {
            used = std::min(fewest, m_count);
            // The farthest neighbour kept sets the distance, so its own weight is about zero.
            farDistance = static_cast<float>(std::sqrt(squared[used - 1]));
        } else {
            used = inside;
            farDistance = static_cast<float>(radius);
        }
        const float nearDistance = farDistance / 3.0f;
        const float tailFactor = 27.0f / (4.0f * farDistance);

        double weighted = 0.0;
        double weights = 0.0;
        bool exactHit = false;
        for (int u = 0; u < used; ++u) {
            const double value = m_values[index[u]];
            const double d = std::sqrt(squared[u]);
            // Leaves the loop before 1 / d would divide by zero.
            if (d == 0.0) {
                out[q] = value;
                exactHit = true;
                break;
            }
            const double w = shepardWeight(d, farDistance, nearDistance, tailFactor);
            weighted += w * value;
            weights += w;
        }
        if (exactHit)
            continue;
        // Every used neighbour at the edge of the search distance weighs nothing: rather than a
        // made-up 0, take the nearest value.
        out[q] = weights > 0.0 ? weighted / weights : m_values[index[0]];
    }
    wait.end();
}
