/*
 * Takes the stages of gaged lakes as observations. The candidate times are the ends of the model's
 * time steps, and a point takes part when it is active and a lake is gaged at it. The point
 * records then tie the name of a point to the number of its lake and a weight, by matching the
 * point's id with the gage names of the lake package's outputs.
 */
#include "core/pest/PestLakeStageObservationData.h"

#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackageOutputs.h"
#include "core/observations/ObservationPoint.h"
#include "core/observations/ZObservation.h"
#include "core/pest/PestControlData.h"
#include "core/pest/PestData.h"
#include "core/pest/PestText.h"

#include <QTextStream>

QList<double> PestLakeStageObservationData::CandidateTimes() const
{
    return owner->discretization() ? owner->discretization()->GetTimeStepEndTimes() : QList<double>();
}

bool PestLakeStageObservationData::AtObservationTimes() const
{
    return owner->controlData->LakeStageObsOption != 0;
}

bool PestLakeStageObservationData::IsObservedLakePoint(const ObservationPoint& point) const
{
    return owner->gagedLake(point.id) > 0;
}

bool PestLakeStageObservationData::hasObservations() const
{
    return owner->hasLakeStageObservations;
}

bool PestLakeStageObservationData::modelTakesPart() const
{
    return owner->packageSet() && owner->packageSet()->typedPackage(PackageKind::LAK);
}

bool PestLakeStageObservationData::pointTakesPart(const ObservationPoint& point) const
{
    return point.active && IsObservedLakePoint(point);
}

const QList<TimeValue>& PestLakeStageObservationData::series(const ObservationPoint& point) const
{
    return point.stageObserved;
}

void PestLakeStageObservationData::WritePointRecords(QTextStream& out) const
{
    const ZObservation* set = observationSet();
    const auto* outputs = owner->packageSet() ? owner->packageSet()->packageOutputs(PackageKind::LAK) : nullptr;
    // Without an observation set or lake outputs no record is written.
    if (!set || !outputs)
        return;
    const QStringList gages = outputs->lakeGageNames();
    const QList<double> weights = outputs->lakeGageWeights();
    // The lake's place in the gage list gives its number, counted from 1: a match at index 0 is
    // written as lake 1. Lakes with an empty gage name are passed over, so they cannot match a
    // point with an empty id. A lake beyond the end of the weights gets 1.
    for (const ObservationPoint& point : set->points)
        for (int lake = 0; lake < gages.size(); ++lake)
            if (!gages[lake].isEmpty() && gages[lake] == point.id)
                out << point.name << ' ' << lake + 1 << ' ' << QString::number(weights.value(lake, 1.0), 'G', 12) << "\r\n";
}
