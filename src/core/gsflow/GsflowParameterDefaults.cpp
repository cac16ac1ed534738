#include "core/gsflow/GsflowParameterDefaults.h"

#include "core/app/XEnum.h"
#include "core/gsflow/GsflowSettings.h"

namespace {

struct ParameterDefault
{
    int type;
    double value;    // in degrees Fahrenheit for a temperature
    double celsius;  // a temperature's value in degrees Celsius
};

constexpr ParameterDefault plain(int type, double value)
{
    return {type, value, value};
}

constexpr ParameterDefault temperature(int type, double fahrenheit, double celsius)
{
    return {type, fahrenheit, celsius};
}

const ParameterDefault kDefaults[] = {
    // Precipitation distribution.
    plain(XEnum::MDT_GSFLOW_adjmix_rain, 1.0),
    temperature(XEnum::MDT_GSFLOW_tmax_allrain, 38.0, 3.33),
    temperature(XEnum::MDT_GSFLOW_tmax_allsnow, 32.0, 0.0),
    plain(XEnum::MDT_GSFLOW_rain_adj, 1.0),
    plain(XEnum::MDT_GSFLOW_snow_adj, 1.0),
    plain(XEnum::MDT_GSFLOW_padj_rn, 1.0),
    plain(XEnum::MDT_GSFLOW_padj_sn, 1.0),
    plain(XEnum::MDT_GSFLOW_pmn_mo, 1.0),
    plain(XEnum::MDT_GSFLOW_psta_mon, 1.0),
    plain(XEnum::MDT_GSFLOW_rain_mon, 1.0),
    plain(XEnum::MDT_GSFLOW_snow_mon, 1.0),
    plain(XEnum::MDT_GSFLOW_adjust_rain, -0.4),
    plain(XEnum::MDT_GSFLOW_adjust_snow, -0.4),
    plain(XEnum::MDT_GSFLOW_ppt_lapse, 0.0),
    plain(XEnum::MDT_GSFLOW_psta_freq_nuse, 1.0),
    plain(XEnum::MDT_GSFLOW_psta_month_ppt, 0.0),
    plain(XEnum::MDT_GSFLOW_psta_nuse, 1.0),
    plain(XEnum::MDT_GSFLOW_rain_code, 2.0),
    plain(XEnum::MDT_GSFLOW_prcp_wght_dist, 0.5),
    plain(XEnum::MDT_GSFLOW_rain_cbh_adj, 1.0),
    plain(XEnum::MDT_GSFLOW_snow_cbh_adj, 1.0),
    // Temperature distribution.
    plain(XEnum::MDT_GSFLOW_tmax_adj, 0.0),
    plain(XEnum::MDT_GSFLOW_tmin_adj, 0.0),
    plain(XEnum::MDT_GSFLOW_tmax_lapse, 3.0),
    plain(XEnum::MDT_GSFLOW_tmin_lapse, 3.0),
    plain(XEnum::MDT_GSFLOW_lapsemax_max, 2.0),
    plain(XEnum::MDT_GSFLOW_lapsemax_min, -6.5),
    plain(XEnum::MDT_GSFLOW_lapsemin_max, 3.0),
    plain(XEnum::MDT_GSFLOW_lapsemin_min, -4.0),
    plain(XEnum::MDT_GSFLOW_monmax, 100.0),
    plain(XEnum::MDT_GSFLOW_monmin, -60.0),
    plain(XEnum::MDT_GSFLOW_max_lapse, 0.0),
    plain(XEnum::MDT_GSFLOW_min_lapse, 0.0),
    temperature(XEnum::MDT_GSFLOW_tmax_allrain_dist, 38.0, 3.33),
    plain(XEnum::MDT_GSFLOW_tsta_month_max, 0.0),
    plain(XEnum::MDT_GSFLOW_tsta_month_min, 0.0),
    plain(XEnum::MDT_GSFLOW_tsta_nuse, 1.0),
    plain(XEnum::MDT_GSFLOW_temp_wght_dist, 0.5),
    temperature(XEnum::MDT_GSFLOW_tmax_allrain_sta, 38.0, 3.33),
    temperature(XEnum::MDT_GSFLOW_tmax_allsnow_sta, 32.0, 0.0),
    plain(XEnum::MDT_GSFLOW_tmax_cbh_adj, 0.0),
    plain(XEnum::MDT_GSFLOW_tmin_cbh_adj, 0.0),
    // Potential evapotranspiration.
    plain(XEnum::MDT_GSFLOW_lake_evap_adj, 1.0),
    plain(XEnum::MDT_GSFLOW_hamon_coef, 0.0055),
    plain(XEnum::MDT_GSFLOW_hs_krs, 0.0135),
    plain(XEnum::MDT_GSFLOW_jh_coef, 0.014),
    plain(XEnum::MDT_GSFLOW_jh_coef_hru, 13.0),
    plain(XEnum::MDT_GSFLOW_epan_coef, 1.0),
    plain(XEnum::MDT_GSFLOW_crop_coef, 1.0),
    plain(XEnum::MDT_GSFLOW_pm_d_coef, 0.34),
    plain(XEnum::MDT_GSFLOW_pm_n_coef, 900.0),
    plain(XEnum::MDT_GSFLOW_pt_alpha, 1.26),
    plain(XEnum::MDT_GSFLOW_humidity_percent, 0.0),
    plain(XEnum::MDT_GSFLOW_potet_cbh_adj, 1.0),
    // Interception.
    plain(XEnum::MDT_GSFLOW_cov_type, 3),
    plain(XEnum::MDT_GSFLOW_covden_sum, 0.5),
    plain(XEnum::MDT_GSFLOW_covden_win, 0.5),
    plain(XEnum::MDT_GSFLOW_snow_intcp, 0.1),
    plain(XEnum::MDT_GSFLOW_srain_intcp, 0.1),
    plain(XEnum::MDT_GSFLOW_wrain_intcp, 0.1),
    // Transpiration.
    plain(XEnum::MDT_GSFLOW_potet_sublim, 0.5),
    plain(XEnum::MDT_GSFLOW_rad_trncf, 0.5),
    plain(XEnum::MDT_GSFLOW_soil_type, 2),
    plain(XEnum::MDT_GSFLOW_fall_frost, 264),
    plain(XEnum::MDT_GSFLOW_spring_frost, 111),
    plain(XEnum::MDT_GSFLOW_transp_beg, 1),
    plain(XEnum::MDT_GSFLOW_transp_end, 13),
    plain(XEnum::MDT_GSFLOW_transp_tmax, 1.0),
    // Solar radiation.
    plain(XEnum::MDT_GSFLOW_ppt_rad_adj, 0.02),
    plain(XEnum::MDT_GSFLOW_radj_sppt, 0.44),
    plain(XEnum::MDT_GSFLOW_radj_wppt, 0.5),
    plain(XEnum::MDT_GSFLOW_radmax, 0.8),
    plain(XEnum::MDT_GSFLOW_dday_intcp, -40.0),
    plain(XEnum::MDT_GSFLOW_dday_slope, 0.4),
    plain(XEnum::MDT_GSFLOW_radadj_intcp, 1.0),
    plain(XEnum::MDT_GSFLOW_radadj_slope, 0.0),
    temperature(XEnum::MDT_GSFLOW_tmax_index, 50.0, 10.0),
    plain(XEnum::MDT_GSFLOW_ccov_intcp, 1.83),
    plain(XEnum::MDT_GSFLOW_ccov_slope, -0.13),
    plain(XEnum::MDT_GSFLOW_crad_coef, 0.4),
    plain(XEnum::MDT_GSFLOW_crad_exp, 0.61),
    // Surface runoff.
    plain(XEnum::MDT_GSFLOW_carea_max, 0.6),
    plain(XEnum::MDT_GSFLOW_hru_percent_imperv, 0.0),
    plain(XEnum::MDT_GSFLOW_imperv_stor_max, 0.05),
    plain(XEnum::MDT_GSFLOW_snowinfil_max, 2.0),
    plain(XEnum::MDT_GSFLOW_carea_min, 0.2),
    plain(XEnum::MDT_GSFLOW_smidx_coef, 0.005),
    plain(XEnum::MDT_GSFLOW_smidx_exp, 0.3),
    // Surface-depression storage.
    plain(XEnum::MDT_GSFLOW_dprst_area, 0.0),
    plain(XEnum::MDT_GSFLOW_dprst_frac_hru, 0.0),
    plain(XEnum::MDT_GSFLOW_dprst_depth_avg, 132.0),
    plain(XEnum::MDT_GSFLOW_dprst_et_coef, 1.0),
    plain(XEnum::MDT_GSFLOW_dprst_flow_coef, 0.05),
    plain(XEnum::MDT_GSFLOW_dprst_frac_init, 0.5),
    plain(XEnum::MDT_GSFLOW_dprst_frac_open, 1.0),
    plain(XEnum::MDT_GSFLOW_dprst_seep_rate_clos, 0.02),
    plain(XEnum::MDT_GSFLOW_dprst_seep_rate_open, 0.02),
    plain(XEnum::MDT_GSFLOW_op_flow_thres, 1.0),
    plain(XEnum::MDT_GSFLOW_sro_to_dprst_imperv, 0.2),
    plain(XEnum::MDT_GSFLOW_sro_to_dprst, 0.2),
    plain(XEnum::MDT_GSFLOW_va_clos_exp, 0.001),
    plain(XEnum::MDT_GSFLOW_va_open_exp, 0.001),
    // Snow.
    plain(XEnum::MDT_GSFLOW_cecn_coef, 5.0),
    plain(XEnum::MDT_GSFLOW_emis_noppt, 0.757),
    plain(XEnum::MDT_GSFLOW_freeh2o_cap, 0.05),
    plain(XEnum::MDT_GSFLOW_hru_deplcrv, 1),
    plain(XEnum::MDT_GSFLOW_melt_force, 140),
    plain(XEnum::MDT_GSFLOW_melt_look, 90),
    plain(XEnum::MDT_GSFLOW_snarea_curve, 1.0),
    plain(XEnum::MDT_GSFLOW_snarea_thresh, 50.0),
    plain(XEnum::MDT_GSFLOW_snowpack_init, 0.0),
    plain(XEnum::MDT_GSFLOW_tstorm_mo, 0.0),
    // Soil zone.
    plain(XEnum::MDT_GSFLOW_fastcoef_lin, 0.1),
    plain(XEnum::MDT_GSFLOW_fastcoef_sq, 0.8),
    plain(XEnum::MDT_GSFLOW_pref_flow_den, 0.0),
    plain(XEnum::MDT_GSFLOW_sat_threshold, 999.0),
    plain(XEnum::MDT_GSFLOW_slowcoef_lin, 0.015),
    plain(XEnum::MDT_GSFLOW_slowcoef_sq, 0.1),
    // The engine refuses an initial soil moisture above its maximum: a new model starts full.
    plain(XEnum::MDT_GSFLOW_soil_moist_init, 2.0),
    plain(XEnum::MDT_GSFLOW_soil_moist_max, 2.0),
    plain(XEnum::MDT_GSFLOW_soil_rechr_init, 1.0),
    plain(XEnum::MDT_GSFLOW_soil_rechr_max, 1.5),
    plain(XEnum::MDT_GSFLOW_soil2gw_max, 0.0),
    plain(XEnum::MDT_GSFLOW_ssr2gw_exp, 1.0),
    plain(XEnum::MDT_GSFLOW_ssr2gw_rate, 0.1),
    plain(XEnum::MDT_GSFLOW_ssstor_init, 0.0),
};

const ParameterDefault* defaultOf(int type)
{
    for (const ParameterDefault& entry : kDefaults)
        if (entry.type == type)
            return &entry;
    return nullptr;
}

}  // namespace

double GsflowParameterDefaults::of(int modelDataType, const GsflowSettings* settings)
{
    const ParameterDefault* entry = defaultOf(modelDataType);
    if (!entry)
        return 0.0;
    return settings && settings->temp_units == 1 ? entry->celsius : entry->value;
}

bool GsflowParameterDefaults::holds(int modelDataType)
{
    return defaultOf(modelDataType) != nullptr;
}
