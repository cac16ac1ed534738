#pragma once

#include "common/Particle.h"

#include <QList>

// The track of one particle, built by the particle-tracking readers from its first position.
class Pathline
{
public:
    Pathline() = default;
    explicit Pathline(const Particle& first);
    Pathline(const Pathline&) = default;
    Pathline& operator=(const Pathline&) = default;
    virtual ~Pathline() = default;

    double m_DataVersion = 1.0;
    int particleID = 0;
    QList<Particle> vertices;  // in tracking order
    ZPoint3D Min;              // bounding box of the vertices
    ZPoint3D Max;
};
