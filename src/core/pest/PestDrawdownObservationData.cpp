/*
 * Answers the questions of the bore observations for drawdowns: the times come from the
 * output-control package, the switches from the set-up and its control data, the measurements from
 * the point.
 */
#include "core/pest/PestDrawdownObservationData.h"

#include "core/model/ModelPackageSet.h"
#include "core/observations/ObservationPoint.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/pest/PestControlData.h"
#include "core/pest/PestData.h"

QList<double> PestDrawdownObservationData::CandidateTimes() const
{
    // Without a package set or an output-control package there are no times to offer, and the list
    // is empty.
    const auto* oc = owner->packageSet() ? owner->packageSet()->packageAs<ZModflowOCPackage>(PackageKind::OC) : nullptr;
    return oc ? oc->GetDrawdownOutputTimes() : QList<double>();
}

bool PestDrawdownObservationData::AtObservationTimes() const
{
    return owner->controlData->DDownObsOption != 0;
}

bool PestDrawdownObservationData::hasObservations() const
{
    return owner->hasDrawdownObservations;
}

bool PestDrawdownObservationData::hasValidData(const ObservationPoint& point) const
{
    return point.hasDrawdownData;
}

const QList<TimeValue>& PestDrawdownObservationData::series(const ObservationPoint& point) const
{
    return point.drawdownObserved;
}
