/*
 * Computes the symbol's vertices directly from the centre and radius, ticks first and outline
 * last.
 */
#include "core/observations/ObservationSymbol.h"

#include <cmath>

QList<QList<ZPoint2D>> observationSymbolLines(const ZPoint2D& c, double r)
{
    QList<QList<ZPoint2D>> lines{
        {ZPoint2D(c.x - 1.25 * r, c.y), ZPoint2D(c.x - 0.25 * r, c.y)},
        {ZPoint2D(c.x + 0.25 * r, c.y), ZPoint2D(c.x + 1.25 * r, c.y)},
        {ZPoint2D(c.x, c.y - 1.25 * r), ZPoint2D(c.x, c.y - 0.25 * r)},
        {ZPoint2D(c.x, c.y + 0.25 * r), ZPoint2D(c.x, c.y + 1.25 * r)},
    };
    constexpr int corners = 4;
    QList<ZPoint2D> outline;
    for (int i = 0; i <= corners; ++i) {
        // At i = 4 the modulo gives 0 again, so the closing vertex equals the first exactly; for r
        // = 10 it lies about (7.07, 7.07) from the centre.
        const double theta = (45.0 + 360.0 * (i % corners) / corners) * M_PI / 180.0;
        outline << ZPoint2D(c.x + r * std::sin(theta), c.y + r * std::cos(theta));
    }
    lines << outline;
    return lines;
}
