// The precipitation-distribution parameter file (build step 16): three records every module
// needs, then the records of the chosen module, from values stored per HRU, per station and per
// month, the stations' elevations and the planar positions of HRUs and stations.
#include "gsflow/GsflowData.h"

#include "app/XEnum.h"
#include "common/MapCoordinates.h"
#include "gsflow/GsflowParameterDefaults.h"
#include "gsflow/GsflowSettings.h"
#include "gsflow/PrmsRecordCodes.h"
#include "observations/ObservationPoint.h"
#include "observations/ZObservation.h"

#include <QTextStream>

namespace {

constexpr double kFeetPerMetre = 3.28084;
constexpr int kPrecipClimateHru = 5;
constexpr int kPrecipModuleCount = 6;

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
    for (const QPointF& point : lonLat) {
        double easting = 0.0, northing = 0.0;
        geodeticToAlbers(point.y(), point.x(), QStringLiteral("WGE"), &easting, &northing, QStringLiteral("WGE"));
        eastings << easting * scale;
        northings << northing * scale;
    }
}

}  // namespace

bool GsflowData::WritePrecipitationFile(QTextStream* log, const QString& folder)
{
    const int module = settings->PrecipModule;
    return writeInputFile(
        log, folder, QStringLiteral("gsflow.precipitation"), parameterFileLine(QStringLiteral("gsflow.precipitation")),
        QStringLiteral("GSFLOW Parameter File: Precipitation Distribution"), [&](QTextStream& out) {
            const QStringList hrus = hruKeys(getHRUIds(model));
            ZObservation* points = ZObservation::ofModel(model);
            const QStringList stations = points ? points->stationIds(ZObservation::Precip) : QStringList();
            const QStringList rainMonths{"nrain", "nmonths"};
            const auto fallback = [this](int table) { return GsflowParameterDefaults::of(table, settings.get()); };
            const auto hruMonthly = [&](const char* name, int table) {
                WriteParameterArrayND(out, name, PrmsRecordCodes::Real, hruMonthDimensions,
                                      getRealColumnWithDefault(modelDataTypeName(table), hrus, fallback(table), 12, 0));
            };
            const auto stationMonthly = [&](const char* name, int table) {
                WriteParameterArrayND(out, name, PrmsRecordCodes::Real, rainMonths,
                                      getRealColumnWithDefault(modelDataTypeName(table), stations, fallback(table), 13, 1));
            };
            const auto stationValue = [&](const char* name, int table) {
                WriteParameterArray(out, name, PrmsRecordCodes::Real, "nrain",
                                    getRealColumnWithDefault(modelDataTypeName(table), stations, fallback(table), 2, 1));
            };
            const auto stationNumbers = [&](const char* name, int table) {
                writeStationNumbers(out, log, PrmsModuleRecord::stations(name, table, ZObservation::Precip), hrus, true);
            };
            const auto elevations = [&] {
                QList<double> values;
                const QMap<QString, double> byStation =
                    points ? points->GetPrecipPointElevations(false) : QMap<QString, double>();
                for (const QString& id : stations)
                    values << byStation.value(id);
                WriteParameterArray(out, "psta_elev", PrmsRecordCodes::Real, "nrain", values);
            };
            const auto hruPositions = [&](const char* xName, const char* yName, double scale) {
                QList<QPointF> lonLat;
                const QMap<int, double> longitudes = getHRULongitudes(model);
                const QMap<int, double> latitudes = getHRULatitudes(model);
                for (int id : getHRUIds(model))
                    lonLat << QPointF(longitudes.value(id), latitudes.value(id));
                QList<double> x, y;
                albersPositions(lonLat, scale, x, y);
                WriteParameterArray(out, xName, PrmsRecordCodes::Real, "nhru", x);
                WriteParameterArray(out, yName, PrmsRecordCodes::Real, "nhru", y);
            };
            const auto stationPositions = [&](const char* xName, const char* yName, double scale) {
                QList<QPointF> lonLat;
                const QMap<QString, ObservationPoint> byStation =
                    points ? points->GetPrecipObservationPoints() : QMap<QString, ObservationPoint>();
                for (const QString& id : stations)
                    lonLat << QPointF(byStation.value(id).geographic.x, byStation.value(id).geographic.y);
                QList<double> x, y;
                albersPositions(lonLat, scale, x, y);
                WriteParameterArray(out, xName, PrmsRecordCodes::Real, "nrain", x);
                WriteParameterArray(out, yName, PrmsRecordCodes::Real, "nrain", y);
            };
            const auto real = [&](const char* name, double value) { WriteParameterReal(out, name, value); };

            hruMonthly("adjmix_rain", XEnum::MDT_GSFLOW_adjmix_rain);
            hruMonthly("tmax_allrain", XEnum::MDT_GSFLOW_tmax_allrain);
            hruMonthly("tmax_allsnow", XEnum::MDT_GSFLOW_tmax_allsnow);
            if (module < 0 || module >= kPrecipModuleCount) {
                if (log)
                    *log << QStringLiteral("...[Error]: The precipitation module %1 is not known.\r\n").arg(module);
                return false;
            }
            const GsflowSettings& s = *settings;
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
                elevations();
                break;
            case 2:  // precip_dist2, positions in feet
                real("dist_max", s.dist_max);
                hruPositions("hru_xlong", "hru_ylat", kFeetPerMetre);
                stationPositions("psta_xlong", "psta_ylat", kFeetPerMetre);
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
                hruPositions("hru_x", "hru_y", 1.0);
                real("x_add", s.x_add);
                real("y_add", s.y_add);
                real("z_add", s.z_add);
                real("x_div", s.x_div);
                real("y_div", s.y_div);
                real("z_div", s.z_div);
                real("ppt_add", s.ppt_add);
                real("ppt_div", s.ppt_div);
                WriteParameterArrayND(out, "ppt_lapse", PrmsRecordCodes::Real, {"nlapse", "nmonths"},
                                      lapseTable(XEnum::MDT_GSFLOW_ppt_lapse));
                elevations();
                stationValue("psta_freq_nuse", XEnum::MDT_GSFLOW_psta_freq_nuse);
                stationMonthly("psta_month_ppt", XEnum::MDT_GSFLOW_psta_month_ppt);
                stationValue("psta_nuse", XEnum::MDT_GSFLOW_psta_nuse);
                stationPositions("psta_x", "psta_y", 1.0);
                break;
            case 4:  // ide_dist, positions in metres
                stationMonthly("adjust_rain", XEnum::MDT_GSFLOW_adjust_rain);
                stationMonthly("adjust_snow", XEnum::MDT_GSFLOW_adjust_snow);
                real("dist_exp", s.dist_exp);
                hruPositions("hru_x", "hru_y", 1.0);
                WriteParameterInteger(out, "ndist_psta", s.ndist_psta);
                WriteParameterArray(out, "prcp_wght_dist", PrmsRecordCodes::Real, "nmonths",
                                    getRealColumnWithDefault(modelDataTypeName(XEnum::MDT_GSFLOW_prcp_wght_dist),
                                                             monthKeys(), fallback(XEnum::MDT_GSFLOW_prcp_wght_dist), 2, 1));
                elevations();
                stationValue("psta_nuse", XEnum::MDT_GSFLOW_psta_nuse);
                stationPositions("psta_x", "psta_y", 1.0);
                break;
            default:
                break;
            }
            if (module == kPrecipClimateHru) {
                dayFileWritten =
                    WriteClimateHRUFile(log, folder + QStringLiteral("gsflow.precip.day"), XEnum::MDT_GSFLOW_hru_psta, false);
                hruMonthly("rain_cbh_adj", XEnum::MDT_GSFLOW_rain_cbh_adj);
                hruMonthly("snow_cbh_adj", XEnum::MDT_GSFLOW_snow_cbh_adj);
            }
            return dayFileWritten;
        });
}
