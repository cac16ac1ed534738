// The PRMS data file of the stations' daily observations with its station listing (build step
// 12), and the day files of the climate modules set to climate_hru.
#include "core/gsflow/GsflowData.h"
#include "core/model/ModelParts.h"

#include "core/app/ApplicationInfo.h"
#include "core/app/XEnum.h"
#include "core/gsflow/GsflowParameterDefaults.h"
#include "core/gsflow/GsflowSettings.h"
#include "core/formats/ArrayTextBuffer.h"
#include "core/gsflow/PrmsRecordCodes.h"
#include "core/gsflow/PrmsValueText.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/observations/ZObservation.h"
#include "core/packages/base/ZModflowDummyPackage.h"

#include <QHash>
#include <QTextStream>

#include <charconv>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

using Obs = ZObservation;

// The value of every day of an HRU without a station.
constexpr double kNoStationValue = -999999999;

// The variables of the data file in the file's order: the station kind that lists the columns,
// the series read for them and the heading of the station listing (none: listed with another).
struct DataVariable
{
    const char* name;
    // The stations of this kind fix how many columns the variable has and in what order;
    // seriesKind then picks the values read at them.
    int stationKind;
    int seriesKind;
    // Null keeps the variable out of the station listing only; its count line and columns in the
    // data file are still written.
    const char* heading;
};

// The count lines and the day columns both walk this table from top to bottom, so one order serves
// both. The row of tmin lists the Tmax stations, which gives it the same stations in the same
// order as tmax while its values come from the Tmin series.
const DataVariable kDataVariables[] = {
    {"tmax", Obs::Tmax, Obs::Tmax, "Temperature Stations "},
    {"tmin", Obs::Tmax, Obs::Tmin, nullptr},
    {"precip", Obs::Precip, Obs::Precip, "Precip Stations "},
    {"runoff", Obs::Streamflow, Obs::Streamflow, "Streamflow (runoff) Stations "},
    {"solrad", Obs::Solrad, Obs::Solrad, "Solar Radiation Stations"},
    {"humidity", Obs::Humidity, Obs::Humidity, "Humidity Stations"},
    {"snowdepth", Obs::Snowdepth, Obs::Snowdepth, "Snow Depth Stations"},
    {"pan_evap", Obs::Panevap, Obs::Panevap, "Pan Evaporation Stations"},
    {"wind_speed", Obs::Windspeed, Obs::Windspeed, "Wind Speed Stations"},
};

// The value of day d (record d of the series, taken by position); a day the series does not
// reach is a missing observation.
double dailyValue(const QList<TimeValue>* series, int day)
{
    // Dates are not compared: record 0 belongs to the first day of runDays. A series of 3 records
    // gives values for days 0 to 2 and kMissing from day 3 on; a null series is missing on every
    // day.
    return series && day >= 0 && day < series->size() ? series->at(day).observedValue : TimeValue::kMissing;
}

// The value's text and a space.
void appendValue(ArrayTextBuffer& text, double value)
{
    // One character more than the longest value, for the space that follows it. The text carries
    // no terminating zero, so its length comes from the end pointer.
    char at[PrmsValueText::kLongest + 1];
    char* end = PrmsValueText::write(at, value);
    *end++ = ' ';
    text.append(at, std::size_t(end - at));
}

// The start of a day line, "year month day 0 0 0 ", at `at` (room for 32 characters).
char* writeDayLineStart(char* at, const QDate& date)
{
    // The numbers are not padded: 5 March 2001 becomes "2001 3 5 0 0 0 ", 15 characters. An int
    // takes at most 11 characters, so the limit of 12 holds for each part.
    for (int part : {date.year(), date.month(), date.day()}) {
        at = std::to_chars(at, at + 12, part).ptr;
        *at++ = ' ';
    }
    // Copies the six characters without the literal's terminating zero; the caller takes the
    // length from the returned pointer.
    std::memcpy(at, "0 0 0 ", 6);
    return at + 6;
}

