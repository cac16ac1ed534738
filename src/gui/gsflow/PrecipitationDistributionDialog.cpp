/*
 * Describes the precipitation variant of ClimateDistributionDialog as data: one function per tab
 * builds its rows, the editors behind them and the cells tied to settings members, and
 * precipitationForm() gathers these with the title, size and module names. The constructor only
 * hands that form to the base class, so no table handling happens here. Within a tab the pieces
 * are matched by position: the editor list runs in row order and the cell map is keyed by the
 * zero-based row number. A row added, removed or moved therefore has to be followed in the editor
 * list and in the cell keys.
 */
#include "gui/gsflow/PrecipitationDistributionDialog.h"

#include "core/app/XEnum.h"
#include "core/observations/ZObservation.h"

#include <utility>

namespace {
// Apart from the other climate dialog's helpers of the same names (the sources share unity batches).
namespace precipitationTabs {

using Dialog = ClimateDistributionDialog;
using Cell = ClimateDistributionDialog::SettingsCell;
using Editor = PrmsParameterEditor;

// Observation kind handed to the station, stationMonths and stationUse editors in this form, so
// that they work on precipitation stations. The monthly, monthValues and directionMonths editors
// take no kind, because their values do not belong to stations.
constexpr int kPrecip = ZObservation::Precip;

// Parameters that apply whichever distribution module is chosen; precipitationForm() puts this tab
// first, ahead of the module tabs. Its three rows are all backed by model data, so the cell map
// stays empty.
Dialog::Tab commonTab()
{
    // The two temperature limits split precipitation into three cases. With tmax_allsnow at 32 and
    // tmax_allrain at 40, an HRU at 30 gets snow, one at 41 gets rain, and one at 36 meets neither
    // rule and is the mixed event whose rain share adjmix_rain scales. The numbers given to the
    // editors are the lower and upper bound of an entry.
    return {{QStringLiteral("Common Parameters"),
             QString(),
             {Dialog::row(QStringLiteral("adjmix_rain"), QStringLiteral("adjmix_rain [-]"), XEnum::MDT_GSFLOW_adjmix_rain,
                          QStringLiteral("Monthly (January to December) factor to adjust rain proportion in a mixed "
                                         "rain/snow event. Unit = [-]")),
              Dialog::row(QStringLiteral("tmax_allrain"), QStringLiteral("tmax_allrain [temp_units]"),
                          XEnum::MDT_GSFLOW_tmax_allrain,
                          QStringLiteral("Monthly (January to December) maximum air temperature when precipitation is "
                                         "assumed to be rain; if HRU air temperature is greater than or equal to this "
                                         "value, precipitation is rain. Unit: [temp_units]"),
                          QStringLiteral("Monthly (January to December) maximum air temperature \nwhen precipitation "
                                         "is assumed to be rain; if HRU air \ntemperature is greater than or equal to "
                                         "this value, \nprecipitation is rain."),
                          QStringLiteral("Monthly (January to December) maximum air temperature when precipitation is "
                                         "assumed to be rain; if HRU air temperature is greater than or equal to this "
                                         "value, precipitation is rain")),
              Dialog::row(QStringLiteral("tmax_allsnow"), QStringLiteral("tmax_allsnow [temp_units]"),
                          XEnum::MDT_GSFLOW_tmax_allsnow,
                          QStringLiteral("Monthly (January to December) maximum air temperature when precipitation is "
                                         "assumed to be snow; if HRU air temperature is less than or equal to this "
                                         "value, precipitation is snow. Unit = [temp_units]"))},
             {Editor::monthly(XEnum::MDT_GSFLOW_adjmix_rain, 0.0, 3.0),
              Editor::monthly(XEnum::MDT_GSFLOW_tmax_allrain, -8.0, 75.0),
              Editor::monthly(XEnum::MDT_GSFLOW_tmax_allsnow, -10.0, 40.0)}},
            {}};
}

// Shared by the hru_psta rows of precip_1sta and climate_hru. The lapse tab words its own hru_psta
// row differently, because there the station is the base of the lapse pair.
QString stationOfHruText()
{
    return QStringLiteral("The precipitation measurement station associated with each HRU. Unit = [-]");
}

// One text serves both rain_adj and snow_adj, so it speaks of measured precipitation and leaves
// the row name to tell rain from snow.
QString elevationFactorText()
{
    return QStringLiteral("Monthly (January to December) factor to adjust measured precipitation on each HRU to "
                          "account for differences in elevation. Unit = [-]");
}

// Each HRU takes its precipitation from one station, and monthly factors then correct for
// elevation. Row 0 picks the station and rows 1 and 2 hold the factors, which may run from 0.5 to
// 2.5; a factor of 1.0 leaves the measured value unchanged.
Dialog::Tab oneStationTab()
{
    // The hru_psta row uses the same data type as the rows of that name in the precip_laps and
    // climate_hru tabs. All three refer to one set of station assignments, not to a separate set
    // per module.
    return {{QStringLiteral("precip_1sta"),
             QStringLiteral("1sta"),
             {Dialog::row(QStringLiteral("hru_psta"), QStringLiteral("hru_psta [-]"), XEnum::MDT_GSFLOW_hru_psta,
                          stationOfHruText()),
              Dialog::row(QStringLiteral("rain_adj"), QStringLiteral("rain_adj [-]"), XEnum::MDT_GSFLOW_rain_adj,
                          elevationFactorText()),
              Dialog::row(QStringLiteral("snow_adj"), QStringLiteral("snow_adj [-]"), XEnum::MDT_GSFLOW_snow_adj,
                          elevationFactorText())},
             {Editor::station(XEnum::MDT_GSFLOW_hru_psta, kPrecip),
              Editor::monthly(XEnum::MDT_GSFLOW_rain_adj, 0.5, 2.5),
              Editor::monthly(XEnum::MDT_GSFLOW_snow_adj, 0.5, 2.5)}},
            {}};
}

// Each HRU names two stations, the base hru_psta and the lapse station hru_plaps, and the lapse
// rate is computed between them. The adjustment factors and monthly means are kept per station and
// month, hence stationMonths where the one-station tab uses monthly.
Dialog::Tab lapseTab()
{
    // The range of padj_rn and padj_sn goes below zero because the sign selects the meaning. A
    // value of 1.5 multiplies the computed lapse rate, while -1.5 is made positive and replaces
    // that rate with 1.5. Raising the lower bound to zero would take the second use away. The
    // lower bound of pmn_mo is 0.00001, so a mean of exactly zero lies outside its range.
    return {
        {QStringLiteral("precip_laps"),
         QStringLiteral("laps"),
         {Dialog::row(QStringLiteral("hru_plaps"), QStringLiteral("hru_plaps [-]"), XEnum::MDT_GSFLOW_hru_plaps,
                      QStringLiteral("The lapse precipitation measurement station used for lapse rate calculations for "
                                     "each HRU. Unit = [-]")),
          Dialog::row(QStringLiteral("hru_psta"), QStringLiteral("hru_psta [-]"), XEnum::MDT_GSFLOW_hru_psta,
                      QStringLiteral("The base precipitation measurement station used for lapse rate calculations for "
                                     "each HRU. Unit = [-]")),
          Dialog::row(QStringLiteral("padj_rn"), QStringLiteral("padj_rn [precip_units]"), XEnum::MDT_GSFLOW_padj_rn,
                      QStringLiteral("Monthly (January to December) factor to adjust rain lapse rate computed between "
                                     "station hru_psta and station hru_plaps (positive factors are used as multipliers "
                                     "and negative factors are made positive and substituted for the computed lapse "
                                     "rate)."),
                      QStringLiteral("Monthly (January to December) factor to adjust rain lapse rate computed \nbetween "
                                     "station hru_psta and station hru_plaps (positive factors are \nused as "
                                     "multipliers and negative factors are made positive and \nsubstituted for the "
                                     "computed lapse rate).\nUnit = [precip_units]"),
                      QStringLiteral("Monthly (January to December) factor to adjust rain lapse rate computed between "
                                     "station hru_psta and station hru_plaps (positive factors are used as multipliers "
                                     "and negative factors are made positive and substituted for the computed lapse "
                                     "rate). Unit = [precip_units]")),
          Dialog::row(QStringLiteral("padj_sn"), QStringLiteral("padj_sn [precip_units]"), XEnum::MDT_GSFLOW_padj_sn,
                      QStringLiteral("Monthly (January to December) factor to adjust snow lapse rate computed between "
                                     "station hru_psta and station hru_plaps (positive factors are used as multipliers "
                                     "and negative factors are made positive and substituted for the computed lapse "
                                     "rate). Unit =  [precip_units]")),
          Dialog::row(QStringLiteral("pmn_mo"), QStringLiteral("pmn_mo [precip_units]"), XEnum::MDT_GSFLOW_pmn_mo,
                      QStringLiteral("Mean monthly (January to December) precipitation for each lapse precipitation "
                                     "measurement station. Unit = [precip_units]"),
                      QStringLiteral("Mean monthly (January to December) precipitation for \neach lapse precipitation "
                                     "measurement station"),
                      QStringLiteral("Mean monthly (January to December) precipitation for \neach lapse precipitation "
                                     "measurement station. \nUnit = [precip_units]"))},
         {Editor::station(XEnum::MDT_GSFLOW_hru_plaps, kPrecip), Editor::station(XEnum::MDT_GSFLOW_hru_psta, kPrecip),
          Editor::stationMonths(XEnum::MDT_GSFLOW_padj_rn, kPrecip, -2.0, 10.0),
          Editor::stationMonths(XEnum::MDT_GSFLOW_padj_sn, kPrecip, -2.0, 10.0),
          Editor::stationMonths(XEnum::MDT_GSFLOW_pmn_mo, kPrecip, 0.00001, 100.0)}},
        {}};
}

// Mixes two kinds of rows. The first three are single values held in GsflowSettings; they carry -1
// as data type, a default Editor as placeholder and an entry in the cell map. The last three are
// model data with a real data type and editor, and have no cell.
Dialog::Tab twoStationsTab()
{
    // Fills the part of the sentence that differs between the three monthly rows. The argument
    // becomes a QLatin1String, so it has to stay plain Latin-1 text, and the sentence must keep
    // its single %1 marker.
    auto factor = [](const char* what) {
        return QStringLiteral("Monthly (January to December) factor to %1 to adjust precipitation distributed to each "
                              "HRU to account for differences in elevation. Unit = [precip_units]")
            .arg(QLatin1String(what));
    };
    // The three default editors keep the list aligned: without them the psta_mon editor would
    // stand at position 0, beside dist_max, instead of at position 3. The cell keys 0, 1 and 2
    // name the same rows as the placeholders. The cells hold pointers to members, so the
    // description can be built before any settings object is at hand. Stations and maximum counts
    // are whole numbers, which is why max_psta uses wholeValue and its neighbours realValue.
    return {{QStringLiteral("precip_dist2"),
             QStringLiteral("dist2"),
             {Dialog::row(QStringLiteral("dist_max"), QStringLiteral("dist_max [feet]"), -1,
                          QStringLiteral("Maximum distance from an HRU to a measurement station for use in "
                                         "calculations. Unit = [feet]")),
              Dialog::row(QStringLiteral("max_psta"), QStringLiteral("max_psta [-]"), -1,
                          QStringLiteral("Maximum number of precipitation measurement stations to distribute to an "
                                         "HRU. Unit = [-]")),
              Dialog::row(QStringLiteral("maxday_prec"), QStringLiteral("maxday_prec [precip_units]"), -1,
                          QStringLiteral("Maximum measured precipitation value above which precipitation is assumed "
                                         "to be in error. Unit = [precip_units]")),
              Dialog::row(QStringLiteral("psta_mon"), QStringLiteral("psta_mon [precip_units]"),
                          XEnum::MDT_GSFLOW_psta_mon, factor("precipitation at each measured station")),
              Dialog::row(QStringLiteral("rain_mon"), QStringLiteral("rain_mon [precip_units]"),
                          XEnum::MDT_GSFLOW_rain_mon, factor("rain on each HRU")),
              Dialog::row(QStringLiteral("snow_mon"), QStringLiteral("snow_mon [precip_units]"),
                          XEnum::MDT_GSFLOW_snow_mon, factor("snow on each HRU"))},
             {Editor(), Editor(), Editor(), Editor::stationMonths(XEnum::MDT_GSFLOW_psta_mon, kPrecip, 0.0, 50.0),
              Editor::monthly(XEnum::MDT_GSFLOW_rain_mon, 0.0, 50.0),
              Editor::monthly(XEnum::MDT_GSFLOW_snow_mon, 0.0, 50.0)}},
            {{0, Cell::realValue(&GsflowSettings::dist_max, 0.0, 1.0e9, 1)},
             {1, Cell::wholeValue(&GsflowSettings::max_psta, 0, 1000)},
             {2, Cell::realValue(&GsflowSettings::maxday_prec, 0.0, 20.0, 1)}}};
}

// Builds the text for the adjust_rain and adjust_snow rows of both the xyz_dist and the ide_dist
// tab; downscalingText("snow") gives "Monthly (January to December) snow downscaling adjustment
// factor" and so on. A change of wording here shows in both tabs.
QString downscalingText(const char* what)
{
    return QStringLiteral("Monthly (January to December) %1 downscaling adjustment factor for each precipitation "
                          "measurement station. Unit = [-]")
        .arg(QLatin1String(what));
}

// Ends without a full stop or unit, because the ide_dist tab appends ". Unit = [-]" while the
// xyz_dist tab shows the text as it is. Adding the unit here would repeat it in the ide_dist tab.
QString stationUseText()
{
    return QStringLiteral("The subset of precipitation measurement stations used in the distribution regression "
                          "(0=station not used; 1=station used)");
}

// The longest tab: nine rows of its own, numbered 0 to 8, followed by the coordinate rows that the
// base class supplies. The editor list covers only those nine; the coordinate rows are served by
// cells, as are ppt_add and ppt_div.
Dialog::Tab xyzTab()
{
    // Shared by ppt_add and ppt_div, since the two act together: with ppt_add at 1 and ppt_div at
    // 2, a precipitation value of 3 enters the regression as (3 + 1) / 2 = 2.
    const QString pptText = QStringLiteral("precipitation values that are used in the regression equation are "
                                           "transformed by adding ppt_add and the sum is divided by ppt_div.");
    // Spells out the five codes that rain_code accepts, one per line. The bounds 1 and 5 of that
    // row's editor have to agree with this list.
    const QString rainCodeHelp =
        QStringLiteral("Monthly (January to December) flag setting the rule of how\nprecipitation days are "
                       "determined. Precipitation distribution\nis carried out only for days with precipitation.\n1 = "
                       "if psta_nuse stations have precipitation;\n2 = if any precipitation station has "
                       "precipitation;\n3 = always;\n4 = if rain_day variable is set to 1 in a PRMS Data File;\n5 = if "
                       "psta_freq_use stations have precipitation.");
    // The argument is the number of the first coordinate row, which equals the count of rows
    // placed before it. A tenth row ahead of the coordinates would require 10 here, or the
    // coordinate cells would sit one row too high.
    QMap<int, Cell> cells = Dialog::coordinateCells(9);
    // Keys 2 and 3 are the positions of ppt_add and ppt_div in the row list below. They move if a
    // row is put in front of them, and they must stay below the coordinate keys, because
    // QMap::insert replaces an entry that has the same key.
    cells.insert(2, Cell::realValue(&GsflowSettings::ppt_add, -10.0, 10.0, 3));
    cells.insert(3, Cell::realValue(&GsflowSettings::ppt_div, -10.0, 10.0, 3));
    // The row list names its type because a bare braced list cannot be an operand of +, which is
    // needed to append the coordinate rows. Positions 2 and 3 of the editor list are placeholders
    // for the two settings rows. The station-use rows hold 0 or 1 for each station, ppt_lapse
    // holds a value for each month and direction, and rain_code one of the codes 1 to 5 for each
    // month.
    return {
        {QStringLiteral("xyz_dist"),
         QStringLiteral("xyz"),
         QList<PrmsModuleDialog::ParameterRow>{Dialog::row(QStringLiteral("adjust_rain"), QStringLiteral("adjust_rain [-]"), XEnum::MDT_GSFLOW_adjust_rain,
                      QStringLiteral("Monthly (January to December) factor used to adjust observed rain values for each "
                                     "precipitation station. Unit = [-]"),
                      downscalingText("rain"), downscalingText("rain")),
          Dialog::row(QStringLiteral("adjust_snow"), QStringLiteral("adjust_snow [-]"), XEnum::MDT_GSFLOW_adjust_snow,
                      QStringLiteral("Monthly (January to December) factor used to adjust observed snow values for each "
                                     "precipitation station. Unit = [-]"),
                      downscalingText("snow"), downscalingText("snow")),
          Dialog::row(QStringLiteral("ppt_add"), QStringLiteral("ppt_add [precip_units]"), -1, pptText),
          Dialog::row(QStringLiteral("ppt_div"), QStringLiteral("ppt_div [precip_units]"), -1, pptText),
          Dialog::row(QStringLiteral("ppt_lapse"), QStringLiteral("ppt_lapse [-]"), XEnum::MDT_GSFLOW_ppt_lapse,
                      QStringLiteral("Monthly (January to December) precipitation lapse rate for each direction (X, Y, "
                                     "and Z). Unit = [-]")),
          Dialog::row(QStringLiteral("psta_freq_nuse"), QStringLiteral("psta_freq_nuse [-]"),
                      XEnum::MDT_GSFLOW_psta_freq_nuse,
                      QStringLiteral("The subset of precipitation measurement stations used to determine if there is "
                                     "precipitation in the basin (0=station not used; 1=station used). Unit = [-]")),
          Dialog::row(QStringLiteral("psta_month_ppt"), QStringLiteral("psta_month_ppt [precip_units]"),
                      XEnum::MDT_GSFLOW_psta_month_ppt,
                      QStringLiteral("Average monthly (January to December) precipitation at each precipitation "
                                     "measurement station. Unit = [precip_units]")),
          Dialog::row(QStringLiteral("psta_nuse"), QStringLiteral("psta_nuse [-]"), XEnum::MDT_GSFLOW_psta_nuse,
                      stationUseText()),
          Dialog::row(QStringLiteral("rain_code"), QStringLiteral("rain_code [-]"), XEnum::MDT_GSFLOW_rain_code,
                      QStringLiteral("Monthly (January to December) flag setting the rule of how precipitation days are "
                                     "determined. Precipitation distribution is carried out only for days with "
                                     "precipitation. Unit = [-]."),
                      rainCodeHelp, rainCodeHelp)} +
             Dialog::coordinateRows(QStringLiteral(". Unit = [meters]"), QStringLiteral("longitude (Y)")),
         {Editor::stationMonths(XEnum::MDT_GSFLOW_adjust_rain, kPrecip, -0.5, 0.5),
          Editor::stationMonths(XEnum::MDT_GSFLOW_adjust_snow, kPrecip, -0.5, 0.5), Editor(), Editor(),
          Editor::directionMonths(XEnum::MDT_GSFLOW_ppt_lapse, -10.0, 10.0),
          Editor::stationUse(XEnum::MDT_GSFLOW_psta_freq_nuse, kPrecip),
          Editor::stationMonths(XEnum::MDT_GSFLOW_psta_month_ppt, kPrecip, 0.0, 20.0),
          Editor::stationUse(XEnum::MDT_GSFLOW_psta_nuse, kPrecip),
          Editor::monthValues(XEnum::MDT_GSFLOW_rain_code, 1, 5, true)}},
        cells};
}

// Weights stations by inverse distance. Its adjust_rain, adjust_snow and psta_nuse rows carry the
// same data types, bounds and editors as in the xyz_dist tab, so both modules refer to the same
// values and a change of range belongs in both places.
Dialog::Tab inverseDistanceTab()
{
    // Rows 2 and 3 are settings values, marked by -1, a default Editor and a cell under the same
    // number. The row shown as n_dist_psta is stored in the settings member ndist_psta, so a
    // search for one spelling misses the other. The exponent dist_exp is a real number from 0 to
    // 10, while the station count is a whole number.
    return {{QStringLiteral("ide_dist"),
             QStringLiteral("ide"),
             {Dialog::row(QStringLiteral("adjust_rain"), QStringLiteral("adjust_rain [-]"),
                          XEnum::MDT_GSFLOW_adjust_rain, downscalingText("rain")),
              Dialog::row(QStringLiteral("adjust_snow"), QStringLiteral("adjust_snow [-]"),
                          XEnum::MDT_GSFLOW_adjust_snow, downscalingText("snow")),
              Dialog::row(QStringLiteral("dist_exp"), QStringLiteral("dist_exp [-]"), -1,
                          QStringLiteral("Exponent for inverse distance calculations. Unit = [-]")),
              Dialog::row(QStringLiteral("n_dist_psta"), QStringLiteral("n_dist_psta [-]"), -1,
                          QStringLiteral("Number of precipitation measurement stations for inverse distance "
                                         "calculations. Unit = [-]")),
              Dialog::row(QStringLiteral("prcp_wght_dist"), QStringLiteral("prcp_wght_dist [-]"),
                          XEnum::MDT_GSFLOW_prcp_wght_dist,
                          QStringLiteral("Monthly (January to December) precipitation weighting function for inverse "
                                         "distance calculations. Unit = [-]")),
              Dialog::row(QStringLiteral("psta_nuse"), QStringLiteral("psta_nuse [-]"), XEnum::MDT_GSFLOW_psta_nuse,
                          stationUseText() + QStringLiteral(". Unit = [-]"))},
             {Editor::stationMonths(XEnum::MDT_GSFLOW_adjust_rain, kPrecip, -0.5, 0.5),
              Editor::stationMonths(XEnum::MDT_GSFLOW_adjust_snow, kPrecip, -0.5, 0.5), Editor(), Editor(),
              Editor::monthValues(XEnum::MDT_GSFLOW_prcp_wght_dist, 0, 1),
              Editor::stationUse(XEnum::MDT_GSFLOW_psta_nuse, kPrecip)}},
            {{2, Cell::realValue(&GsflowSettings::dist_exp, 0.0, 10.0, 3)},
             {3, Cell::wholeValue(&GsflowSettings::ndist_psta, 0, 1000)}}};
}

// Adjusts rain and snow per HRU and month by factors from 0.5 to 2.0, a narrower range than the
// 2.5 limit of rain_adj and snow_adj in the precip_1sta tab. These factors have data types of
// their own, so the two pairs do not overwrite each other, whereas hru_psta is shared.
Dialog::Tab climateHruTab()
{
    // The factor rows carry three wordings: this one, a second with line breaks and a third
    // without them. A change of meaning has to be made in all three.
    const QString rainFactor = QStringLiteral("Monthly (January to December) adjustment factor to measured "
                                              "precipitation determined to be rain on each HRU to account for "
                                              "differences in elevation or other factors.");
    const QString snowFactor = QStringLiteral("Monthly (January to December) adjustment factor to measured "
                                              "precipitation determined to be snow on each HRU to account for "
                                              "differences in elevation elevation or other factors.");
    // The line breaks are part of the text and keep it narrow where it is displayed; tip("rain")
    // reads "determined to be rain on each HRU".
    auto tip = [](const char* what) {
        return QStringLiteral("Monthly (January to December) adjustment factor to measured precipitation \ndetermined "
                              "to be %1 on each HRU to account for differences in elevation, \nand so forth")
            .arg(QLatin1String(what));
    };
    // The same sentence as tip() without the breaks, for a place that gets the text as one line.
    auto help = [](const char* what) {
        return QStringLiteral("Monthly (January to December) adjustment factor to measured precipitation determined to "
                              "be %1 on each HRU to account for differences in elevation, and so forth")
            .arg(QLatin1String(what));
    };
    // The layout of this table is not kept: no state key.
    return {{QStringLiteral("climate_hru"),
             QString(),
             {Dialog::row(QStringLiteral("hru_psta"), QStringLiteral("hru_psta [-]"), XEnum::MDT_GSFLOW_hru_psta,
                          stationOfHruText()),
              Dialog::row(QStringLiteral("rain_cbh_adj"), QStringLiteral("rain_cbh_adj [-]"),
                          XEnum::MDT_GSFLOW_rain_cbh_adj, rainFactor, tip("rain"), help("rain")),
              Dialog::row(QStringLiteral("snow_cbh_adj"), QStringLiteral("snow_cbh_adj [-]"),
                          XEnum::MDT_GSFLOW_snow_cbh_adj, snowFactor, tip("snow"), help("snow"))},
             {Editor::station(XEnum::MDT_GSFLOW_hru_psta, kPrecip),
              Editor::monthly(XEnum::MDT_GSFLOW_rain_cbh_adj, 0.5, 2.0),
              Editor::monthly(XEnum::MDT_GSFLOW_snow_cbh_adj, 0.5, 2.0)}},
            {}};
}

// Returns the one description that instances of this dialog share. It holds nothing about a
// particular model or settings object: PrecipModule is given as a pointer to member, to be applied
// to whichever settings are being edited.
const ClimateDistributionDialog::Form& precipitationForm()
{
    // Built on the first call and kept until the program ends, so the returned reference does not
    // dangle. The tr() texts are also fixed at that moment, so a translator installed later does
    // not change them. The module names and the tabs go in the same order, with the common tab in
    // front: module 0, precip_1sta, is tab 1, and module 5, climate_hru, is tab 6. The position in
    // the name list is the module's number, so reordering the names would give stored numbers
    // another meaning.
    static const ClimateDistributionDialog::Form form{
        QStringLiteral("PrecipitationDistributionDialog"),
        PrecipitationDistributionDialog::tr("Precipitation Distribution"),
        QSize(774, 651),
        PrecipitationDistributionDialog::tr("Precipitation Distribution Module:"),
        {QStringLiteral("precip_1sta"), QStringLiteral("precip_laps"), QStringLiteral("precip_dist2"),
         QStringLiteral("xyz_dist"), QStringLiteral("ide_dist"), QStringLiteral("climate_hru")},
        &GsflowSettings::PrecipModule,
        {commonTab(), oneStationTab(), lapseTab(), twoStationsTab(), xyzTab(), inverseDistanceTab(),
         climateHruTab()}};
    return form;
}

}  // namespace precipitationTabs
}  // namespace

// The form is passed by reference to an object with static lifetime, so it outlives the dialog.
// The settings path is taken by value and moved on, which saves a copy.
PrecipitationDistributionDialog::PrecipitationDistributionDialog(QWidget* parent, ZModflowData* model,
                                                                 QString settingsFile)
    : ClimateDistributionDialog(parent, model, std::move(settingsFile), precipitationTabs::precipitationForm())
{
}
