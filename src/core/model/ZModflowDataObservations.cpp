#include "model/ZModflowData.h"

#include "model/ZModflowUtility.h"
#include "observations/ObservationPoint.h"
#include "observations/ZObservation.h"

int ZModflowData::FindGagedLake(const ObservationPoint& point) const
{
    return ZModflowUtility::getLakeNumberOfObservation(this, point.id);
}

const ZModflowSFR2Cell* ZModflowData::FindGagedReach(const ObservationPoint& point) const
{
    return ZModflowUtility::getStreamReachOfObservation(this, point.id);
}

void ZModflowData::UpdateObservationPointCells()
{
    if (observationSet)
        observationSet->UpdatePointCells();
}

void ZModflowData::RefineObservationLayers(const QList<int>& layerCounts)
{
    if (observationSet)
        observationSet->RefineLayers(layerCounts);
}

void ZModflowData::InvalidateConcentrationValues()
{
    if (observationSet)
        observationSet->InvalidateConcentrationValues();
}

void ZModflowData::InvalidateObservationValues()
{
    if (!observationSet)
        return;
    observationSet->InvalidateHeadValues();
    observationSet->InvalidateDrawdownValues();
    observationSet->InvalidateStreamflowValues();
    observationSet->InvalidateStageValues();
}
