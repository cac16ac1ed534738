/*
 * Gives the observation base class its streamflow answers and writes the reach records itself. A
 * point takes part when it is active and a gaged reach names it; its values are its observed
 * streamflows. Times, grid, reaches and options are asked of the owner at each call, so nothing is
 * cached here.
 */
#include "core/pest/PestStreamflowObservationData.h"

#include "core/streams/ZModflowSFR2Cell.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackageOutputs.h"
#include "core/observations/ObservationPoint.h"
#include "core/observations/ZObservation.h"
#include "core/pest/PestControlData.h"
#include "core/pest/PestData.h"
#include "core/pest/PestText.h"

#include <QTextStream>

QList<double> PestStreamflowObservationData::CandidateTimes() const
{
    // Without a discretization there are no candidate times.
    return owner->discretization() ? owner->discretization()->GetTimeStepEndTimes() : QList<double>();
}

bool PestStreamflowObservationData::AtObservationTimes() const
{
    return owner->controlData->StreamflowObsOption != 0;
}

bool PestStreamflowObservationData::IsObservedReachPoint(const ObservationPoint& point) const
{
    return owner->gagedReach(point.id) != nullptr;
}

bool PestStreamflowObservationData::hasObservations() const
{
    return owner->hasStreamflowObservations;
}

bool PestStreamflowObservationData::modelTakesPart() const
{
    return owner->packageSet() && owner->packageSet()->typedPackage(PackageKind::SFR2);
}

bool PestStreamflowObservationData::pointTakesPart(const ObservationPoint& point) const
{
    return point.active && IsObservedReachPoint(point);
}

const QList<TimeValue>& PestStreamflowObservationData::series(const ObservationPoint& point) const
{
    return point.streamflowObserved;
}

void PestStreamflowObservationData::WriteReachRecords(QTextStream& out) const
{
    const ZObservation* set = observationSet();
    const auto* outputs = owner->packageSet() ? owner->packageSet()->packageOutputs(PackageKind::SFR2) : nullptr;
    if (!set || !outputs)
        return;
    const QList<const ZModflowSFR2Cell*> reaches = outputs->streamReaches();
    const ModelGrid& grid = *owner->grid();
    for (const ObservationPoint& point : set->points) {
        if (!point.active)
            continue;
        // Every active point is compared with the whole reach list, so two reaches naming one
        // point give two records, each with its own weight. The inactive test looks at layer index
        // 0.
        for (const ZModflowSFR2Cell* reach : reaches) {
            if (!reach || !reach->isObservationPoint || reach->observationPointName != point.id
                || grid.IsInactiveCell(grid.GetCellIndex3D(reach->Column, reach->Row, 0)))
                continue;
            // The match is by the point's id, but the record carries its name: iseg 3, ireach 2
            // and weight 0.25 give "<name> 3 2 0.25".
            out << point.name << ' ' << reach->iseg << ' ' << reach->ireach << ' '
                << QString::number(reach->weight, 'G', 12) << "\r\n";
        }
    }
}
