#include "model/ZModflowData.h"

#include "model/ZModflowUtility.h"
#include "model/ZModflowObservationSet.h"

int ZModflowData::FindGagedLake(const QString& pointId) const
{
    return ZModflowUtility::getLakeNumberOfObservation(this, pointId);
}

const ZModflowSFR2Cell* ZModflowData::FindGagedReach(const QString& pointId) const
{
    return ZModflowUtility::getStreamReachOfObservation(this, pointId);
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
