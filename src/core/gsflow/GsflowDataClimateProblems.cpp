// What the stations' climate series hold against what the chosen modules read of them: series that
// end before the run (the data file gives the missing days as -99999, on which the engine stops or
// computes nothing), temperatures no air reaches in the unit the settings name, and precip_laps
// with no lapse between any HRU's two stations.
#include "core/gsflow/GsflowData.h"

#include "core/app/XEnum.h"
#include "core/gsflow/GsflowParameterDefaults.h"
#include "core/gsflow/GsflowSettings.h"
#include "core/gsflow/PrmsModuleRecord.h"
#include "core/observations/ObservationPoint.h"
#include "core/observations/TimeValue.h"
#include "core/observations/ZObservation.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

using Obs = ZObservation;
using E = XEnum;

// Above the highest air temperature ever measured in degrees Celsius (56.7): maxima of 60 and
// more are Fahrenheit read as Celsius.
constexpr double kHighestCelsius = 60.0;

// The station tables through which a module chosen in the settings reads a kind's stations, HRU by
// HRU; allStations: it reads every station of the kind (the distributing modules).
struct StationUse
{
    QList<int> tables;
    bool allStations = false;
    bool basinStation = false;
};

StationUse temperatureUse(int module)
{
    switch (module) {
    case 0: return {{E::MDT_GSFLOW_hru_tsta}, false, true};                          // temp_1sta
    case 1: return {{E::MDT_GSFLOW_hru_tsta, E::MDT_GSFLOW_hru_tlaps}, false, true};  // temp_laps
    case 5: return {{E::MDT_GSFLOW_hru_tsta}, false, false};                         // climate_hru
    default: return {{}, true, false};
    }
}

StationUse precipitationUse(int module)
{
    switch (module) {
    case 0: return {{E::MDT_GSFLOW_hru_psta}};                          // precip_1sta
    case 1: return {{E::MDT_GSFLOW_hru_psta, E::MDT_GSFLOW_hru_plaps}};  // precip_laps
    case 5: return {{E::MDT_GSFLOW_hru_psta}};                          // climate_hru
    default: return {{}, true};
    }
}

// What the chosen modules read of a station kind; none for a kind they do not read.
StationUse stationUse(const GsflowSettings& s, int kind)
{
    switch (kind) {
    case Obs::Tmax: return temperatureUse(s.TempModule);
    case Obs::Precip: return precipitationUse(s.PrecipModule);
    case Obs::Panevap: return s.GetPotetModule() == QLatin1String("potet_pan") ? StationUse{{E::MDT_GSFLOW_hru_pansta}} : StationUse{};
    case Obs::Humidity:
        return s.GetPotetModule() == QLatin1String("potet_pm_sta") ? StationUse{{E::MDT_GSFLOW_hru_humidity_sta}} : StationUse{};
    case Obs::Windspeed:
        return s.GetPotetModule() == QLatin1String("potet_pm_sta") ? StationUse{{E::MDT_GSFLOW_hru_windspeed_sta}} : StationUse{};
    case Obs::Potet:
        return s.GetPotetModule() == QLatin1String("climate_hru") ? StationUse{{E::MDT_GSFLOW_hru_potetsta}} : StationUse{};
    case Obs::Solrad:
        return s.GetSolradModule() == QLatin1String("climate_hru") ? StationUse{{E::MDT_GSFLOW_hru_solsta}} : StationUse{};
    default: return {};
    }
}

// The station kinds the data and day files are written from, with the series each station gives.
struct SeriesOfKind
{
    int stationKind;
    QList<int> seriesKinds;
};

const SeriesOfKind kReadSeries[] = {
    {Obs::Tmax, {Obs::Tmax, Obs::Tmin}}, {Obs::Precip, {Obs::Precip}},       {Obs::Panevap, {Obs::Panevap}},
    {Obs::Humidity, {Obs::Humidity}},     {Obs::Windspeed, {Obs::Windspeed}}, {Obs::Potet, {Obs::Potet}},
    {Obs::Solrad, {Obs::Solrad}},
};

// The days a series covers from the first: to its last observed value (a series may end in values
// marked missing).
int daysHeld(const QList<TimeValue>& series)
{
    for (int d = int(series.size()) - 1; d >= 0; --d)
        if (series.at(d).observedValue != TimeValue::kMissing)
            return d + 1;
    return 0;
}

QString dayText(const QDate& day)
{
    return day.toString(Qt::ISODate);
}

QString problemText(const char* text)
{
    return QCoreApplication::translate("GsflowData", text);
}

QString daysText(int days)
{
    return days == 1 ? problemText("1 day") : problemText("%1 days").arg(days);
}

}  // namespace

