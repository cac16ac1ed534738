/*
 * Finds gaged lakes and stream reaches by the name of an observation point, and passes grid and
 * result changes on to the observation set. The lookups read the LAK and SFR2 package outputs; the
 * other methods do nothing while there is no observation set.
 */
#include "core/model/ZModflowData.h"

#include "core/streams/ZModflowSFR2Cell.h"
#include "core/model/ZModflowPackageOutputs.h"
#include "core/model/ZModflowObservationSet.h"

// Returns the lake's number counted from 1, so that 0 can mean not found: a match at list index 2
// gives 3. Lakes with an empty gage name are passed over, even for an empty pointId.
int ZModflowData::FindGagedLake(const QString& pointId) const
{
    const ZModflowPackageOutputs* lak = m_packageSet.packageOutputs(PackageKind::LAK);
    if (!lak)
        return 0;
    const QStringList names = lak->lakeGageNames();
    for (int lake = 0; lake < names.size(); ++lake)
        if (!names[lake].isEmpty() && names[lake] == pointId)
            return lake + 1;
    return 0;
}

const ZModflowSFR2Cell* ZModflowData::FindGagedReach(const QString& pointId) const
{
    const ZModflowPackageOutputs* sfr2 = m_packageSet.packageOutputs(PackageKind::SFR2);
    if (!sfr2)
        return nullptr;
    for (const ZModflowSFR2Cell* reach : sfr2->streamReaches())
        if (reach && reach->isObservationPoint && reach->observationPointName == pointId)
            return reach;
    return nullptr;
}

void ZModflowData::UpdateObservationPointCells()
{
    if (m_observationSet)
        m_observationSet->UpdatePointCells();
}

void ZModflowData::RefineObservationLayers(const QList<int>& layerCounts)
{
    if (m_observationSet)
        m_observationSet->RefineLayers(layerCounts);
}

void ZModflowData::InvalidateConcentrationValues()
{
    if (m_observationSet)
        m_observationSet->InvalidateConcentrationValues();
}

// Concentrations are left as they are; InvalidateConcentrationValues handles them.
void ZModflowData::InvalidateObservationValues()
{
    if (!m_observationSet)
        return;
    m_observationSet->InvalidateHeadValues();
    m_observationSet->InvalidateDrawdownValues();
    m_observationSet->InvalidateStreamflowValues();
    m_observationSet->InvalidateStageValues();
}
