#pragma once

#include "common/ZPoint2D.h"

#include <QMetaType>
#include <QString>

// An observation point as the elevation look-up, the climate tables and the head readers see it:
// its id, its ground elevation, its WGS 84 position (x longitude, y latitude) and where it lies in
// the model grid with the weights of the four cell centres around it.
struct ObservationPoint
{
    QString id;            // XML key "m_id"
    double elevation = 0;  // XML key "elevation"
    ZPoint2D geographic;   // XML key "geographic"

    // Cell of the point (0-based, -1 outside the grid) and its position inside that cell (x and
    // y fractions in 0..1).
    int col = -1;
    int row = -1;
    ZPoint2D local;
    // Values at the point are blended from the four surrounding cell centres with the weights
    // a1 to a4, in the corner order (c0, r0), (c0 + 1, r0), (c0 + 1, r0 + 1), (c0, r0 + 1);
    // negative weights mean the point has not been placed in the grid.
    bool DoSpatialInterpolation = true;
    float a1 = -1.0f;
    float a2 = -1.0f;
    float a3 = -1.0f;
    float a4 = -1.0f;
};

Q_DECLARE_METATYPE(ObservationPoint)
