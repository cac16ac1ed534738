#include "core/values/OSMData.h"

#include "core/values/GuidKey.h"

OSMData::OSMData() : id(createGuidKey()) {}

bool OSMData::operator==(const OSMData& other) const
{
    return reserved == other.reserved && name == other.name && serverURL == other.serverURL
           && minZoomLevel == other.minZoomLevel && maxZoomLevel == other.maxZoomLevel
           && layer == other.layer && opacity == other.opacity && checkState == other.checkState
           && comments == other.comments && id == other.id;
}
