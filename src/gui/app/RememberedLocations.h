#pragma once

#include "core/geometry/ZPoint2D.h"

// Places the map remembers: the Find Location dialog's last entry (kept in the project's
// global data) and the extent the person last saved as the start view of geographic and of
// Cartesian projects (kept in the settings file).
struct RememberedLocations {
    int findUnit = 0;
    int findProjection = 2;
    double findX = 0;
    double findY = 0;
    int utmZone = 10;
    int utmHemisphere = 0;
    int datum = 2;

    bool geographicSaved = false;
    ZPoint2D geographicP1;
    ZPoint2D geographicP2;
    bool cartesianSaved = false;
    ZPoint2D cartesianP1;
    ZPoint2D cartesianP2;
};
