#pragma once

#include <QString>

// Round lengths for the map's scale bar: the raw length that a fixed number of pixels covers
// becomes the next round length below it and its label. A row applies when the raw length
// exceeds its threshold strictly; below every threshold the bar is one unit long.
struct ScaleBarLength
{
    double length = 1;
    QString label;
};

// Metres: 1 m to 2000 km.
ScaleBarLength metricScaleLength(double metres);
// Feet: 1 ft to 2000 mi (a mile is 5280 feet).
ScaleBarLength imperialScaleLength(double feet);
// The label of a bar in model units: the metric label without its last character and the white
// space around it, so that "500 m" reads "500" and "10 km" reads "10 k" (thousands of units).
QString cartesianScaleLabel(const QString& metricLabel);
