#include "model/ZModflowData.h"

#include "model/ZModflowUtility.h"
#include "observations/ObservationPoint.h"

int ZModflowData::FindGagedLake(const ObservationPoint& point) const
{
    return ZModflowUtility::getLakeNumberOfObservation(this, point.id);
}

const ZModflowSFR2Cell* ZModflowData::FindGagedReach(const ObservationPoint& point) const
{
    return ZModflowUtility::getStreamReachOfObservation(this, point.id);
}
