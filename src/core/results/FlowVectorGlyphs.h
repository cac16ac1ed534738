#pragma once

#include "core/values/FlowVector.h"
#include "core/results/FlowVectorList.h"

#include <QList>
#include <QString>

#include <functional>

// How flow vectors become arrows: the length scale over a set of vectors, the threshold and
// region tests, and the three strokes of one arrow. The map, the sections and the shapefile
// export all draw through these, so what is written is what is shown.

// The length scale of one drawing: the logarithmic range of the vectors' drawn lengths and the
// largest drawn length. Unset (lmin > lmax) while no vector has a length.
struct FlowGlyphScale
{
    double lmin;
    double lmax;
    double nmax;
};

// One arrow: the shaft from tail to head and two barbs from their ends to the head.
struct FlowGlyph
{
    double tail[2];
    double head[2];
    double barb1[2];
    double barb2[2];
};

// The label of a vector type: "Volumetric Flow Rate [L^3/T]" for 0 and 1, "Darcy Velocity [L/T]"
// for 2 and 3, "Pore Velocity [L/T]" for 4 and 5, empty otherwise.
QString flowVectorTypeLabel(int vectorType);

// The scale over the drawn lengths that length() gives for each vector (vectors of length 0
// stay out of the logarithmic range). With scan false the vectors are not looked at. Then a
// threshold above 0 replaces the bound it stands for: lower → lmin, upper → lmax and nmax.
FlowGlyphScale flowGlyphScale(const QList<FlowVector>& vectors, const std::function<double(const FlowVector&)>& length,
                              bool scan, double lowerThreshold, double upperThreshold);
FlowGlyphScale flowGlyphScale(const FlowVectorList& vectors, const std::function<double(const FlowVector&)>& length,
                              bool scan, double lowerThreshold, double upperThreshold);

// A threshold of 0 or less is off; a vector is drawn when its magnitude lies within those
// that are on.
bool isWithinFlowThresholds(double magnitude, double lowerThreshold, double upperThreshold);

// Whether index is one of start, start + interval, … up to end.
bool isOnFlowStride(int index, int start, int end, int interval);

// The arrow of direction (dx, dy) centred on (x, y): logarithmic types (1, 3, 5) scale the unit
// direction by size × (log10 |d| − lmin) / (lmax − lmin), or by size when the range is empty;
// the others scale d by size / nmax. False when the arrow has no length (nothing to draw).
bool flowGlyph(double dx, double dy, double x, double y, int vectorType, double size, const FlowGlyphScale& scale,
               FlowGlyph& glyph);