QStringList GsflowData::stationsRead(int stationKind) const
{
    ZObservation* points = ZObservation::ofModel(model);
    if (!points || !settings)
        return {};
    const QStringList stations = points->stationIds(stationKind);
    const StationUse use = stationUse(*settings, stationKind);
    if (stations.isEmpty() || (use.tables.isEmpty() && !use.allStations))
        return {};
    if (use.allStations)
        return stations;
    QSet<int> read;
    const QStringList hrus = hruKeys(getHRUIds(hruModel()));
    for (int table : use.tables) {
        // Each HRU's station by its number among the stations; the only one serves an HRU that
        // names none, as the files are written.
        const QStringList chosen = stringValues(getHRUValuesWithDefault(modelDataTypeName(table), hrus, ZObservation::kNoneKey));
        for (const QString& station : chosen) {
            const int number = stations.indexOf(station) + 1;
            if (number > 0)
                read.insert(number);
            else if (stations.size() == 1)
                read.insert(1);
        }
    }
    if (use.basinStation && basinTemperatureStation() > 0)
        read.insert(basinTemperatureStation());
    QStringList ids;
    for (int number = 1; number <= stations.size(); ++number)
        if (read.contains(number))
            ids << stations.at(number - 1);
    return ids;
}

QStringList GsflowData::climateDataProblems() const
{
    ZObservation* points = ZObservation::ofModel(model);
    const QList<QDate> days = runDays();
    if (!points || !settings || days.isEmpty())
        return {};
    QStringList problems;
    for (const SeriesOfKind& kind : kReadSeries) {
        for (const QString& id : stationsRead(kind.stationKind)) {
            ObservationPoint& station = points->points[id];
            for (int seriesKind : kind.seriesKinds) {
                const QList<TimeValue>* series = ZObservation::observedSeries(station, seriesKind);
                const int held = series ? daysHeld(*series) : 0;
                if (held < days.size())
                    problems << problemText("The station \"%1\" holds %2 data for %3 from %4, but the run reads them "
                                            "to %5 (%6): the engine would take the days without data as "
                                            "missing (-99999) and stop on them or compute nothing from them. Give "
                                            "the station data for every day of the run (Observation Points), or end "
                                            "the run sooner (end_time in GSFLOW > Settings...).")
                                    .arg(station.name, ZObservation::typeText(seriesKind), daysText(held),
                                         dayText(days.first()), dayText(days.last()), daysText(int(days.size())));
                if (!series || settings->temp_units != 1 || (seriesKind != Obs::Tmax && seriesKind != Obs::Tmin))
                    continue;
                double highest = -1.0e300;
                for (int d = 0; d < std::min(held, int(days.size())); ++d)
                    if (series->at(d).observedValue != TimeValue::kMissing)
                        highest = std::max(highest, series->at(d).observedValue);
                if (highest >= kHighestCelsius)
                    problems << problemText("The station \"%1\" holds %2 data up to %3, but the temperatures are in "
                                            "degrees Celsius (temp_units in GSFLOW > Settings...): no air is that "
                                            "warm, and these are likely degrees Fahrenheit. Set temp_units to "
                                            "Fahrenheit, or give the temperatures in degrees Celsius.")
                                    .arg(station.name, ZObservation::typeText(seriesKind), QString::number(highest, 'g', 6));
            }
        }
    }
    return problems;
}

QString GsflowData::precipLapsProblem() const
{
    ZObservation* points = ZObservation::ofModel(model);
    if (!points || !settings || settings->GetPrecipModule() != QLatin1String("precip_laps"))
        return QString();
    const QStringList stations = points->stationIds(ZObservation::Precip);
    if (stations.isEmpty())
        return QString();
    TableRows means;
    getHRUTableFromDB(hruModel(), means, modelDataTypeName(E::MDT_GSFLOW_pmn_mo));
    alignTableRows(means, stations, GsflowParameterDefaults::of(E::MDT_GSFLOW_pmn_mo, settings.get()), 13);
    const QStringList hrus = hruKeys(getHRUIds(hruModel()));
    const auto numbers = [&](int table, const char* name) {
        return stationNumbers(PrmsModuleRecord::stations(name, table, ZObservation::Precip), hrus, stations, nullptr);
    };
    const QList<int> own = numbers(E::MDT_GSFLOW_hru_psta, "hru_psta"), lapse = numbers(E::MDT_GSFLOW_hru_plaps, "hru_plaps");
    for (int i = 0; i < own.size() && i < lapse.size(); ++i) {
        if (own[i] <= 0 || lapse[i] <= 0 || own[i] == lapse[i])
            continue;
        const QList<QVariant>& a = means.at(own[i] - 1).second;
        const QList<QVariant>& b = means.at(lapse[i] - 1).second;
        for (int month = 1; month <= 12; ++month)
            if (a.value(month).toDouble() != b.value(month).toDouble())
                return QString();
    }
    return problemText("The precipitation module precip_laps adjusts each HRU's precipitation by the difference "
                       "between the monthly mean precipitation (pmn_mo) of its lapse station (hru_plaps) and of its "
                       "station (hru_psta), but for every HRU the two are the same station or have the same pmn_mo in "
                       "every month (its default is 1 at every station): the run would compute exactly what "
                       "precip_1sta computes. Give the stations' pmn_mo and each HRU's lapse station in GSFLOW > "
                       "Modules > Precipitation Distribution..., or choose precip_1sta there.");
}
