// The temperature-distribution parameter file (build step 17): the three records the
// precipitation file opens with, then the records of the chosen module, on the temperature
// stations (points with daily maximum temperatures, in text order of their ids).
#include "core/gsflow/GsflowData.h"

#include "core/app/XEnum.h"
#include "core/gsflow/GsflowSettings.h"
#include "core/gsflow/PrmsModuleRecord.h"
#include "core/gsflow/PrmsRecordCodes.h"
#include "core/observations/ZObservation.h"

#include <QTextStream>

namespace {

// This module has no case in the switch below: its temperatures go to two day files, and its own
// records are the two adjustment tables written after them.
constexpr int kTempClimateHru = 5;
// Counts the modules 0 to 5 and is handed to writeCommonClimateRecords with the chosen number. A
// new module needs a higher count, a case in the switch and an entry in the temperature table of
// GsflowModuleMarks.
constexpr int kTempModuleCount = 6;

}  // namespace

// Builds the file by passing writeInputFile a lambda that writes the records in order and returns
// false when a step fails. The lambda captures locals such as module and log by reference, so it
// must run before this method returns. The settings must exist, as they are read at once.
bool GsflowData::WriteTemperatureFile(QTextStream* log, const QString& folder)
{
    const int module = settings->TempModule;
    return writeInputFile(
        log, folder, QStringLiteral("gsflow.temperature"), parameterFileLine(QStringLiteral("gsflow.temperature")),
        QStringLiteral("GSFLOW Parameter File: Temperature Distribution"), [&](QTextStream& out) {
            // One list of HRU keys serves the common records, the monthly tables and the station
            // numbers, so that they all follow the same HRU order.
            const QStringList hrus = hruKeys(getHRUIds(hruModel()));
            // The stations are those with maximum temperatures, tied to the dimension ntemp. The
            // station records of elevation, position and use all take this one set and so keep one
            // order.
            const StationSet stations = stationSet(ZObservation::Tmax, QStringLiteral("ntemp"));
            const GsflowSettings& s = *settings;
            // These short lambdas bind the stream, the HRU keys and the station set, so that each
            // case below reads as the list of its records in file order.
            const auto hruMonthly = [&](const char* name, int table) { writeHruMonthly(out, name, table, hrus); };
            const auto stationNumbers = [&](const char* name, int table) {
                writeStationNumbers(out, log, PrmsModuleRecord::stations(name, table, ZObservation::Tmax), hrus, true);
            };
            // A month's value by its key "1" to "12", so that a table missing months still gives
            // the twelve values the dimension counts.
            const auto monthlyList = [&](const char* name, int table) { writeMonthValues(out, name, table); };
            const auto real = [&](const char* name, double value) { WriteParameterReal(out, name, value); };
            // A basin station number of 0 means there is none, and the record is then left out
            // instead of being written as 0.
            const auto basinStation = [&] {
                if (const int number = basinTemperatureStation())
                    WriteParameterInteger(out, "basin_tsta", number);
            };
            const auto elevations = [&] { writeStationElevations(out, "tsta_elev", stations); };

            // A failure in the common records ends the file here, before a record of the module or
            // a day file is written.
            if (!writeCommonClimateRecords(out, log, hrus, module, kTempModuleCount, QStringLiteral("temperature")))
                return false;
            switch (module) {
            // The lapse rates come from monthly tables here, so each HRU needs just one station.
            case 0:  // temp_1sta
                basinStation();
                WriteParameterInteger(out, "max_missing", s.max_missing);
                stationNumbers("hru_tsta", XEnum::MDT_GSFLOW_hru_tsta);
                hruMonthly("tmax_adj", XEnum::MDT_GSFLOW_tmax_adj);
                hruMonthly("tmax_lapse", XEnum::MDT_GSFLOW_tmax_lapse);
                hruMonthly("tmin_adj", XEnum::MDT_GSFLOW_tmin_adj);
                hruMonthly("tmin_lapse", XEnum::MDT_GSFLOW_tmin_lapse);
                elevations();
                break;
            // Writes a second station number per HRU, hru_tlaps, in place of the lapse tables of
            // module 0.
            case 1:  // temp_laps
                WriteParameterInteger(out, "max_missing", s.max_missing);
                basinStation();
                stationNumbers("hru_tlaps", XEnum::MDT_GSFLOW_hru_tlaps);
                stationNumbers("hru_tsta", XEnum::MDT_GSFLOW_hru_tsta);
                hruMonthly("tmax_adj", XEnum::MDT_GSFLOW_tmax_adj);
                hruMonthly("tmin_adj", XEnum::MDT_GSFLOW_tmin_adj);
                elevations();
                break;
            // HRU and station positions must take the same factor, since distances between them
            // mix both. Changing one call without the other would put them in different units.
            case 2:  // temp_dist2, positions in feet
                basinStation();
                real("dist_max", s.dist_max);
                writeHruPositions(out, "hru_xlong", "hru_ylat", PrmsRecordCodes::FeetPerMetre);
                writeStationPositions(out, "tsta_xlong", "tsta_ylat", stations, PrmsRecordCodes::FeetPerMetre);
                monthlyList("lapsemax_max", XEnum::MDT_GSFLOW_lapsemax_max);
                monthlyList("lapsemax_min", XEnum::MDT_GSFLOW_lapsemax_min);
                monthlyList("lapsemin_max", XEnum::MDT_GSFLOW_lapsemin_max);
                monthlyList("lapsemin_min", XEnum::MDT_GSFLOW_lapsemin_min);
                WriteParameterInteger(out, "max_tsta", s.max_tsta);
                monthlyList("monmax", XEnum::MDT_GSFLOW_monmax);
                monthlyList("monmin", XEnum::MDT_GSFLOW_monmin);
                hruMonthly("tmax_adj", XEnum::MDT_GSFLOW_tmax_adj);
                hruMonthly("tmin_adj", XEnum::MDT_GSFLOW_tmin_adj);
                elevations();
                break;
            case 3:  // xyz_dist, positions in metres
                // The engine's coordinate conversion stays off: the positions are written planar.
                WriteParameterInteger(out, "conv_flag", 0);
                // The factor 1.0 leaves the positions in metres; the station positions further
                // down use the same factor.
                writeHruPositions(out, "hru_x", "hru_y", 1.0);
                // The lapse tables have two dimensions, lapse and month, so they go out as arrays
                // and not through the monthly helpers.
                WriteParameterArrayND(out, "max_lapse", PrmsRecordCodes::Real, lapseMonthDimensions,
                                      lapseTable(XEnum::MDT_GSFLOW_max_lapse));
                WriteParameterArrayND(out, "min_lapse", PrmsRecordCodes::Real, lapseMonthDimensions,
                                      lapseTable(XEnum::MDT_GSFLOW_min_lapse));
                real("solrad_elev", s.solrad_elev);
                real("tmax_add", s.tmax_add);
                hruMonthly("tmax_adj", XEnum::MDT_GSFLOW_tmax_adj);
                // One value per month for the whole basin, unlike the neighbouring tmax_adj, which
                // is written for each HRU and month.
                monthlyList("tmax_allrain_dist", XEnum::MDT_GSFLOW_tmax_allrain_dist);
                real("tmax_allsnow_dist", s.tmax_allsnow_dist);
                real("tmax_div", s.tmax_div);
                real("tmin_add", s.tmin_add);
                hruMonthly("tmin_adj", XEnum::MDT_GSFLOW_tmin_adj);
                real("tmin_div", s.tmin_div);
                elevations();
                writeStationMonthly(out, "tsta_month_max", XEnum::MDT_GSFLOW_tsta_month_max, stations);
                writeStationMonthly(out, "tsta_month_min", XEnum::MDT_GSFLOW_tsta_month_min, stations);
                writeStationValues(out, "tsta_nuse", XEnum::MDT_GSFLOW_tsta_nuse, stations);
                writeStationPositions(out, "tsta_x", "tsta_y", stations, 1.0);
                real("x_add", s.x_add);
                real("y_add", s.y_add);
                real("z_add", s.z_add);
                real("x_div", s.x_div);
                real("y_div", s.y_div);
                real("z_div", s.z_div);
                break;
            // The braces are needed because rainStations is initialised inside this case; without
            // them the jump to default would cross the initialisation and not compile.
            case 4: {  // ide_dist, positions in metres
                // The all-rain and all-snow limits of this module belong to the precipitation
                // stations, so they need their own set with the dimension nrain. The elevations,
                // positions and tsta_nuse below stay on the temperature stations.
                const StationSet rainStations = stationSet(ZObservation::Precip, QStringLiteral("nrain"));
                real("dist_exp", s.dist_exp);
                writeHruPositions(out, "hru_x", "hru_y", 1.0);
                WriteParameterInteger(out, "ndist_tsta", s.ndist_tsta);
                real("solrad_elev", s.solrad_elev);
                writeMonthValues(out, "temp_wght_dist", XEnum::MDT_GSFLOW_temp_wght_dist);
                hruMonthly("tmax_adj", XEnum::MDT_GSFLOW_tmax_adj);
                writeStationMonthly(out, "tmax_allrain_sta", XEnum::MDT_GSFLOW_tmax_allrain_sta, rainStations);
                writeStationMonthly(out, "tmax_allsnow_sta", XEnum::MDT_GSFLOW_tmax_allsnow_sta, rainStations);
                hruMonthly("tmin_adj", XEnum::MDT_GSFLOW_tmin_adj);
                elevations();
                writeStationValues(out, "tsta_nuse", XEnum::MDT_GSFLOW_tsta_nuse, stations);
                writeStationPositions(out, "tsta_x", "tsta_y", stations, 1.0);
                break;
            }
            // climate_hru arrives here, as does a number outside the known modules; neither gets
            // station records from the switch.
            default:
                break;
            }
            // Stays true for the modules that need no day files, so their result depends on the
            // common records alone.
            bool dayFilesWritten = true;
            if (module == kTempClimateHru) {
                // The maximum temperatures follow only a written minimum-temperature file.
                dayFilesWritten =
                    WriteClimateHRUFile(log, folder + QStringLiteral("gsflow.tmin.day"), XEnum::MDT_GSFLOW_hru_tsta, false)
                    && WriteClimateHRUFile(log, folder + QStringLiteral("gsflow.tmax.day"), XEnum::MDT_GSFLOW_hru_tsta, true);
                // The adjustment tables are written even when a day file failed; the failure is
                // reported through the return value after them.
                hruMonthly("tmax_cbh_adj", XEnum::MDT_GSFLOW_tmax_cbh_adj);
                hruMonthly("tmin_cbh_adj", XEnum::MDT_GSFLOW_tmin_cbh_adj);
            }
            return dayFilesWritten;
        });
}
