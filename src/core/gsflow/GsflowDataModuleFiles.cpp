// The module parameter files whose values are stored per HRU: solar radiation (build step
// 18), potential evapotranspiration (19), transpiration (20), interception (21), snow (22), surface runoff (23),
// surface-depression storage (24) and soil zone (25). Each file is a list of records; an HRU
// without a stored value takes the parameter's default of GsflowParameterDefaults.
#include "core/gsflow/GsflowData.h"

#include "core/app/XEnum.h"
#include "core/gsflow/GsflowParameterDefaults.h"
#include "core/gsflow/GsflowSettings.h"
#include "core/gsflow/PrmsModuleRecord.h"
#include "core/observations/ZObservation.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

using R = PrmsModuleRecord;

QString failureTitle(const char* title)
{
    return QStringLiteral("GSFLOW Parameter File: %1").arg(QLatin1String(title));
}

// The row number is the value of settings->PotetModule, so the order of the rows is part of their
// meaning: 0 writes hamon_coef, 3 epan_coef with its stations, 6 potet_cbh_adj. A row moved or
// inserted changes what a stored setting writes.
const QList<PrmsModuleRecord> kPotetModules[] = {
    {R::monthly("hamon_coef", XEnum::MDT_GSFLOW_hamon_coef)},
    {R::monthly("hs_krs", XEnum::MDT_GSFLOW_hs_krs)},
    {R::monthly("jh_coef", XEnum::MDT_GSFLOW_jh_coef), R::real("jh_coef_hru", XEnum::MDT_GSFLOW_jh_coef_hru)},
    {R::monthly("epan_coef", XEnum::MDT_GSFLOW_epan_coef),
     R::stations("hru_pansta", XEnum::MDT_GSFLOW_hru_pansta, ZObservation::Panevap)},
    {R::monthly("crop_coef", XEnum::MDT_GSFLOW_crop_coef),
     R::stations("hru_humidity_sta", XEnum::MDT_GSFLOW_hru_humidity_sta, ZObservation::Humidity),
     R::stations("hru_windspeed_sta", XEnum::MDT_GSFLOW_hru_windspeed_sta, ZObservation::Windspeed),
     R::monthly("pm_d_coef", XEnum::MDT_GSFLOW_pm_d_coef), R::monthly("pm_n_coef", XEnum::MDT_GSFLOW_pm_n_coef)},
    {R::monthly("pt_alpha", XEnum::MDT_GSFLOW_pt_alpha), R::monthly("humidity_percent", XEnum::MDT_GSFLOW_humidity_percent)},
    {R::monthly("potet_cbh_adj", XEnum::MDT_GSFLOW_potet_cbh_adj)},
};
// These two numbers are rows of kPotetModules (pt_alpha is row 5, potet_cbh_adj row 6) and must
// move with them. WritePotentialETFile uses them to decide which modules also need a day file.
constexpr int kPotetPriestleyTaylor = 5;
constexpr int kPotetClimateHru = 6;
const char* const kHumidityDayFile = "gsflow.humidity.day";

// epan_coef also stands in row 3 of kPotetModules. Both records name the same table, so the two
// files get the same values.
const QList<PrmsModuleRecord> kInterceptionRecords = {
    R::integer("cov_type", XEnum::MDT_GSFLOW_cov_type),       R::real("covden_sum", XEnum::MDT_GSFLOW_covden_sum),
    R::real("covden_win", XEnum::MDT_GSFLOW_covden_win),      R::real("snow_intcp", XEnum::MDT_GSFLOW_snow_intcp),
    R::real("srain_intcp", XEnum::MDT_GSFLOW_srain_intcp),    R::real("wrain_intcp", XEnum::MDT_GSFLOW_wrain_intcp),
    R::monthly("epan_coef", XEnum::MDT_GSFLOW_epan_coef),
};

