#include "common/Pathline.h"

Pathline::Pathline(const Particle& first)
    : particleID(first.particleID), vertices{first}, Min(first.global), Max(first.global)
{
}
