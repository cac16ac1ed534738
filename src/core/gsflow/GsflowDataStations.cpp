// The stations of the HRUs: which station each HRU's record names, with the one station of a kind
// serving every HRU that names none, and the set-up problems of HRUs and a basin without one.
#include "core/gsflow/GsflowData.h"

#include "core/app/XEnum.h"
#include "core/gsflow/GsflowSettings.h"
#include "core/gsflow/PrmsModuleRecord.h"
#include "core/observations/ZObservation.h"

#include <QCoreApplication>

namespace {

// A station record the engine reads for every HRU with a number among the kind's stations (it
// stops on 0: "out-of-bounds value for bounded parameter"), for the modules that read it.
struct HruStationRecord
{
    // Also the key by which requiresStation finds the record, so it has to be spelled exactly as
    // in the module's record.
    const char* name;
    int table;
    // Decides which list of stations the numbers count in; the same station can have different
    // numbers under two kinds.
    int kind;
    const char* process;  // the menu entry of the module's dialog
    // Getter of the module name in use for this process, called through the pointer so that one
    // loop can check precipitation, temperature and evapotranspiration alike.
    QString (GsflowSettings::*module)() const;
    QStringList modules;
};

// A module can stand in several rows: precip_laps needs both hru_psta and hru_plaps, and each is
// checked and reported separately. A record missing from this table is neither checked nor given
// the only station by default.
const HruStationRecord kHruStationRecords[] = {
    {"hru_psta", XEnum::MDT_GSFLOW_hru_psta, ZObservation::Precip, "Precipitation Distribution...",
     &GsflowSettings::GetPrecipModule, {"precip_1sta", "precip_laps"}},
    {"hru_plaps", XEnum::MDT_GSFLOW_hru_plaps, ZObservation::Precip, "Precipitation Distribution...",
     &GsflowSettings::GetPrecipModule, {"precip_laps"}},
    {"hru_tsta", XEnum::MDT_GSFLOW_hru_tsta, ZObservation::Tmax, "Temperature Distribution...",
     &GsflowSettings::GetTempModule, {"temp_1sta", "temp_laps"}},
    {"hru_tlaps", XEnum::MDT_GSFLOW_hru_tlaps, ZObservation::Tmax, "Temperature Distribution...",
     &GsflowSettings::GetTempModule, {"temp_laps"}},
    {"hru_pansta", XEnum::MDT_GSFLOW_hru_pansta, ZObservation::Panevap, "Potential Evapotranspiration...",
     &GsflowSettings::GetPotetModule, {"potet_pan"}},
    {"hru_humidity_sta", XEnum::MDT_GSFLOW_hru_humidity_sta, ZObservation::Humidity, "Potential Evapotranspiration...",
     &GsflowSettings::GetPotetModule, {"potet_pm_sta"}},
    {"hru_windspeed_sta", XEnum::MDT_GSFLOW_hru_windspeed_sta, ZObservation::Windspeed,
     "Potential Evapotranspiration...", &GsflowSettings::GetPotetModule, {"potet_pm_sta"}},
};

// The temperature modules that read basin_tsta, a number among the temperature stations.
const QStringList kBasinStationModules = {"temp_1sta", "temp_laps", "temp_dist2"};

bool requiresStation(const char* recordName)
{
    // Compares the characters and not the pointers, as equal names in different source files need
    // not share an address.
    for (const HruStationRecord& record : kHruStationRecords)
        if (qstrcmp(record.name, recordName) == 0)
            return true;
    return false;
}

// "HRU 3", "HRUs 3, 5 and 8", at most ten named.
QString hruListText(const QStringList& keys)
{
    return (keys.size() == 1 ? QStringLiteral("HRU ") : QStringLiteral("HRUs ")) + GsflowData::listText(keys);
}

}  // namespace

QString GsflowData::listText(const QStringList& items)
{
    // Twelve items give the first ten and then "2 more", which the last step joins as "..., 10 and
    // 2 more".
    constexpr int kNamed = 10;
    QStringList named = items.mid(0, kNamed);
    if (items.size() > kNamed)
        named << QCoreApplication::translate("GsflowData", "%1 more").arg(items.size() - kNamed);
    // An empty list gives an empty text and a single item stands alone, so the joining below has
    // at least two parts.
    if (named.size() <= 1)
        return named.value(0);
    const QString last = named.takeLast();
    return QCoreApplication::translate("GsflowData", "%1 and %2").arg(named.join(QStringLiteral(", ")), last);
}

