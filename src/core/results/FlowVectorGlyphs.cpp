/*
 * Turns flow vectors into arrow strokes in plain coordinates. A caller first gets one
 * FlowGlyphScale for the whole set, then tests each vector against thresholds and strides, and
 * passes those that remain to flowGlyph with that same scale. Scaling per vector instead would
 * make arrow lengths impossible to compare.
 */
#include "core/results/FlowVectorGlyphs.h"

#include <cmath>
#include <limits>

QString flowVectorTypeLabel(int vectorType)
{
    switch (vectorType) {
    case 0:
    case 1: return QStringLiteral("Volumetric Flow Rate [L^3/T]");
    case 2:
    case 3: return QStringLiteral("Darcy Velocity [L/T]");
    case 4:
    case 5: return QStringLiteral("Pore Velocity [L/T]");
    default: return QString();
    }
}

namespace {

// One body serves both containers, as it only needs to iterate over them.
template <class Vectors>
FlowGlyphScale scaleOf(const Vectors& vectors, const std::function<double(const FlowVector&)>& length, bool scan,
                       double lowerThreshold, double upperThreshold)
{
    const double most = std::numeric_limits<double>::max();
    // The bounds start inverted, so that the first length replaces them and lmin > lmax marks a
    // range nothing has set.
    FlowGlyphScale scale{most, -most, -most};
    if (scan) {
        for (const FlowVector& v : vectors) {
            const double n = length(v);
            scale.nmax = std::max(scale.nmax, n);
            // log10(0) is minus infinity and would ruin lmin. Lengths 0, 10 and 1000 give lmin 1,
            // lmax 3 and nmax 1000.
            if (n > 0.0) {
                scale.lmin = std::min(scale.lmin, std::log10(n));
                scale.lmax = std::max(scale.lmax, std::log10(n));
            }
        }
    }
    if (lowerThreshold > 0.0)
        scale.lmin = std::log10(lowerThreshold);
    if (upperThreshold > 0.0) {
        scale.lmax = std::log10(upperThreshold);
        scale.nmax = upperThreshold;
    }
    return scale;
}

}  // namespace

FlowGlyphScale flowGlyphScale(const QList<FlowVector>& vectors, const std::function<double(const FlowVector&)>& length,
                              bool scan, double lowerThreshold, double upperThreshold)
{
    return scaleOf(vectors, length, scan, lowerThreshold, upperThreshold);
}

FlowGlyphScale flowGlyphScale(const FlowVectorList& vectors, const std::function<double(const FlowVector&)>& length,
                              bool scan, double lowerThreshold, double upperThreshold)
{
    return scaleOf(vectors, length, scan, lowerThreshold, upperThreshold);
}

bool isWithinFlowThresholds(double magnitude, double lowerThreshold, double upperThreshold)
{
    // Both bounds are inclusive: a magnitude equal to a threshold is drawn.
    if (lowerThreshold > 0.0 && magnitude < lowerThreshold)
        return false;
    return !(upperThreshold > 0.0 && magnitude > upperThreshold);
}

bool isOnFlowStride(int index, int start, int end, int interval)
{
    if (index < start || index > end)
        return false;
    // An interval below 1 counts as 1, which also avoids a division by zero. Start 2, end 9 and
    // interval 3 select 2, 5 and 8.
    return (index - start) % std::max(1, interval) == 0;
}

bool flowGlyph(double dx, double dy, double x, double y, int vectorType, double size, const FlowGlyphScale& scale,
               FlowGlyph& glyph)
{
    const double length = std::hypot(dx, dy);
    double gx = 0.0, gy = 0.0;
    if (vectorType == 1 || vectorType == 3 || vectorType == 5) {
        if (length <= 0.0 || scale.lmin > scale.lmax)
            return false;
        // Equal bounds (one magnitude, or equal thresholds) draw every arrow at full size.
        const double span = scale.lmax - scale.lmin;
        // With lmin 1 and lmax 3, a length of 100 gives the fraction 0.5, half of size. A length
        // exactly at lmin gives 0 and therefore no arrow.
        const double fraction = span > 0.0 ? (std::log10(length) - scale.lmin) / span : 1.0;
        gx = dx / length * size * fraction;
        gy = dy / length * size * fraction;
    } else {
        // Written as a negation so that a NaN is turned away as well as 0. With nmax 10 and size
        // 20, (3, 4) becomes (6, 8).
        if (!(scale.nmax > 0.0))
            return false;
        gx = dx * size / scale.nmax;
        gy = dy * size / scale.nmax;
    }
    // Tested before glyph is touched, so a false return leaves the caller's glyph as it was.
    if (!(std::hypot(gx, gy) > 0.0) || !std::isfinite(gx) || !std::isfinite(gy))
        return false;
    glyph.tail[0] = x - gx / 2.0;
    glyph.tail[1] = y - gy / 2.0;
    glyph.head[0] = x + gx / 2.0;
    glyph.head[1] = y + gy / 2.0;
    // The barbs start a third of the way back from the head, a sixth of the length to either side.
    // For (6, 0) centred on the origin, the tail is (-3, 0), the head (3, 0) and the barbs (1, 1)
    // and (1, -1).
    const double bx = glyph.head[0] - gx / 3.0;
    const double by = glyph.head[1] - gy / 3.0;
    glyph.barb1[0] = bx - gy / 6.0;
    glyph.barb1[1] = by + gx / 6.0;
    glyph.barb2[0] = bx + gy / 6.0;
    glyph.barb2[1] = by - gx / 6.0;
    return true;
}
