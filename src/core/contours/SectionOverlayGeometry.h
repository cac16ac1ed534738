#pragma once

#include <QList>
#include <QPointF>

// What head and seawater-interface maps draw over a cross section besides their bands and
// lines, in section coordinates (x along the section, y the exaggerated elevation). Section
// arrays hold layers x positions values, layer by layer from the top.
namespace SectionOverlayGeometry {

// The water table: per position the head of the uppermost layer that is neither dry (HDRY) nor
// without flow (HNOFLO), relative tolerance 1e-5. Consecutive positions with a head make one
// polyline (the first cell's left edge, every cell's centre, the last cell's right edge); a
// lone position a segment across its cell; a position without a head breaks the line.
QList<QList<QPointF>> waterTable(const QList<double>& edges, const float* heads, int layers, int positions,
                                 double hdry, double hnoflo, double exaggeration);

// Ring radius of the zeta markers: min(s (T - B) e, s W) with s = size / 3000.
double zetaMarkerRadius(double markerSize, double highestTop, double lowestBottom, double exaggeration,
                        double sectionLength);
// One closed ten-point ring per cell where the interface crosses it: not in a cell below the
// first whose top the interface reaches, nor in a cell above the last whose bottom reaches it,
// nor where the cell has no interface value (-1e20, or a node value above 1e25).
QList<QList<QPointF>> zetaMarkers(const QList<double>& x, const QList<double>& values, const QList<double>& tops,
                                  const QList<double>& bottoms, int layers, int positions, double radius,
                                  double exaggeration);

}  // namespace SectionOverlayGeometry