// Written whatever the transpiration module is; the rows of kTranspirationModules follow them in
// the file.
const QList<PrmsModuleRecord> kTranspirationRecords = {
    R::real("potet_sublim", XEnum::MDT_GSFLOW_potet_sublim),
    R::real("rad_trncf", XEnum::MDT_GSFLOW_rad_trncf),
    R::integer("soil_type", XEnum::MDT_GSFLOW_soil_type),
};
// Indexed by settings->TranspModule: row 0 holds the frost dates, row 1 the transpiration period
// and its temperature. Another number adds no records.
const QList<PrmsModuleRecord> kTranspirationModules[] = {
    {R::integer("fall_frost", XEnum::MDT_GSFLOW_fall_frost), R::integer("spring_frost", XEnum::MDT_GSFLOW_spring_frost)},
    {R::integer("transp_beg", XEnum::MDT_GSFLOW_transp_beg), R::integer("transp_end", XEnum::MDT_GSFLOW_transp_end),
     R::real("transp_tmax", XEnum::MDT_GSFLOW_transp_tmax)},
};

// Common to the runoff modules. WriteSurfaceRunoffFile adds the row of kRunoffModules that the
// setting selects.
const QList<PrmsModuleRecord> kRunoffRecords = {
    R::real("carea_max", XEnum::MDT_GSFLOW_carea_max),
    R::real("hru_percent_imperv", XEnum::MDT_GSFLOW_hru_percent_imperv),
    R::real("imperv_stor_max", XEnum::MDT_GSFLOW_imperv_stor_max),
    R::real("snowinfil_max", XEnum::MDT_GSFLOW_snowinfil_max),
};
// Indexed by settings->RunoffModule: 0 adds carea_min, 1 adds smidx_coef and smidx_exp.
const QList<PrmsModuleRecord> kRunoffModules[] = {
    {R::real("carea_min", XEnum::MDT_GSFLOW_carea_min)},
    {R::real("smidx_coef", XEnum::MDT_GSFLOW_smidx_coef), R::real("smidx_exp", XEnum::MDT_GSFLOW_smidx_exp)},
};

// Written for every value of dprst_area_option. The records that depend on the option, dprst_area
// and dprst_frac_hru, are put in front of these by WriteDepressionStorageFile.
const QList<PrmsModuleRecord> kDepressionRecords = {
    R::real("dprst_depth_avg", XEnum::MDT_GSFLOW_dprst_depth_avg),
    R::real("dprst_et_coef", XEnum::MDT_GSFLOW_dprst_et_coef),
    R::real("dprst_flow_coef", XEnum::MDT_GSFLOW_dprst_flow_coef),
    R::real("dprst_frac_init", XEnum::MDT_GSFLOW_dprst_frac_init),
    R::real("dprst_frac_open", XEnum::MDT_GSFLOW_dprst_frac_open),
    R::real("dprst_seep_rate_clos", XEnum::MDT_GSFLOW_dprst_seep_rate_clos),
    R::real("dprst_seep_rate_open", XEnum::MDT_GSFLOW_dprst_seep_rate_open),
    R::real("op_flow_thres", XEnum::MDT_GSFLOW_op_flow_thres),
    R::real("sro_to_dprst_imperv", XEnum::MDT_GSFLOW_sro_to_dprst_imperv),
    R::real("sro_to_dprst", XEnum::MDT_GSFLOW_sro_to_dprst),
    R::real("va_clos_exp", XEnum::MDT_GSFLOW_va_clos_exp),
    R::real("va_open_exp", XEnum::MDT_GSFLOW_va_open_exp),
};

const QList<PrmsModuleRecord> kSolarRecords = {
    R::monthly("ppt_rad_adj", XEnum::MDT_GSFLOW_ppt_rad_adj),
    R::real("radj_sppt", XEnum::MDT_GSFLOW_radj_sppt),
    R::real("radj_wppt", XEnum::MDT_GSFLOW_radj_wppt),
    R::monthly("radmax", XEnum::MDT_GSFLOW_radmax),
};
// Indexed by settings->SolradModule: row 0 holds the dday and radadj coefficients, row 1 the ccov
// and crad ones. Module 2 has no row, because it leaves WriteSolarRadiationFile before this table
// is read.
const QList<PrmsModuleRecord> kSolarModules[] = {
    {R::monthly("dday_intcp", XEnum::MDT_GSFLOW_dday_intcp), R::monthly("dday_slope", XEnum::MDT_GSFLOW_dday_slope),
     R::monthly("radadj_intcp", XEnum::MDT_GSFLOW_radadj_intcp),
     R::monthly("radadj_slope", XEnum::MDT_GSFLOW_radadj_slope), R::monthly("tmax_index", XEnum::MDT_GSFLOW_tmax_index)},
    {R::monthly("ccov_intcp", XEnum::MDT_GSFLOW_ccov_intcp), R::monthly("ccov_slope", XEnum::MDT_GSFLOW_ccov_slope),
     R::monthly("crad_coef", XEnum::MDT_GSFLOW_crad_coef), R::monthly("crad_exp", XEnum::MDT_GSFLOW_crad_exp)},
};
// The number just past the last row of kSolarModules. A row added to that table would get this
// number and never be reached.
constexpr int kSolarClimateHru = 2;

