#pragma once

#include "common/ZPoint2D.h"

#include <QMetaType>
#include <QString>

// An observation point as the elevation look-up and the climate tables see it: its id, its ground
// elevation and its WGS 84 position (x longitude, y latitude).
struct ObservationPoint
{
    QString id;            // XML key "m_id"
    double elevation = 0;  // XML key "elevation"
    ZPoint2D geographic;   // XML key "geographic"
};

Q_DECLARE_METATYPE(ObservationPoint)
