/*
 * Computes the polylines and rings drawn over a cross section, with functions that keep no state
 * between calls. Values are addressed as layer times positions plus position, and elevations are
 * multiplied by the exaggeration on the way out. zetaMarkers takes its radius in drawn units, as
 * zetaMarkerRadius gives it.
 */
#include "core/contours/SectionOverlayGeometry.h"

#include "core/values/ValueFunctions.h"

#include <algorithm>
#include <cmath>

namespace SectionOverlayGeometry {

namespace {

constexpr double kNoInterface = -1e20;
constexpr double kNoNodeAbove = 1e25;  // a section node without value

// The run of positions with a head as one polyline.
void closeRun(QList<QList<QPointF>>& lines, QList<QPointF>& run, const QList<double>& edges, int first, int last)
{
    // A position without a head that follows another one, or that comes first, closes an empty
    // run; at position 0 last is then -1 and must not be used as an index.
    if (run.isEmpty())
        return;
    QList<QPointF> line;
    if (run.size() == 1) {
        line << QPointF(edges[first], run[0].y()) << QPointF(edges[first + 1], run[0].y());
    } else {
        line << QPointF(edges[first], run.first().y());
        line << run;
        line << QPointF(edges[last + 1], run.last().y());
    }
    lines << line;
    // The caller takes an empty run as the sign to set first anew.
    run.clear();
}

}  // namespace

QList<QList<QPointF>> waterTable(const QList<double>& edges, const float* heads, int layers, int positions,
                                 double hdry, double hnoflo, double exaggeration)
{
    QList<QList<QPointF>> lines;
    if (!heads || layers <= 0 || positions <= 0 || edges.size() < positions + 1)
        return lines;
    QList<QPointF> run;  // cell centres and heads of the open run
    int first = 0;
    for (int p = 0; p < positions; ++p) {
        bool found = false;
        double head = 0;
        for (int l = 0; l < layers && !found; ++l) {
            const double h = heads[l * positions + p];
            if (!isAlmostEqual(h, hdry, 1e-5, 0, 2) && !isAlmostEqual(h, hnoflo, 1e-5, 0, 2)) {
                found = true;
                head = h;
            }
        }
        // With edges 0, 10, 20, 30, one layer of heads 5, HDRY, 7 and exaggeration 2, position 1
        // closes a segment from (0, 10) to (10, 10), and the call after the loop adds one from
        // (20, 14) to (30, 14).
        if (!found) {
            closeRun(lines, run, edges, first, p - 1);
            continue;
        }
        if (run.isEmpty())
            first = p;
        run << QPointF((edges[p] + edges[p + 1]) / 2, head * exaggeration);
    }
    closeRun(lines, run, edges, first, positions - 1);
    return lines;
}

double zetaMarkerRadius(double markerSize, double highestTop, double lowestBottom, double exaggeration,
                        double sectionLength)
{
    // Size 30 gives s = 0.01; with top 100, bottom 0, exaggeration 1 and length 50 the radius is
    // min(1, 0.5) = 0.5.
    const double s = markerSize / 3000.0;
    return std::min(s * (highestTop - lowestBottom) * exaggeration, s * sectionLength);
}

QList<QList<QPointF>> zetaMarkers(const QList<double>& x, const QList<double>& values, const QList<double>& tops,
                                  const QList<double>& bottoms, int layers, int positions, double radius,
                                  double exaggeration)
{
    QList<QList<QPointF>> rings;
    const int count = layers * positions;
    if (count <= 0 || x.size() != count || values.size() != count || tops.size() != count || bottoms.size() != count)
        return rings;
    for (int l = 0; l < layers; ++l) {
        for (int p = 0; p < positions; ++p) {
            const int i = l * positions + p;
            const double v = values[i];
            // A cell without an interface value has no place to mark (it would lie at -1e20).
            if (isAlmostEqual(v, kNoInterface, 1e-5, 0, 2) || v > kNoNodeAbove)
                continue;
            if (l > 0 && v >= tops[i])
                continue;
            if (l < layers - 1 && bottoms[i] >= v)
                continue;
            const double cy = exaggeration * v;
            QList<QPointF> ring;
            for (int k = 0; k < 9; ++k) {
                const double theta = k * 40.0 * M_PI / 180.0;
                ring << QPointF(x[i] + radius * std::sin(theta), cy + radius * std::cos(theta));
            }
            // Repeats the point of k = 0 from its exact coordinates, since a computed sine of 360
            // degrees is not exactly 0.
            ring << QPointF(x[i], cy + radius);
            rings << ring;
        }
    }
    return rings;
}

}  // namespace SectionOverlayGeometry