// The day lines of a day file, one value per HRU: the series of the HRU's point (no point: the
// no-station value). HRUs share stations, so each day formats every station's value once and
// copies its text to the HRUs.
void writeDayLines(QTextStream& out, const QList<QDate>& days, const QList<ObservationPoint*>& stationPoints, int seriesKind)
{
    // A slot stands for one distinct point. This vector and slotHasStation are indexed by slot,
    // slotOfHru by the HRU's position in stationPoints.
    std::vector<const QList<TimeValue>*> seriesOfSlot;
    std::vector<bool> slotHasStation;
    std::vector<int> slotOfHru;
    // A null point is a key like the others, so all HRUs without a point share one slot.
    QHash<const ObservationPoint*, int> slotOfPoint;
    for (ObservationPoint* point : stationPoints) {
        const auto found = slotOfPoint.constFind(point);
        if (found != slotOfPoint.constEnd()) {
            slotOfHru.push_back(found.value());
            continue;
        }
        // The slot number is the size before the appends, so both slot vectors must grow together
        // here. Points A, B, A, null give the HRUs the slots 0, 1, 0, 2 and leave three texts to
        // format a day.
        const int slot = int(seriesOfSlot.size());
        slotOfPoint.insert(point, slot);
        seriesOfSlot.push_back(point ? Obs::observedSeries(*point, seriesKind) : nullptr);
        // Kept apart from the series because a null series has two meanings: a station without
        // such a series gives kMissing, while an HRU without a station gives kNoStationValue.
        slotHasStation.push_back(point != nullptr);
        slotOfHru.push_back(slot);
    }

    struct ValueText
    {
        char text[PrmsValueText::kLongest + 1];
        std::size_t length;
    };
    // Allocated once and overwritten each day; a text is valid only until the next day's
    // formatting.
    std::vector<ValueText> slotTexts(seriesOfSlot.size());
    const std::size_t lineEndLength = std::strlen(PrmsRecordCodes::LineEnd);
    ArrayTextBuffer text(out);
    for (int d = 0; d < days.size(); ++d) {
        for (std::size_t slot = 0; slot < seriesOfSlot.size(); ++slot) {
            const double value = slotHasStation[slot] ? dailyValue(seriesOfSlot[slot], d) : kNoStationValue;
            ValueText& entry = slotTexts[slot];
            char* end = PrmsValueText::write(entry.text, value);
            *end++ = ' ';
            entry.length = std::size_t(end - entry.text);
        }
        char start[32];
        text.append(start, std::size_t(writeDayLineStart(start, days[d]) - start));
        // Follows the order of stationPoints, so a value's column is the HRU's position in that
        // list.
        for (int slot : slotOfHru)
            text.append(slotTexts[std::size_t(slot)].text, slotTexts[std::size_t(slot)].length);
        text.append(PrmsRecordCodes::LineEnd, lineEndLength);
    }
    text.flush();
}

// The day files' texts per station table: the long name, the file's variable, the series kind.
struct ClimateTable
{
    int table;
    // Tells apart the two rows that share hru_tsta; climateTableOf ignores it for the other
    // tables.
    bool maximum;
    const char* longName;
    const char* variable;
    int seriesKind;
};

const ClimateTable kClimateTables[] = {
    {XEnum::MDT_GSFLOW_hru_potetsta, false, "Potential ET", "potet", Obs::Potet},
    {XEnum::MDT_GSFLOW_hru_psta, false, "Precipitation", "precip", Obs::Precip},
    {XEnum::MDT_GSFLOW_hru_solsta, false, "Solar Radiation", "solrad", Obs::Solrad},
    {XEnum::MDT_GSFLOW_hru_tsta, true, "Daily Maximum Temperature", "tmaxf", Obs::Tmax},
    {XEnum::MDT_GSFLOW_hru_tsta, false, "Daily Minimum Temperature", "tminf", Obs::Tmin},
};

// Returns a pointer into the constant table, or null for a table without a day file. Asking for
// hru_psta with maximum true still finds the precipitation row, although that row says false.
const ClimateTable* climateTableOf(int table, bool maximum)
{
    for (const ClimateTable& entry : kClimateTables)
        if (entry.table == table && (entry.table != XEnum::MDT_GSFLOW_hru_tsta || entry.maximum == maximum))
            return &entry;
    return nullptr;
}

}  // namespace

QList<QDate> GsflowData::runDays() const
{
    QList<QDate> days;
    const QDateTime end = settings->runPeriod().end;
    QDateTime t = discretization ? discretization->GetStartDateTime() : QDateTime();
    // The end is exclusive and t keeps the start's time of day. From 1 January 00:00, an end of 3
    // January 00:00 gives two days, and an end of 3 January 12:00 gives three. Without a
    // discretization or with an invalid date the list is empty, and the files then hold their
    // headings without day lines.
    for (; t.isValid() && end.isValid() && t < end; t = t.addDays(1))
        days << t.date();
    return days;
}