// The snow records are split into two lists because WriteSnowFile writes settle_const and the
// depletion curves between them.
const QList<PrmsModuleRecord> kSnowHruRecords = {
    R::real("emis_noppt", XEnum::MDT_GSFLOW_emis_noppt),
    R::real("freeh2o_cap", XEnum::MDT_GSFLOW_freeh2o_cap),
    R::integer("hru_deplcrv", XEnum::MDT_GSFLOW_hru_deplcrv),
    R::integer("melt_force", XEnum::MDT_GSFLOW_melt_force),
    R::integer("melt_look", XEnum::MDT_GSFLOW_melt_look),
};
// tstorm_mo carries the integer type code although it is monthly: writeRecords sends monthly
// records through the real-number path, and only the code in the record tells the engine the type.
const QList<PrmsModuleRecord> kSnowLateRecords = {
    R::real("snarea_thresh", XEnum::MDT_GSFLOW_snarea_thresh),
    R::real("snowpack_init", XEnum::MDT_GSFLOW_snowpack_init),
    R::monthly("tstorm_mo", XEnum::MDT_GSFLOW_tstorm_mo, PrmsRecordCodes::Integer),
};

// The dimension file gives nssr the same size as nhru, the number of HRUs. That is why the lists
// built per HRU also have the right length for the records under nssr.
const QList<PrmsModuleRecord> kSoilZoneRecords = {
    R::real("fastcoef_lin", XEnum::MDT_GSFLOW_fastcoef_lin),
    R::real("fastcoef_sq", XEnum::MDT_GSFLOW_fastcoef_sq),
    R::real("pref_flow_den", XEnum::MDT_GSFLOW_pref_flow_den),
    R::real("sat_threshold", XEnum::MDT_GSFLOW_sat_threshold),
    R::real("slowcoef_lin", XEnum::MDT_GSFLOW_slowcoef_lin),
    R::real("slowcoef_sq", XEnum::MDT_GSFLOW_slowcoef_sq),
    R::real("soil_moist_init", XEnum::MDT_GSFLOW_soil_moist_init),
    R::real("soil_moist_max", XEnum::MDT_GSFLOW_soil_moist_max),
    R::real("soil_rechr_init", XEnum::MDT_GSFLOW_soil_rechr_init),
    R::real("soil_rechr_max", XEnum::MDT_GSFLOW_soil_rechr_max),
    R::real("soil2gw_max", XEnum::MDT_GSFLOW_soil2gw_max),
    // One value per HRU under the engine's name of the gravity reservoirs' dimension.
    R::real("ssr2gw_exp", XEnum::MDT_GSFLOW_ssr2gw_exp, "nssr"),
    R::real("ssr2gw_rate", XEnum::MDT_GSFLOW_ssr2gw_rate, "nssr"),
    R::real("ssstor_init", XEnum::MDT_GSFLOW_ssstor_init, "nssr"),
};

// Tells whether a module number has a row in its table. The table is taken by reference because
// std::size needs the array type with its length, which a pointer would lose. With the two rows of
// kRunoffModules, 0 and 1 pass while -1 and 2 do not. Call it before indexing, as the arrays check
// nothing themselves.
template <class List>
bool holdsModule(const List& modules, int module)
{
    return module >= 0 && module < int(std::size(modules));
}

}  // namespace

QString GsflowData::parameterFileLine(const QString& fileName)
{
    return QStringLiteral("Write the GSFLOW Parameter File \"%1\"").arg(fileName);
}

