#pragma once

#include "core/geometry/ZPoint2D.h"

#include <QList>

// Where a model's grid lies on the map, as a value (ZFDModel::georeference): by its lower-left
// corner and azimuth (method 0; the corner's longitude and latitude, or x and y in a Cartesian
// project) or by its four corners (method 1), and the azimuth the grid was last drawn at.
struct ModelGeoreference
{
    int method = 0;
    double longitude = 0;
    double latitude = 0;
    double azimuth = 90;
    double actualAzimuth = 90;
    QList<ZPoint2D> corners;
};
