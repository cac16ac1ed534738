#pragma once

#include "core/geometry/ZPoint3D.h"

// A saved camera of a cross-section view: where it stands, where it looks and how far it sees.
class ZCamera
{
public:
    bool initialized = false;
    ZPoint3D position;
    ZPoint3D focalPoint;
    ZPoint3D viewUp;
    double viewAngle = 0.0;
    double parallelScale = 1.0;
};
