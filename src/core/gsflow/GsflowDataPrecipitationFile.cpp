// The precipitation-distribution parameter file (build step 16): three records every module
// needs, then the records of the chosen module, from values stored per HRU, per station and per
// month, the stations' elevations and the planar positions of HRUs and stations. The record
// writers of station tables and positions serve the temperature file too.
#include "core/gsflow/GsflowData.h"

#include "core/app/XEnum.h"
#include "core/geometry/MapCoordinates.h"
#include "core/gsflow/GsflowParameterDefaults.h"
#include "core/gsflow/GsflowSettings.h"
#include "core/gsflow/PrmsModuleRecord.h"
#include "core/gsflow/PrmsRecordCodes.h"
#include "core/observations/ObservationPoint.h"
#include "core/observations/ZObservation.h"

#include <QTextStream>

namespace {

// This module has no case in the switch of WritePrecipitationFile; the test after the switch
// handles it. The number has to stay below kPrecipModuleCount, or writeCommonClimateRecords
// rejects the module before its records are reached.
constexpr int kPrecipClimateHru = 5;
// Exclusive upper bound of the module number: 0 to 5 are accepted, while 6 or a negative number
// ends in the log as an unknown module.
constexpr int kPrecipModuleCount = 6;

// The keys run from "1" to "12" without padding. alignTableRows compares keys as text, so a month
// stored under "01" would not be found and its default would be written instead.
QStringList monthKeys()
{
    QStringList keys;
    for (int month = 1; month <= 12; ++month)
        keys << QString::number(month);
    return keys;
}

// Albers equal-area positions (WGS 84) of geographic points, scaled (1 for metres).
void albersPositions(const QList<QPointF>& lonLat, double scale, QList<double>& eastings, QList<double>& northings)
{
    // Results are appended in the order of the points and the lists are not cleared first, so
    // callers pass empty lists and can rely on entry i belonging to point i.
    for (const QPointF& point : lonLat) {
        double easting = 0.0, northing = 0.0;
        // The points carry longitude in x and latitude in y, while this call takes y first, so the
        // two arguments look swapped but are not.
        geodeticToAlbers(point.y(), point.x(), QStringLiteral("WGE"), &easting, &northing, QStringLiteral("WGE"));
        eastings << easting * scale;
        northings << northing * scale;
    }
}

}  // namespace

// The order of the ids matters: every station block is written in it, so the nth value of each
// block belongs to the same station. A model without observations gives an empty set, and its
// blocks then have a count of 0 and no value lines.
GsflowData::StationSet GsflowData::stationSet(int kind, const QString& dimension) const
{
    ZObservation* points = ZObservation::ofModel(model);
    return {kind, points ? points->stationIds(kind) : QStringList(), dimension};
}

// Stored rows hold the twelve months from column 0 on, so an HRU without a row gets 12 defaults.
// The values run month by month, with all HRUs inside each month: for 3 HRUs, values 1 to 3 are
// the first month and values 4 to 6 the second, 36 in all.
void GsflowData::writeHruMonthly(QTextStream& out, const char* name, int table, const QStringList& hrus)
{
    WriteParameterArrayND(out, name, PrmsRecordCodes::Real, hruMonthDimensions,
                          getRealColumnWithDefault(modelDataTypeName(table), hrus,
                                                   GsflowParameterDefaults::of(table, settings.get()), 12, 0));
}

// Unlike the HRU tables, a station row has a leading column before its twelve months. Reading
// starts at column 1, and a default row therefore needs 13 entries; with 12 it would end one month
// short.
void GsflowData::writeStationMonthly(QTextStream& out, const char* name, int table, const StationSet& stations)
{
    WriteParameterArrayND(out, name, PrmsRecordCodes::Real, {stations.dimension, QStringLiteral("nmonths")},
                          getRealColumnWithDefault(modelDataTypeName(table), stations.ids,
                                                   GsflowParameterDefaults::of(table, settings.get()), 13, 1));
}

// One number per station: the rows have two columns, column 0 is skipped and column 1 is the
// value. A station without a row gets the default of the table.
void GsflowData::writeStationValues(QTextStream& out, const char* name, int table, const StationSet& stations)
{
    WriteParameterArray(out, name, PrmsRecordCodes::Real, stations.dimension,
                        getRealColumnWithDefault(modelDataTypeName(table), stations.ids,
                                                 GsflowParameterDefaults::of(table, settings.get()), 2, 1));
}

// Here the months are the rows instead of the columns, which gives 12 values in calendar order
// whatever the order in which they are stored.
void GsflowData::writeMonthValues(QTextStream& out, const char* name, int table)
{
    WriteParameterArray(out, name, PrmsRecordCodes::Real, "nmonths",
                        getRealColumnWithDefault(modelDataTypeName(table), monthKeys(),
                                                 GsflowParameterDefaults::of(table, settings.get()), 2, 1));
}