bool GsflowData::WriteObservationDataFile(QTextStream* log, const QString& folder)
{
    ZModflowDummyPackage marker(packagePartsOf(model), 0);
    announceStep(&marker, GsflowBuildStep::ObservationData);

    Obs* points = ZObservation::ofModel(model);
    // One map per row of kDataVariables, under the same index. The keys are station ids and the
    // values names; QMap iterates by key, so the listed names and the data columns follow the same
    // order.
    QList<QMap<QString, QString>> stations;
    for (const DataVariable& variable : kDataVariables)
        stations << (points ? points->stationNames(variable.stationKind, false) : QMap<QString, QString>());

    const bool namesWritten = writeInputFile(
        log, folder, QStringLiteral("gsflow.StationNames"),
        QStringLiteral("Write the Station Names used by PRMS Data File to \"gsflow.StationNames\""),
        QStringLiteral("Station Names File:"),
        [&](QTextStream& out) {
            for (int v = 0; v < int(std::size(kDataVariables)); ++v) {
                if (!kDataVariables[v].heading || stations[v].isEmpty())
                    continue;
                out << kDataVariables[v].heading << "\r\n";
                // Iterating a QMap directly yields its values, here the names, where the columns
                // below take the keys.
                for (const QString& name : stations[v])
                    out << "  " << name << "\r\n";
            }
            return true;
        },
        FileLogStyle(QString(), false));
    // The step ends here as well, so that the announcement above is closed on either path; the
    // data file is not attempted without the listing.
    if (!namesWritten) {
        endStep(&marker);
        return false;
    }

    const QList<QDate> days = runDays();
    const int dayTotal = int(days.size());
    const bool written = writeInputFile(
        log, folder, QStringLiteral("gsflow.observationdata"),
        QStringLiteral("Write the PRMS Data File \"gsflow.observationdata\""),
        QStringLiteral("PRMS Data File: Observation Data"), [&](QTextStream& out) {
            out << "PRMS Data File for GSFLOW; " << ApplicationInfo::builtByText() << PrmsRecordCodes::LineEnd;
            for (int v = 0; v < int(std::size(kDataVariables)); ++v)
                out << kDataVariables[v].name << " " << stations[v].size() << PrmsRecordCodes::LineEnd;
            out << QString(29, QLatin1Char('#')) << PrmsRecordCodes::LineEnd;
            std::vector<const QList<TimeValue>*> columns;
            // Without observation points every map is empty, so the inner loop does not run and
            // points is not dereferenced. The columns stand variable after variable, as many for
            // each as its count line states.
            for (int v = 0; v < int(std::size(kDataVariables)); ++v)
                for (const QString& id : stations[v].keys())
                    columns.push_back(Obs::observedSeries(points->points[id], kDataVariables[v].seriesKind));
            // The headings went straight to the stream, so the buffer starts after them and
            // nothing else writes to the stream until the flush.
            ArrayTextBuffer text(out);
            for (int d = 0; d < days.size(); ++d) {
                // Reports days 1, 11, 21 and so on. The day is passed one-based because 0 would
                // mean the step itself and not its progress.
                if (d % 10 == 0)
                    announceStep(&marker, GsflowBuildStep::ObservationData, d + 1, dayTotal);
                char start[32];
                text.append(start, std::size_t(writeDayLineStart(start, days[d]) - start));
                for (const QList<TimeValue>* series : columns)
                    appendValue(text, dailyValue(series, d));
                text.append(PrmsRecordCodes::LineEnd, std::strlen(PrmsRecordCodes::LineEnd));
            }
            text.flush();
            return true;
        });
    endStep(&marker);
    return written;
}

