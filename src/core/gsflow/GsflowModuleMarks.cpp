/*
 * Works out how far the parameter data of each process is entered, from the lists stored in the
 * project and the modules chosen in the settings. level() joins the fixed parameters of a process
 * with those its chosen module adds, looks them up by name among the stored lists, and then asks
 * whether the module lacks an observation station. The tables below are indexed by module number,
 * so their order is part of the logic. Nothing is cached: settings, stations and stored names are
 * passed in, and each answer holds only for that moment. Depression storage has its own check,
 * outside the processes.
 */
#include "core/gsflow/GsflowModuleMarks.h"

#include "core/app/XEnum.h"
#include "core/gsflow/GsflowSettings.h"
#include "core/observations/ZObservation.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

using E = XEnum;

// The parameters each choice of a module field adds, by module number.
const QList<QList<int>> potetModuleTypes = {
    {E::MDT_GSFLOW_hamon_coef},
    {E::MDT_GSFLOW_hs_krs},
    {E::MDT_GSFLOW_jh_coef, E::MDT_GSFLOW_jh_coef_hru},
    {E::MDT_GSFLOW_epan_coef, E::MDT_GSFLOW_hru_pansta},
    {E::MDT_GSFLOW_crop_coef, E::MDT_GSFLOW_hru_humidity_sta, E::MDT_GSFLOW_hru_windspeed_sta,
     E::MDT_GSFLOW_pm_d_coef, E::MDT_GSFLOW_pm_n_coef},
    {E::MDT_GSFLOW_pt_alpha, E::MDT_GSFLOW_humidity_percent},
    {E::MDT_GSFLOW_hru_potetsta, E::MDT_GSFLOW_potet_cbh_adj},
};

// The position is the module number, so a new entry goes at the end; one put in the middle would
// shift the parameters of the modules after it.
const QList<QList<int>> precipModuleTypes = {
    {E::MDT_GSFLOW_hru_psta, E::MDT_GSFLOW_rain_adj, E::MDT_GSFLOW_snow_adj},
    {E::MDT_GSFLOW_hru_plaps, E::MDT_GSFLOW_hru_psta, E::MDT_GSFLOW_padj_rn, E::MDT_GSFLOW_padj_sn,
     E::MDT_GSFLOW_pmn_mo},
    {E::MDT_GSFLOW_psta_mon, E::MDT_GSFLOW_rain_mon, E::MDT_GSFLOW_snow_mon},
    {E::MDT_GSFLOW_adjust_rain, E::MDT_GSFLOW_adjust_snow, E::MDT_GSFLOW_psta_freq_nuse, E::MDT_GSFLOW_psta_month_ppt,
     E::MDT_GSFLOW_psta_nuse, E::MDT_GSFLOW_rain_code},
    {E::MDT_GSFLOW_adjust_rain, E::MDT_GSFLOW_adjust_snow, E::MDT_GSFLOW_prcp_wght_dist, E::MDT_GSFLOW_psta_nuse},
    {E::MDT_GSFLOW_hru_psta, E::MDT_GSFLOW_rain_cbh_adj, E::MDT_GSFLOW_snow_cbh_adj},
};

// Each entry names the tables WriteTemperatureFile writes for the same module number. A table
// added to a case there belongs here as well, or a process could be marked complete while that
// table is not stored.
const QList<QList<int>> tempModuleTypes = {
    {E::MDT_GSFLOW_hru_tsta, E::MDT_GSFLOW_tmax_adj, E::MDT_GSFLOW_tmax_lapse, E::MDT_GSFLOW_tmin_adj,
     E::MDT_GSFLOW_tmin_lapse},
    {E::MDT_GSFLOW_hru_tlaps, E::MDT_GSFLOW_hru_tsta, E::MDT_GSFLOW_tmax_adj, E::MDT_GSFLOW_tmin_adj},
    {E::MDT_GSFLOW_lapsemax_max, E::MDT_GSFLOW_lapsemax_min, E::MDT_GSFLOW_lapsemin_max, E::MDT_GSFLOW_lapsemin_min,
     E::MDT_GSFLOW_monmax, E::MDT_GSFLOW_monmin, E::MDT_GSFLOW_tmax_adj, E::MDT_GSFLOW_tmin_adj},
    {E::MDT_GSFLOW_max_lapse, E::MDT_GSFLOW_min_lapse, E::MDT_GSFLOW_tmax_adj, E::MDT_GSFLOW_tmax_allrain_dist,
     E::MDT_GSFLOW_tmin_adj, E::MDT_GSFLOW_tsta_month_max, E::MDT_GSFLOW_tsta_month_min, E::MDT_GSFLOW_tsta_nuse},
    {E::MDT_GSFLOW_temp_wght_dist, E::MDT_GSFLOW_tmax_adj, E::MDT_GSFLOW_tmax_allrain_sta,
     E::MDT_GSFLOW_tmax_allsnow_sta, E::MDT_GSFLOW_tmin_adj, E::MDT_GSFLOW_tsta_nuse},
    {E::MDT_GSFLOW_hru_tsta, E::MDT_GSFLOW_tmax_cbh_adj, E::MDT_GSFLOW_tmin_cbh_adj},
};