// Elevations are looked up by station id and written in the order of the set, so they line up with
// the other blocks of the same dimension. A station without an elevation gets 0. Every kind other
// than Tmax is looked up among the precipitation points.
void GsflowData::writeStationElevations(QTextStream& out, const char* name, const StationSet& stations)
{
    ZObservation* points = ZObservation::ofModel(model);
    QMap<QString, double> byStation;
    if (points)
        byStation = stations.kind == ZObservation::Tmax ? points->GetTmaxPointElevations(false)
                                                        : points->GetPrecipPointElevations(false);
    QList<double> values;
    for (const QString& id : stations.ids)
        values << byStation.value(id);
    WriteParameterArray(out, name, PrmsRecordCodes::Real, stations.dimension, values);
}

// Positions follow the order of getHRUIds, the same order from which the HRU keys of the other
// blocks are made, so the nth position and the nth adjustment belong to one HRU. An HRU missing
// from either map takes 0 for that angle.
void GsflowData::writeHruPositions(QTextStream& out, const char* xName, const char* yName, double scale)
{
    QList<QPointF> lonLat;
    const QMap<int, double> longitudes = getHRULongitudes(hruModel());
    const QMap<int, double> latitudes = getHRULatitudes(hruModel());
    for (int id : getHRUIds(hruModel()))
        lonLat << QPointF(longitudes.value(id), latitudes.value(id));
    QList<double> x, y;
    albersPositions(lonLat, scale, x, y);
    WriteParameterArray(out, xName, PrmsRecordCodes::Real, "nhru", x);
    WriteParameterArray(out, yName, PrmsRecordCodes::Real, "nhru", y);
}

// The counterpart of writeHruPositions for stations. A module that compares the two needs the same
// scale passed to both, since nothing in the file says which unit was used.
void GsflowData::writeStationPositions(QTextStream& out, const char* xName, const char* yName,
                                       const StationSet& stations, double scale)
{
    ZObservation* points = ZObservation::ofModel(model);
    QMap<QString, ObservationPoint> byStation;
    if (points)
        byStation = stations.kind == ZObservation::Tmax ? points->GetTmaxObservationPoints()
                                                        : points->GetPrecipObservationPoints();
    QList<QPointF> lonLat;
    for (const QString& id : stations.ids)
        lonLat << QPointF(byStation.value(id).geographic.x, byStation.value(id).geographic.y);
    QList<double> x, y;
    albersPositions(lonLat, scale, x, y);
    WriteParameterArray(out, xName, PrmsRecordCodes::Real, stations.dimension, x);
    WriteParameterArray(out, yName, PrmsRecordCodes::Real, stations.dimension, y);
}

// The three shared records go out before the module number is checked, so they are already in the
// stream when this returns false. The caller must stop on false, because no module records can
// follow. The log may be null, in which case the failure shows only in the result.
bool GsflowData::writeCommonClimateRecords(QTextStream& out, QTextStream* log, const QStringList& hrus, int module,
                                           int moduleCount, const QString& kind)
{
    writeHruMonthly(out, "adjmix_rain", XEnum::MDT_GSFLOW_adjmix_rain, hrus);
    writeHruMonthly(out, "tmax_allrain", XEnum::MDT_GSFLOW_tmax_allrain, hrus);
    writeHruMonthly(out, "tmax_allsnow", XEnum::MDT_GSFLOW_tmax_allsnow, hrus);
    if (module >= 0 && module < moduleCount)
        return true;
    if (log)
        *log << QStringLiteral("...[Error]: The %1 module %2 is not known.\r\n").arg(kind).arg(module);
    return false;
}