bool GsflowData::WriteClimateHRUFile(QTextStream* log, const QString& path, int stationTable, bool maximum)
{
    const ClimateTable* table = climateTableOf(stationTable, maximum);
    // Checked before a file is opened, so an unknown table leaves the path untouched.
    if (!table) {
        if (log)
            *log << "   ...[Error]: " << modelDataTypeName(stationTable) << " is no station table of a day file.\r\n";
        return false;
    }
    // Both arguments go in with one call, which replaces them in a single pass; a "%2" within the
    // path is therefore left alone.
    const QString logLine = QStringLiteral("...write the %2 Climate_HRU File \"%1\"").arg(path, QLatin1String(table->longName));
    const QList<int> ids = getHRUIds(hruModel());
    // An HRU without a stored row gets kNoneKey, and the texts stand in the order of ids, which
    // lets the loop below pair them by position.
    const QStringList stationTexts =
        stringValues(getHRUValuesWithDefault(modelDataTypeName(stationTable), hruKeys(ids), ZObservation::kNoneKey));
    const QMap<int, int> types = getHRUTypes(hruModel());
    Obs* points = ZObservation::ofModel(model);
    // The only station of the series serves every HRU that names none.
    const QStringList stations = points ? points->stationIds(table->seriesKind) : QStringList();
    // Stays empty with no station and with several, where the choice would be ambiguous; an HRU
    // that names none then counts as incomplete.
    const QString onlyStation = stations.size() == 1 ? stations.first() : QString();

    return writeInputFile(
        log, QString(), path, logLine, QString(),
        [&](QTextStream& out) {
            // Every HRU that needs a station and has none is named before anything is written.
            QList<ObservationPoint*> stationPoints;
            bool complete = true;
            // Runs on after a failure so that the log names every HRU concerned in one build.
            for (int i = 0; i < ids.size(); ++i) {
                QString station = stationTexts.value(i);
                // Type 0 marks an inactive HRU, and one without a stored type counts as active. An
                // inactive HRU needs no station: naming none, it gets the no-station value, but a
                // valid station it does name is used.
                const bool active = types.value(ids[i], 1) != 0;
                if (station == ZObservation::kNoneKey && !onlyStation.isEmpty() && active)
                    station = onlyStation;
                ObservationPoint* point = points && points->points.contains(station) ? &points->points[station] : nullptr;
                // Appended before the checks, null included, so that entry i belongs to ids[i].
                stationPoints << point;
                if (point || !active)
                    continue;
                // Set before the log is tested, so the file fails without a log too.
                complete = false;
                if (!log)
                    continue;
                if (station == ZObservation::kNoneKey)
                    *log << QStringLiteral("   ...[Error]: HRU %1 is not associated with a station.\r\n").arg(ids[i]);
                else
                    *log << QStringLiteral("   ...[Error]: The station %2 of HRU %1 is not an observation point.\r\n")
                                .arg(ids[i])
                                .arg(station);
            }
            // Returns before the first heading, which leaves the opened file empty.
            if (!complete)
                return false;
            out << "GSFLOW " << table->longName << " Climate_HRU File; " << ApplicationInfo::builtByText() << PrmsRecordCodes::LineEnd;
            // Counts inactive HRUs too, since each day line carries a value for them as well.
            out << table->variable << " " << ids.size() << PrmsRecordCodes::LineEnd;
            out << QString(29, QLatin1Char('#')) << PrmsRecordCodes::LineEnd;
            writeDayLines(out, runDays(), stationPoints, table->seriesKind);
            return true;
        },
        FileLogStyle(QStringLiteral("   ")));
}

bool GsflowData::WriteHumidityDayFile(QTextStream* log, const QString& path)
{
    const QStringList keys = hruKeys(getHRUIds(hruModel()));
    // Twelve months of each HRU, all HRUs of January first.
    const QList<double> months =
        getRealColumnWithDefault(modelDataTypeName(XEnum::MDT_GSFLOW_humidity_percent), keys,
                                 GsflowParameterDefaults::of(XEnum::MDT_GSFLOW_humidity_percent, settings.get()), 12, 0);
    // Also the step from one month to the next in months.
    const int hrus = int(keys.size());
    return writeInputFile(
        log, QString(), path, QStringLiteral("...write the Humidity Climate_HRU File \"%1\"").arg(path), QString(),
        [&](QTextStream& out) {
            out << "GSFLOW Humidity Climate_HRU File; " << ApplicationInfo::builtByText() << PrmsRecordCodes::LineEnd;
            out << "humidity_hru " << hrus << PrmsRecordCodes::LineEnd;
            out << QString(29, QLatin1Char('#')) << PrmsRecordCodes::LineEnd;
            ArrayTextBuffer text(out);
            for (const QDate& day : runDays()) {
                char start[32];
                text.append(start, std::size_t(writeDayLineStart(start, day) - start));
                // Zero-based for the index below: with 3 HRUs, the second HRU in March reads 2 * 3
                // + 1 = 7, the eighth value.
                const int month = day.month() - 1;
                for (int hru = 0; hru < hrus; ++hru)
                    appendValue(text, months.value(month * hrus + hru));
                text.append(PrmsRecordCodes::LineEnd, std::strlen(PrmsRecordCodes::LineEnd));
            }
            text.flush();
            return true;
        },
        FileLogStyle(QStringLiteral("   ")));
}