// The empty third entry is deliberate in effect: module 2 is a valid choice that adds nothing, so
// the base parameters alone decide its mark.
const QList<QList<int>> solradModuleTypes = {
    {E::MDT_GSFLOW_dday_intcp, E::MDT_GSFLOW_dday_slope, E::MDT_GSFLOW_radadj_intcp, E::MDT_GSFLOW_radadj_slope,
     E::MDT_GSFLOW_tmax_index},
    {E::MDT_GSFLOW_ccov_intcp, E::MDT_GSFLOW_ccov_slope, E::MDT_GSFLOW_crad_coef, E::MDT_GSFLOW_crad_exp},
    {},
};

const QList<QList<int>> transpModuleTypes = {
    {E::MDT_GSFLOW_spring_frost, E::MDT_GSFLOW_fall_frost},
    {E::MDT_GSFLOW_transp_beg, E::MDT_GSFLOW_transp_end, E::MDT_GSFLOW_transp_tmax},
};

// level() treats these differently from the other module parameters: they count towards a complete
// mark but do not turn an empty one into a partial one.
const QList<QList<int>> runoffModuleTypes = {
    {E::MDT_GSFLOW_carea_min},
    {E::MDT_GSFLOW_smidx_coef, E::MDT_GSFLOW_smidx_exp},
};

// Needed whichever way the area is given. The area list itself depends on a setting, and
// depressionDataComplete puts it in front of these.
const QList<int> depressionTypesAfterArea = {
    E::MDT_GSFLOW_dprst_depth_avg,      E::MDT_GSFLOW_dprst_et_coef,        E::MDT_GSFLOW_dprst_flow_coef,
    E::MDT_GSFLOW_dprst_frac_init,      E::MDT_GSFLOW_dprst_frac_open,      E::MDT_GSFLOW_dprst_seep_rate_clos,
    E::MDT_GSFLOW_dprst_seep_rate_open, E::MDT_GSFLOW_op_flow_thres,        E::MDT_GSFLOW_sro_to_dprst_imperv,
    E::MDT_GSFLOW_sro_to_dprst,         E::MDT_GSFLOW_va_clos_exp,          E::MDT_GSFLOW_va_open_exp,
};

// The modules that read observation stations of a kind and stop the engine without one, and
// what the person is told (%1: the module).
struct StationNeed
{
    GsflowModuleMarks::Process process;
    // Module numbers as held in the settings, the same numbers that index the tables above.
    QList<int> modules;
    int stationType;  // ZObservation::Type
    // Holds the untranslated source text; missingStations translates it at each use, so it follows
    // the language then in force.
    const char* lack;
};

// A module that is not listed here needs no station for its mark. climate_hru, number 5, is absent
// from the temperature entry for that reason and is the way out its message offers.
const StationNeed stationNeeds[] = {
    {GsflowModuleMarks::Process::PotentialET, {3}, ZObservation::Panevap,
     QT_TRANSLATE_NOOP("GsflowModuleMarks", "The potential evapotranspiration module %1 needs pan evaporation data, but "
                                            "no observation point holds any (nevap = 0): give an observation point "
                                            "\"Pan Evaporation\" data (Observation Points), or choose another module in "
                                            "GSFLOW > Modules > Potential Evapotranspiration...")},
    // temp_1sta, temp_laps, temp_dist2, xyz_dist and ide_dist: the engine stops on "tsta_elev
    // declared array size is not big enough".
    {GsflowModuleMarks::Process::Temperature, {0, 1, 2, 3, 4}, ZObservation::Tmax,
     QT_TRANSLATE_NOOP("GsflowModuleMarks", "The temperature module %1 needs a temperature station, but no observation "
                                            "point holds air temperatures (ntemp = 0): give an observation point "
                                            "\"Maximum Air Temperature\" and \"Minimum Air Temperature\" data "
                                            "(Observation Points), or choose climate_hru in GSFLOW > Modules > "
                                            "Temperature Distribution...")},
};

