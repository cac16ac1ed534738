#include "common/Particle.h"

#include "common/GuidKey.h"

Particle::Particle() : m_id(createGuidKey()) {}

bool Particle::operator==(const Particle& o) const
{
    return m_id == o.m_id && DataVersion == o.DataVersion && particleID == o.particleID
           && releaseElapsedTime == o.releaseElapsedTime && trackingTime == o.trackingTime
           && elapsedTime == o.elapsedTime && color == o.color
           && trackingDirection == o.trackingDirection && cell == o.cell && local == o.local
           && global == o.global && gridcoord == o.gridcoord && tag == o.tag && status == o.status;
}
