// The climate and gaging stations of the watershed model among the observation points.
#include "core/observations/ZObservation.h"

#include "core/interaction/UserInteraction.h"


// A series is read from the project when the point holds none of it yet.
bool ZObservation::loadStationSeries(ObservationPoint& point, int type)
{
    QList<TimeValue>* series = observedSeries(point, type);
    if (!series)
        return false;
    if (series->isEmpty())
        ObservationPoint::readTimeValuesFromDB(modelObject(), typeKey(type), series, point.id, QString());
    return TimeValue::holdsObservedValue(*series);
}

QMap<QString, QString> ZObservation::stationNames(int type, bool withNone)
{
    QMap<QString, QString> names;
    if (withNone)
        names.insert(kNoneKey, QStringLiteral("None"));
    if (points.isEmpty())
        return names;
    WaitScope wait;
    for (ObservationPoint& point : points)
        if (loadStationSeries(point, type))
            names.insert(point.id, point.name);
    return names;
}

QStringList ZObservation::stationIds(int type)
{
    QStringList ids = stationNames(type, true).keys();
    ids.removeAll(kNoneKey);
    return ids;
}

QMap<QString, double> ZObservation::stationElevations(int type, bool withNone)
{
    QMap<QString, double> elevations;
    if (withNone)
        elevations.insert(kNoneKey, 0.0);
    if (points.isEmpty())
        return elevations;
    WaitScope wait;
    for (ObservationPoint& point : points)
        if (loadStationSeries(point, type))
            elevations.insert(point.id, point.elevation);
    return elevations;
}

QMap<QString, ObservationPoint> ZObservation::stationPoints(int type)
{
    WaitScope wait;
    QMap<QString, ObservationPoint> stations;
    for (ObservationPoint& point : points)
        if (loadStationSeries(point, type))
            stations.insert(point.id, point);
    return stations;
}

QMap<QString, QString> ZObservation::GetHumidityPoints(bool withNone) { return stationNames(Humidity, withNone); }
QStringList ZObservation::GetHumidityPointIds() { return stationIds(Humidity); }
QMap<QString, QString> ZObservation::GetPanevapPoints(bool withNone) { return stationNames(Panevap, withNone); }
QStringList ZObservation::GetPanevapPointIds() { return stationIds(Panevap); }
QMap<QString, QString> ZObservation::GetWindspeedPoints(bool withNone) { return stationNames(Windspeed, withNone); }
QMap<QString, QString> ZObservation::GetPotetPoints(bool withNone) { return stationNames(Potet, withNone); }
QMap<QString, QString> ZObservation::GetPrecipPoints(bool withNone) { return stationNames(Precip, withNone); }
QStringList ZObservation::GetPrecipPointIds() { return stationIds(Precip); }
QMap<QString, double> ZObservation::GetPrecipPointElevations(bool withNone) { return stationElevations(Precip, withNone); }
QMap<QString, ObservationPoint> ZObservation::GetPrecipObservationPoints() { return stationPoints(Precip); }
QMap<QString, QString> ZObservation::GetSnowdepthPoints(bool withNone) { return stationNames(Snowdepth, withNone); }
QStringList ZObservation::GetSnowdepthPointIds() { return stationIds(Snowdepth); }
QMap<QString, QString> ZObservation::GetSolradPoints(bool withNone) { return stationNames(Solrad, withNone); }
QStringList ZObservation::GetSolradPointIds() { return stationIds(Solrad); }
QMap<QString, QString> ZObservation::GetStagePoints(bool withNone) { return stationNames(Stage, withNone); }
QMap<QString, QString> ZObservation::GetRunoffPoints(bool withNone) { return stationNames(Streamflow, withNone); }
QStringList ZObservation::GetRunoffPointIds() { return stationIds(Streamflow); }
QMap<QString, QString> ZObservation::GetTmaxPoints(bool withNone) { return stationNames(Tmax, withNone); }
QStringList ZObservation::GetTmaxPointIds() { return stationIds(Tmax); }
QMap<QString, double> ZObservation::GetTmaxPointElevations(bool withNone) { return stationElevations(Tmax, withNone); }
QMap<QString, ObservationPoint> ZObservation::GetTmaxObservationPoints() { return stationPoints(Tmax); }