// A number outside the table gives an empty list, which covers both the -1 of a process without a
// choice and an unknown number in the settings.
QList<int> choiceOf(const QList<QList<int>>& choices, int module)
{
    return module >= 0 && module < choices.size() ? choices.at(module) : QList<int>();
}

}  // namespace

QList<GsflowModuleMarks::Process> GsflowModuleMarks::processes()
{
    return {Process::Interception,  Process::SoilZone,    Process::Snow,
            Process::SolarRadiation, Process::Transpiration, Process::PotentialET,
            Process::Precipitation, Process::Temperature, Process::SurfaceRunoff};
}

// Gives the parameters a process needs whichever module is chosen. They are data type numbers,
// turned into list names in stored().
QList<int> GsflowModuleMarks::baseTypes(Process process)
{
    switch (process) {
    case Process::Interception:
        return {E::MDT_GSFLOW_cov_type,   E::MDT_GSFLOW_covden_sum,  E::MDT_GSFLOW_covden_win,
                E::MDT_GSFLOW_snow_intcp, E::MDT_GSFLOW_srain_intcp, E::MDT_GSFLOW_wrain_intcp};
    case Process::Snow:
        return {E::MDT_GSFLOW_cecn_coef,    E::MDT_GSFLOW_emis_noppt,     E::MDT_GSFLOW_freeh2o_cap,
                E::MDT_GSFLOW_hru_deplcrv,  E::MDT_GSFLOW_melt_force,     E::MDT_GSFLOW_melt_look,
                E::MDT_GSFLOW_snarea_curve, E::MDT_GSFLOW_snarea_thresh,  E::MDT_GSFLOW_snowpack_init,
                E::MDT_GSFLOW_tstorm_mo};
    case Process::SoilZone:
        return {E::MDT_GSFLOW_fastcoef_lin,    E::MDT_GSFLOW_fastcoef_sq,     E::MDT_GSFLOW_pref_flow_den,
                E::MDT_GSFLOW_sat_threshold,   E::MDT_GSFLOW_slowcoef_lin,    E::MDT_GSFLOW_slowcoef_sq,
                E::MDT_GSFLOW_soil_moist_init, E::MDT_GSFLOW_soil_moist_max,  E::MDT_GSFLOW_soil_rechr_init,
                E::MDT_GSFLOW_soil_rechr_max,  E::MDT_GSFLOW_soil2gw_max,     E::MDT_GSFLOW_ssr2gw_exp,
                E::MDT_GSFLOW_ssr2gw_rate,     E::MDT_GSFLOW_ssstor_init};
    case Process::PotentialET:
        return {E::MDT_GSFLOW_lake_evap_adj};
    // Both processes rest on the same three lists, so storing one of them, say tmax_allrain, moves
    // both marks from empty to partial.
    case Process::Precipitation:
    case Process::Temperature:
        return {E::MDT_GSFLOW_adjmix_rain, E::MDT_GSFLOW_tmax_allrain, E::MDT_GSFLOW_tmax_allsnow};
    case Process::SolarRadiation:
        return {E::MDT_GSFLOW_hru_solsta, E::MDT_GSFLOW_ppt_rad_adj, E::MDT_GSFLOW_radj_sppt, E::MDT_GSFLOW_radj_wppt,
                E::MDT_GSFLOW_radmax};
    case Process::Transpiration:
        return {E::MDT_GSFLOW_potet_sublim, E::MDT_GSFLOW_rad_trncf, E::MDT_GSFLOW_soil_type};
    case Process::SurfaceRunoff:
        return {E::MDT_GSFLOW_carea_max, E::MDT_GSFLOW_hru_percent_imperv, E::MDT_GSFLOW_imperv_stor_max,
                E::MDT_GSFLOW_snowinfil_max};
    }
    // Reached just for a value outside the enumeration, since each process has a case above.
    return {};
}

// Returns -1 without settings and for interception, snow and soil zone, which have no module to
// choose. That number matches no table entry and no station need, so callers need no test of their
// own.
int GsflowModuleMarks::chosenModule(const GsflowSettings* s, Process process)
{
    if (!s)
        return -1;
    switch (process) {
    case Process::PotentialET:
        return s->PotetModule;
    case Process::Precipitation:
        return s->PrecipModule;
    case Process::Temperature:
        return s->TempModule;
    case Process::SolarRadiation:
        return s->SolradModule;
    case Process::Transpiration:
        return s->TranspModule;
    case Process::SurfaceRunoff:
        return s->RunoffModule;
    default:
        return -1;
    }
}

