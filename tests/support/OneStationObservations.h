#pragma once

#include "core/model/ZModflowData.h"
#include "core/observations/ObservationPoint.h"
#include "core/observations/ZObservation.h"

#include <QList>
#include <QString>

namespace testsupport {

// Gives the model an observation set (the model deletes it) holding one station, observed once
// in the series that `observed` picks (e.g. &ObservationPoint::stageObserved).
inline void giveOneStation(ZModflowData& model, const QString& id, const QString& name,
                           QList<TimeValue> ObservationPoint::*observed)
{
    auto* stations = new ZObservation(&model);
    model.setObservationSet(stations);
    ObservationPoint station;
    station.id = id;
    station.name = name;
    TimeValue value;
    value.observedValue = 1.0;
    station.*observed = {value};
    stations->points.insert(station.id, station);
}

}  // namespace testsupport