// Returns one number per HRU key, in key order, counting stations from 1; 0 stands for no station.
// The numbers are valid only for the order of the stationIds passed in.
QList<int> GsflowData::stationNumbers(const PrmsModuleRecord& record, const QStringList& hruKeys,
                                      const QStringList& stationIds, QTextStream* log) const
{
    // An HRU with no stored choice reads as kNoneKey, so it is treated like one where none was
    // chosen and causes no warning.
    const QStringList chosen =
        stringValues(getHRUValuesWithDefault(modelDataTypeName(record.table), hruKeys, ZObservation::kNoneKey));
    const bool oneServesAll = stationIds.size() == 1 && requiresStation(record.name);
    QList<int> numbers;
    for (int i = 0; i < chosen.size(); ++i) {
        // indexOf gives -1 for an unknown id, which the added 1 turns into 0; the third id gives
        // 3.
        int number = stationIds.indexOf(chosen[i]) + 1;
        if (number == 0 && chosen[i] != ZObservation::kNoneKey && log)
            *log << QStringLiteral("   ...[Warning]: The station %1 of HRU %2 holds no %3 values: %4 is 0 for it.\r\n")
                        .arg(chosen[i], hruKeys.value(i), ZObservation::typeText(record.stationKind),
                             QLatin1String(record.name));
        // The only station stands in for a missing choice and also for a chosen station that is
        // not in the list. With two or more stations the 0 remains, and stationChoiceProblems
        // reports it.
        if (number == 0 && oneServesAll)
            number = 1;
        numbers << number;
    }
    return numbers;
}

// Uses the same count from 1 as stationNumbers. The stored name is stripped of surrounding blanks
// before the search. With stations A and B, B gives 2 and an unknown name gives 0; with A alone,
// any name gives 1.
int GsflowData::basinTemperatureStation() const
{
    ZObservation* points = ZObservation::ofModel(model);
    const QStringList stations = points ? points->stationIds(ZObservation::Tmax) : QStringList();
    const int named = stations.indexOf(settings->basin_tsta.simplified()) + 1;
    return named == 0 && stations.size() == 1 ? 1 : named;
}

// Returns one text per record or basin choice that is incomplete, and an empty list if there is
// nothing to report, which includes a model without observations or settings.
QStringList GsflowData::stationChoiceProblems() const
{
    ZObservation* points = ZObservation::ofModel(model);
    if (!points || !settings)
        return {};
    QStringList problems;
    const QStringList hrus = hruKeys(getHRUIds(hruModel()));
    for (const HruStationRecord& need : kHruStationRecords) {
        const QString module = (settings.get()->*need.module)();
        const QStringList stations = points->stationIds(need.kind);
        // Without a station the module's own check speaks; one station serves every HRU.
        if (!need.modules.contains(module) || stations.size() < 2)
            continue;
        const PrmsModuleRecord record = PrmsModuleRecord::stations(need.name, need.table, need.kind);
        // Calling stationNumbers keeps the rule for missing choices in one place. The null log
        // suppresses its warnings, as this is only a check.
        const QList<int> numbers = stationNumbers(record, hrus, stations, nullptr);
        QStringList without;
        // The numbers run parallel to the HRU keys, so the index of a 0 names the HRU that lacks a
        // station.
        for (int i = 0; i < numbers.size(); ++i)
            if (numbers[i] == 0)
                without << hrus.value(i);
        if (without.isEmpty())
            continue;
        // The first call fills %1 to %5 together; each later one fills the lowest placeholder
        // left, so the station count must come before the menu entry.
        problems << QCoreApplication::translate("GsflowData",
                                                "The module %1 reads a station of \"%2\" data for every HRU (%3), but %4 %5 none "
                                                "of the %6 stations: choose one for each HRU in GSFLOW > Modules > %7")
                        .arg(module, ZObservation::typeText(need.kind), QLatin1String(need.name), hruListText(without),
                             without.size() == 1 ? QStringLiteral("names") : QStringLiteral("name"))
                        .arg(stations.size())
                        .arg(QLatin1String(need.process));
    }
    const QString temperature = settings->GetTempModule();
    const int temperatureStations = points->stationIds(ZObservation::Tmax).size();
    // The basin's station is a single setting and is checked apart from the HRU records. One
    // station alone would be used without a choice, so only two or more can leave it open.
    if (kBasinStationModules.contains(temperature) && temperatureStations > 1 && basinTemperatureStation() == 0)
        problems << QCoreApplication::translate("GsflowData",
                                                "The temperature module %1 reads the basin's temperature station "
                                                "(basin_tsta), but none of the %2 stations is chosen: choose one in "
                                                "GSFLOW > Modules > Temperature Distribution...")
                        .arg(temperature)
                        .arg(temperatureStations);
    return problems;
}