// The callback fills the body of the file and reports through its result whether that worked:
// false for an unknown module or for a daily file that could not be written.
bool GsflowData::WritePrecipitationFile(QTextStream* log, const QString& folder)
{
    const int module = settings->PrecipModule;
    return writeInputFile(
        log, folder, QStringLiteral("gsflow.precipitation"), parameterFileLine(QStringLiteral("gsflow.precipitation")),
        QStringLiteral("GSFLOW Parameter File: Precipitation Distribution"), [&](QTextStream& out) {
            // One key list is made once and shared by all HRU tables below, which keeps their
            // values in the same HRU order.
            const QStringList hrus = hruKeys(getHRUIds(hruModel()));
            // The set and its dimension name belong together: the count of each nrain block is the
            // number of ids collected here.
            const StationSet stations = stationSet(ZObservation::Precip, QStringLiteral("nrain"));
            const auto hruMonthly = [&](const char* name, int table) { writeHruMonthly(out, name, table, hrus); };
            const auto stationMonthly = [&](const char* name, int table) {
                writeStationMonthly(out, name, table, stations);
            };
            const auto stationNumbers = [&](const char* name, int table) {
                writeStationNumbers(out, log, PrmsModuleRecord::stations(name, table, ZObservation::Precip), hrus, true);
            };
            const auto real = [&](const char* name, double value) { WriteParameterReal(out, name, value); };

            if (!writeCommonClimateRecords(out, log, hrus, module, kPrecipModuleCount, QStringLiteral("precipitation")))
                return false;
            const GsflowSettings& s = *settings;
            // Stays true for modules 0 to 4, which write no second file; only the branch after the
            // switch can change it.
            bool dayFileWritten = true;
            switch (module) {
            case 0:  // precip_1sta
                stationNumbers("hru_psta", XEnum::MDT_GSFLOW_hru_psta);
                hruMonthly("rain_adj", XEnum::MDT_GSFLOW_rain_adj);
                hruMonthly("snow_adj", XEnum::MDT_GSFLOW_snow_adj);
                break;
            case 1:  // precip_laps
                stationNumbers("hru_plaps", XEnum::MDT_GSFLOW_hru_plaps);
                stationNumbers("hru_psta", XEnum::MDT_GSFLOW_hru_psta);
                stationMonthly("padj_rn", XEnum::MDT_GSFLOW_padj_rn);
                stationMonthly("padj_sn", XEnum::MDT_GSFLOW_padj_sn);
                stationMonthly("pmn_mo", XEnum::MDT_GSFLOW_pmn_mo);
                writeStationElevations(out, "psta_elev", stations);
                break;
            case 2:  // precip_dist2, positions in feet
                real("dist_max", s.dist_max);
                // HRUs and stations take the same factor, as distances between them make sense
                // only in one unit.
                writeHruPositions(out, "hru_xlong", "hru_ylat", PrmsRecordCodes::FeetPerMetre);
                writeStationPositions(out, "psta_xlong", "psta_ylat", stations, PrmsRecordCodes::FeetPerMetre);
                WriteParameterInteger(out, "max_psta", s.max_psta);
                real("maxday_prec", s.maxday_prec);
                stationMonthly("psta_mon", XEnum::MDT_GSFLOW_psta_mon);
                hruMonthly("rain_mon", XEnum::MDT_GSFLOW_rain_mon);
                hruMonthly("snow_mon", XEnum::MDT_GSFLOW_snow_mon);
                break;
            case 3:  // xyz_dist, positions in metres
                stationMonthly("adjust_rain", XEnum::MDT_GSFLOW_adjust_rain);
                stationMonthly("adjust_snow", XEnum::MDT_GSFLOW_adjust_snow);
                // The engine's coordinate conversion stays off: the positions are written planar.
                WriteParameterInteger(out, "conv_flag", 0);
                // The scale of 1.0 keeps the projected metres and has to match the one given to
                // writeStationPositions further down in this case.
                writeHruPositions(out, "hru_x", "hru_y", 1.0);
                real("x_add", s.x_add);
                real("y_add", s.y_add);
                real("z_add", s.z_add);
                real("x_div", s.x_div);
                real("y_div", s.y_div);
                real("z_div", s.z_div);
                real("ppt_add", s.ppt_add);
                real("ppt_div", s.ppt_div);
                // This block is sized by neither HRUs nor stations: it takes its own pair of
                // dimensions, and lapseTable has to deliver values in the matching order.
                WriteParameterArrayND(out, "ppt_lapse", PrmsRecordCodes::Real, lapseMonthDimensions,
                                      lapseTable(XEnum::MDT_GSFLOW_ppt_lapse));
                writeStationElevations(out, "psta_elev", stations);
                writeStationValues(out, "psta_freq_nuse", XEnum::MDT_GSFLOW_psta_freq_nuse, stations);
                stationMonthly("psta_month_ppt", XEnum::MDT_GSFLOW_psta_month_ppt);
                writeStationValues(out, "psta_nuse", XEnum::MDT_GSFLOW_psta_nuse, stations);
                writeStationPositions(out, "psta_x", "psta_y", stations, 1.0);
                break;
            case 4:  // ide_dist, positions in metres
                stationMonthly("adjust_rain", XEnum::MDT_GSFLOW_adjust_rain);
                stationMonthly("adjust_snow", XEnum::MDT_GSFLOW_adjust_snow);
                real("dist_exp", s.dist_exp);
                writeHruPositions(out, "hru_x", "hru_y", 1.0);
                WriteParameterInteger(out, "ndist_psta", s.ndist_psta);
                // A single weight per month for the whole model, so the block has 12 values and no
                // HRU or station dimension.
                writeMonthValues(out, "prcp_wght_dist", XEnum::MDT_GSFLOW_prcp_wght_dist);
                writeStationElevations(out, "psta_elev", stations);
                writeStationValues(out, "psta_nuse", XEnum::MDT_GSFLOW_psta_nuse, stations);
                writeStationPositions(out, "psta_x", "psta_y", stations, 1.0);
                break;
            // Only module 5 arrives here, as numbers outside 0 to 5 have already returned.
            default:
                break;
            }
            // This module takes its values from a daily file, written here next to the parameter
            // file. The file name is appended to the folder as it stands, so the folder must end
            // with a separator. The two adjustment records are written even if the daily file
            // fails; the failure is returned afterwards.
            if (module == kPrecipClimateHru) {
                dayFileWritten =
                    WriteClimateHRUFile(log, folder + QStringLiteral("gsflow.precip.day"), XEnum::MDT_GSFLOW_hru_psta, false);
                hruMonthly("rain_cbh_adj", XEnum::MDT_GSFLOW_rain_cbh_adj);
                hruMonthly("snow_cbh_adj", XEnum::MDT_GSFLOW_snow_cbh_adj);
            }
            return dayFileWritten;
        });
}