// Writes the records in list order, one parameter each, so the order of the tables above is the
// order in the file. The HRU keys are fetched once and give every record the same HRU order. The
// source of a record decides how its table is read and which writer is used; an HRU without a
// value gets the fallback.
void GsflowData::writeRecords(QTextStream& out, QTextStream* log, const QList<PrmsModuleRecord>& records)
{
    const QStringList keys = hruKeys(getHRUIds(hruModel()));
    for (const PrmsModuleRecord& record : records) {
        const QString name = QLatin1String(record.name);
        const QString table = modelDataTypeName(record.table);
        // Looked up per record with the settings at hand, so a default is not a constant of the
        // record table.
        const double fallback = GsflowParameterDefaults::of(record.table, settings.get());
        switch (record.source) {
        case R::Source::HruReal:
            WriteParameterArray(out, name, record.typeCode, QLatin1String(record.dimension),
                                realValues(getHRUValuesWithDefault(table, keys, fallback)));
            break;
        case R::Source::HruInteger:
            WriteParameterIntegerArray(out, name, record.typeCode, QLatin1String(record.dimension),
                                       integerValues(getHRUValuesWithDefault(table, keys, fallback)));
            break;
        // Twelve values per HRU. The dimensions come from hruMonthDimensions, and the record's own
        // dimension is not consulted here.
        case R::Source::HruMonthly:
            WriteParameterArrayND(out, name, record.typeCode, hruMonthDimensions,
                                  getRealColumnWithDefault(table, keys, fallback, 12, 0));
            break;
        // The only source that may write nothing at all: the record is left out when the model has
        // no station of its kind.
        case R::Source::StationNumbers:
            writeStationNumbers(out, log, record, keys);
            break;
        }
    }
}

// Writes, per HRU, the number of the station it uses. Without a station of the record's kind the
// record is left out, unless evenWithoutStations asks for it. The parameter hruKeys hides the
// member function of that name inside this body, so the keys must come from the caller.
void GsflowData::writeStationNumbers(QTextStream& out, QTextStream* log, const PrmsModuleRecord& record,
                                     const QStringList& hruKeys, bool evenWithoutStations)
{
    ZObservation* points = ZObservation::ofModel(model);
    // A model without observations is treated like one whose stations are all of other kinds: the
    // list is empty.
    const QStringList stationIds = points ? points->stationIds(record.stationKind) : QStringList();
    if (stationIds.isEmpty() && !evenWithoutStations)
        return;
    const QString name = QLatin1String(record.name);
    const QList<int> numbers = stationNumbers(record, hruKeys, stationIds, log);
    WriteParameterIntegerArray(out, name, record.typeCode, QStringLiteral("nhru"), numbers);
}

// Writes the lake adjustments, then the day file if the module needs one, then the module's own
// records. The result is false for an unknown module or when the day file could not be written.
// The folder is joined to the day files' names without a separator, so it must end with one.
bool GsflowData::WritePotentialETFile(QTextStream* log, const QString& folder)
{
    const int module = settings->PotetModule;
    return writeInputFile(
        log, folder, QStringLiteral("gsflow.potentialevapotranspiration"),
        parameterFileLine(QStringLiteral("gsflow.potentialevapotranspiration")), failureTitle("Potential Evapotranspiration"),
        [&](QTextStream& out) {
            // Read per lake and month (nmonths, nlake), however the HRUs hold it.
            if (lakeCount() > 0)
                WriteParameterArrayND(out, QStringLiteral("lake_evap_adj"), PrmsRecordCodes::Real,
                                      {QStringLiteral("nmonths"), QStringLiteral("nlake")}, lakeEvapAdjustments());
            // This has to come before kPotetModules[module] below. Other than in the solar,
            // transpiration and runoff files, a number without a row is an error here.
            if (!holdsModule(kPotetModules, module)) {
                if (log)
                    *log << QStringLiteral("...[Error]: The potential ET module %1 is not known.\r\n").arg(module);
                return false;
            }
            // A failed day file does not stop the parameter records. It is only remembered and
            // returned at the end.
            bool dayFileWritten = true;
            if (module == kPotetPriestleyTaylor)
                dayFileWritten = WriteHumidityDayFile(log, folder + QLatin1String(kHumidityDayFile));
            if (module == kPotetClimateHru)
                dayFileWritten = WriteClimateHRUFile(log, folder + QStringLiteral("gsflow.potet.day"),
                                                     XEnum::MDT_GSFLOW_hru_potetsta, false);
            writeRecords(out, log, kPotetModules[module]);
            return dayFileWritten;
        });
}

