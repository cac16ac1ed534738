/*
 * The counterpart for heads: output times are asked of the output-control package, while the
 * set-up and the observation point supply the switches and the measured values.
 */
#include "core/pest/PestHeadObservationData.h"

#include "core/model/ModelPackageSet.h"
#include "core/observations/ObservationPoint.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/pest/PestControlData.h"
#include "core/pest/PestData.h"

QList<double> PestHeadObservationData::CandidateTimes() const
{
    // Both the package set and the package may be absent; either case gives an empty list.
    const auto* oc = owner->packageSet() ? owner->packageSet()->packageAs<ZModflowOCPackage>(PackageKind::OC) : nullptr;
    return oc ? oc->GetHeadOutputTimes() : QList<double>();
}

bool PestHeadObservationData::AtObservationTimes() const
{
    return owner->controlData->HeadObsOption != 0;
}

bool PestHeadObservationData::hasObservations() const
{
    return owner->hasHeadObservations;
}

bool PestHeadObservationData::hasValidData(const ObservationPoint& point) const
{
    return point.hasHeadData;
}

const QList<TimeValue>& PestHeadObservationData::series(const ObservationPoint& point) const
{
    return point.headObserved;
}