// Pairs each process with its own table. A process left out here would be marked on its base
// parameters alone.
QList<int> GsflowModuleMarks::moduleTypes(const GsflowSettings* settings, Process process)
{
    const int module = chosenModule(settings, process);
    switch (process) {
    case Process::PotentialET:
        return choiceOf(potetModuleTypes, module);
    case Process::Precipitation:
        return choiceOf(precipModuleTypes, module);
    case Process::Temperature:
        return choiceOf(tempModuleTypes, module);
    case Process::SolarRadiation:
        return choiceOf(solradModuleTypes, module);
    case Process::Transpiration:
        return choiceOf(transpModuleTypes, module);
    case Process::SurfaceRunoff:
        return choiceOf(runoffModuleTypes, module);
    default:
        return {};
    }
}

// Returns the message for the first unmet need, or an empty string when nothing is lacking.
// level() uses only whether it is empty, so a text must never be blank.
QString GsflowModuleMarks::missingStations(const GsflowSettings* settings, ZObservation* stations, Process process)
{
    const int module = chosenModule(settings, process);
    for (const StationNeed& need : stationNeeds) {
        if (need.process != process || !need.modules.contains(module))
            continue;
        // A null station object counts as having no stations, so the need is reported and not
        // passed over.
        if (!stations || stations->stationIds(need.stationType).isEmpty())
            return QCoreApplication::translate("GsflowModuleMarks", need.lack).arg(chosenModuleName(settings, process));
    }
    return QString();
}

// Supplies the name that fills %1 in the station messages. It covers the same processes as
// chosenModule and is empty for the others.
QString GsflowModuleMarks::chosenModuleName(const GsflowSettings* s, Process process)
{
    if (!s)
        return QString();
    switch (process) {
    case Process::PotentialET:
        return s->GetPotetModule();
    case Process::Precipitation:
        return s->GetPrecipModule();
    case Process::Temperature:
        return s->GetTempModule();
    case Process::SolarRadiation:
        return s->GetSolradModule();
    case Process::Transpiration:
        return s->GetTranspModule();
    case Process::SurfaceRunoff:
        return s->GetRunoffModule();
    default:
        return QString();
    }
}

// The set must hold upper-case names, the form in which the list rows are stored. The type name is
// raised to match, because the lookup distinguishes case.
bool GsflowModuleMarks::stored(const QSet<QString>& storedLists, int dataType)
{
    return storedLists.contains(modelDataTypeName(dataType).toUpper());
}

// True for an empty list as well, so a caller for which an empty list means an invalid choice has
// to test for that first.
bool GsflowModuleMarks::allStored(const QSet<QString>& storedLists, const QList<int>& dataTypes)
{
    return std::all_of(dataTypes.begin(), dataTypes.end(),
                       [&storedLists](int type) { return stored(storedLists, type); });
}

// For surface runoff with module 0, storing carea_min alone leaves the mark Empty, adding
// carea_max makes it Partial, and all four base lists plus carea_min make it Complete. For another
// process, a single list of its module is enough for Partial.
GsflowModuleMarks::Level GsflowModuleMarks::level(const GsflowSettings* settings, ZObservation* stations,
                                                  Process process, const QSet<QString>& storedLists)
{
    const QList<int> base = baseTypes(process);
    const QList<int> module = moduleTypes(settings, process);
    // The runoff module's own parameters complete the mark but never start it.
    const QList<int> partialTypes = process == Process::SurfaceRunoff ? base : base + module;
    // Full data is not enough: when the chosen module lacks its station the mark stays Partial.
    // Stations are looked at only here, so a missing one never changes the mark of unfinished
    // data.
    if (allStored(storedLists, base + module))
        return missingStations(settings, stations, process).isEmpty() ? Level::Complete : Level::Partial;
    const bool some = std::any_of(partialTypes.begin(), partialTypes.end(),
                                  [&storedLists](int type) { return stored(storedLists, type); });
    return some ? Level::Partial : Level::Empty;
}

// False when depression storage is switched off, so false does not by itself mean that data is
// missing.
bool GsflowModuleMarks::depressionDataComplete(const GsflowSettings* s, const QSet<QString>& storedLists)
{
    if (!s || !s->dprst_flag)
        return false;
    // Option 0 asks for the area and option 1 for the fraction of the HRU; another value gives an
    // empty list.
    const QList<int> area = choiceOf({{E::MDT_GSFLOW_dprst_area}, {E::MDT_GSFLOW_dprst_frac_hru}}, s->dprst_area_option);
    // The test for an empty area list matters: without it an unknown option would pass on the
    // twelve other lists alone, with no area stored.
    return !area.isEmpty() && allStored(storedLists, area + depressionTypesAfterArea);
}