// The climate module (2) takes its radiation from a day file alone, so this returns before
// gsflow.solarradiation is opened. For the other modules the stations come first, then the common
// records, then those of the module.
bool GsflowData::WriteSolarRadiationFile(QTextStream* log, const QString& folder)
{
    const int module = settings->SolradModule;
    if (module == kSolarClimateHru)
        return WriteClimateHRUFile(log, folder + QStringLiteral("gsflow.swrad.day"), XEnum::MDT_GSFLOW_hru_solsta, false);
    return writeInputFile(
        log, folder, QStringLiteral("gsflow.solarradiation"), parameterFileLine(QStringLiteral("gsflow.solarradiation")),
        failureTitle("Solar Radiation"), [&](QTextStream& out) {
            ZObservation* points = ZObservation::ofModel(model);
            const QStringList stations = points ? points->stationIds(ZObservation::Solrad) : QStringList();
            // The engine counts stations from 1, and indexOf gives -1 for a name it does not find.
            // The second of three stations becomes 1 + 1 = 2, an unknown or unset station -1 + 1 =
            // 0, and the record is then left out.
            const int basinStation = stations.indexOf(settings->basin_solsta.simplified()) + 1;
            if (basinStation > 0)
                WriteParameterInteger(out, QStringLiteral("basin_solsta"), basinStation);
            // A list of one record made on the spot, so that writeRecords applies its rule for
            // stations: no solar radiation station, no hru_solsta.
            writeRecords(out, log, {R::stations("hru_solsta", XEnum::MDT_GSFLOW_hru_solsta, ZObservation::Solrad)});
            writeRecords(out, log, kSolarRecords);
            // A number without a row is passed over without a message, and the file then holds the
            // common records only.
            if (holdsModule(kSolarModules, module))
                writeRecords(out, log, kSolarModules[module]);
            return true;
        });
}

// The common records come first and the module's own follow. A module number without a row leaves
// only the common ones and still returns true.
bool GsflowData::WriteTranspirationFile(QTextStream* log, const QString& folder)
{
    const int module = settings->TranspModule;
    return writeInputFile(log, folder, QStringLiteral("gsflow.transpiration"), parameterFileLine(QStringLiteral("gsflow.transpiration")),
                          failureTitle("Transpiration"), [&](QTextStream& out) {
                              writeRecords(out, log, kTranspirationRecords);
                              if (holdsModule(kTranspirationModules, module))
                                  writeRecords(out, log, kTranspirationModules[module]);
                              return true;
                          });
}

// No setting takes part here: the same seven records are written for every model.
bool GsflowData::WriteInterceptionFile(QTextStream* log, const QString& folder)
{
    return writeInputFile(log, folder, QStringLiteral("gsflow.interception"), parameterFileLine(QStringLiteral("gsflow.interception")),
                          failureTitle("Interception"), [&](QTextStream& out) {
                              writeRecords(out, log, kInterceptionRecords);
                              return true;
                          });
}

// Works like WriteTranspirationFile: with RunoffModule 1 the four common records are followed by
// smidx_coef and smidx_exp.
bool GsflowData::WriteSurfaceRunoffFile(QTextStream* log, const QString& folder)
{
    const int module = settings->RunoffModule;
    return writeInputFile(log, folder, QStringLiteral("gsflow.surfacerunoff"), parameterFileLine(QStringLiteral("gsflow.surfacerunoff")),
                          failureTitle("Surface Runoff"), [&](QTextStream& out) {
                              writeRecords(out, log, kRunoffRecords);
                              if (holdsModule(kRunoffModules, module))
                                  writeRecords(out, log, kRunoffModules[module]);
                              return true;
                          });
}

// With dprst_flag off nothing is written and the result is false, so false here does not have to
// mean a failure; a caller must look at the flag to tell the two apart.
bool GsflowData::WriteDepressionStorageFile(QTextStream* log, const QString& folder)
{
    if (!settings->dprst_flag)
        return false;
    const int option = settings->dprst_area_option;
    return writeInputFile(log, folder, QStringLiteral("gsflow.surfacedepressionstorage"),
                          parameterFileLine(QStringLiteral("gsflow.surfacedepressionstorage")), failureTitle("Surface Depression Storage"),
                          [&](QTextStream& out) {
                              // Option 0 writes both dprst_area and dprst_frac_hru, option 1 only
                              // dprst_frac_hru, and any other value neither of them. The common
                              // records follow in each case.
                              if (option == 0)
                                  writeRecords(out, log, {R::real("dprst_area", XEnum::MDT_GSFLOW_dprst_area)});
                              if (option == 0 || option == 1)
                                  writeRecords(out, log, {R::real("dprst_frac_hru", XEnum::MDT_GSFLOW_dprst_frac_hru)});
                              writeRecords(out, log, kDepressionRecords);
                              return true;
                          });
}

// Mixes single values of the settings with records per HRU, and the order of the statements is the
// order in the file.
bool GsflowData::WriteSnowFile(QTextStream* log, const QString& folder)
{
    return writeInputFile(log, folder, QStringLiteral("gsflow.snow"), parameterFileLine(QStringLiteral("gsflow.snow")),
                          failureTitle("Snow Computation"), [&](QTextStream& out) {
                              const GsflowSettings& s = *settings;
                              WriteParameterReal(out, "albset_rna", s.albset_rna);
                              WriteParameterReal(out, "albset_rnm", s.albset_rnm);
                              WriteParameterReal(out, "albset_sna", s.albset_sna);
                              WriteParameterReal(out, "albset_snm", s.albset_snm);
                              writeRecords(out, log, {R::monthly("cecn_coef", XEnum::MDT_GSFLOW_cecn_coef)});
                              WriteParameterReal(out, "den_init", s.den_init);
                              WriteParameterReal(out, "den_max", s.den_max);
                              writeRecords(out, log, kSnowHruRecords);
                              WriteParameterReal(out, "settle_const", s.settle_const);
                              // The dimension file sets ndeplval to 11 x ndepl, so
                              // depletionCurveValues must return exactly that many values.
                              WriteParameterArray(out, "snarea_curve", PrmsRecordCodes::Real, "ndeplval",
                                                  depletionCurveValues());
                              writeRecords(out, log, kSnowLateRecords);
                              return true;
                          });
}

// The values of all depletion curves in one list, curve after curve. The stored rows are aligned
// to the labels 1 to ndepl first, then the label column is dropped. With ndepl 2 there are two
// rows of 12 columns, and 2 x 11 = 22 values remain, the ndeplval of the dimension file.
QList<double> GsflowData::depletionCurveValues()
{
    QStringList curves;
    // The size of the list is also the counter: at size 0 the label "1" is added, at size 1 the
    // label "2".
    while (curves.size() < settings->ndepl)
        curves << QString::number(curves.size() + 1);
    // A curve never stored is the engine's default curve, so that the record always holds the
    // values its dimension counts.
    TableRows rows;
    getHRUTableFromDB(hruModel(), rows, modelDataTypeName(XEnum::MDT_GSFLOW_snarea_curve));
    QList<double> values;
    // 12 columns: the label and eleven values. It works on rows in place and so has to run before
    // they are read below.
    alignTableRows(rows, curves, GsflowParameterDefaults::of(XEnum::MDT_GSFLOW_snarea_curve), 12);
    // Row by row: a stored curve row holds its label, then the curve's eleven values.
    for (const auto& row : qAsConst(rows))
        for (int i = 1; i < row.second.size(); ++i)
            values << row.second[i].toDouble();
    return values;
}

// The stored column if the table has data, otherwise 3 x 12 = 36 copies of the default: one for
// each month in each of the three directions that nlapse counts.
QList<double> GsflowData::lapseTable(int table)
{
    const QString name = modelDataTypeName(table);
    if (hasHRUData(hruModel(), name))
        return getRealColumn(name, 1);
    return QVector<double>(3 * 12, GsflowParameterDefaults::of(table, settings.get())).toList();
}

// A fixed list without a module choice, as for interception. Its last three records stand under
// nssr instead of nhru.
bool GsflowData::WriteSoilZoneFile(QTextStream* log, const QString& folder)
{
    return writeInputFile(log, folder, QStringLiteral("gsflow.soilzone"), parameterFileLine(QStringLiteral("gsflow.soilzone")),
                          failureTitle("Soil Zone Storage, gravity drainage, dunnian surface runoff"),
                          [&](QTextStream& out) {
                              writeRecords(out, log, kSoilZoneRecords);
                              return true;
                          });
}
