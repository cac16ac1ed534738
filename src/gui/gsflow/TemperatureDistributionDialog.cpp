/*
 * Describes the temperature dialog as data and leaves the building to ClimateDistributionDialog. A
 * tab function returns a title, a state key, a list of rows, a list of editors and a map of
 * settings cells, and the last three refer to a table row by the same index. Of the rows written
 * out here, those for data arrays have an MDT_GSFLOW type and an editor, while those for a single
 * settings value have type -1, an empty editor and a cell in the map. temperatureForm() collects
 * the tabs, and the constructor passes the form to the base class.
 */
#include "gui/gsflow/TemperatureDistributionDialog.h"

#include "core/app/XEnum.h"
#include "core/observations/ZObservation.h"

#include <QTableWidget>

#include <utility>

namespace {
// Apart from the other climate dialog's helpers of the same names (the sources share unity batches).
namespace temperatureTabs {

using Dialog = ClimateDistributionDialog;
using Cell = ClimateDistributionDialog::SettingsCell;
using Editor = PrmsParameterEditor;
using Row = PrmsModuleDialog::ParameterRow;

// The observation kind whose stations the temperature editors offer. Rows for minimum temperature
// use it too, so tsta_month_min works with the same stations as tsta_month_max.
constexpr int kTmax = ZObservation::Tmax;

// Serves as both tool tip and help text of basin_tsta. The description in the table differs
// between tabs and is therefore a parameter of basinStationRow().
QString basinStationHelp()
{
    return QStringLiteral("The temperature station used to compute basin temperature values");
}

// Row for the basin station on the temp_1sta, temp_laps and temp_dist2 tabs. With type -1 it has
// no data array; its value is the basin_tsta setting, so the tab must also map basinStation() to
// the index of this row, which is 0 on all three.
Row basinStationRow(const QString& description)
{
    return Dialog::row(QStringLiteral("basin_tsta"), QStringLiteral("basin_tsta [-]"), -1, description,
                       basinStationHelp(), basinStationHelp());
}

// Used as row 1 of the temp_1sta and temp_laps tabs, which map maxMissing() to that index. The
// three texts differ mainly in their line breaks: the tool tip is wrapped by hand and the help
// text is one line, so a new wording has to be entered three times.
Row maxMissingRow()
{
    return Dialog::row(QStringLiteral("max_missing"), QStringLiteral("max_missing [-]"), -1,
                       QStringLiteral("Maximum number of consecutive missing values allowed for any air temperature "
                                      "measurement station; missing value \nset to last valid value; 0=unlimited. "
                                      "Unit = [-]"),
                       QStringLiteral("Maximum number of consecutive missing values allowed \nfor any air temperature "
                                      "measurement station; missing \nvalue set to last valid value; 0=unlimited. "
                                      "\nUnit = [-]"),
                       QStringLiteral("Maximum number of consecutive missing values allowed for any air temperature "
                                      "measurement station; missing value set to last valid value; 0=unlimited. "
                                      "Unit = [-]"));
}

// The ending is appended after arg() has run, so a percent sign in it would be kept as it stands.
// With "maximum" and unitsEnding() the text closes with "slope and aspect. Unit = [temp_units]".
QString adjustmentText(const char* extreme, const QString& ending)
{
    return QStringLiteral("Adjustment to %1 air temperature for each HRU, estimated on the basis of slope and aspect")
               .arg(QLatin1String(extreme)) +
           ending;
}

// Begins with the full stop because adjustmentText() leaves its sentence open. A caller with
// another ending has to bring its own stop, if it wants one.
QString unitsEnding()
{
    return QStringLiteral(". Unit = [temp_units]");
}

// Has a line break before the unit, as tool tips are wrapped by hand while the description in the
// table is not.
QString unitsTipEnding()
{
    return QStringLiteral(". \nUnit = [temp_units]");
}

// tmax_adj or tmin_adj: the description and its tool tip end so.
Row adjustmentRow(const char* extreme, const QString& ending = unitsEnding(),
                  const QString& tipEnding = unitsTipEnding())
{
    // The first three letters of the word make the name: "maximum" gives max and so tmax_adj,
    // "minimum" gives min and so tmin_adj.
    const QString name = QStringLiteral("t%1_adj").arg(QLatin1String(extreme).left(3));
    // The same word selects the data type. Whatever is not exactly "maximum" gets the tmin_adj
    // type, so a misspelt word would tie the row to the wrong array without an error.
    return Dialog::row(name, name + QStringLiteral(" [temp_units]"),
                       qstrcmp(extreme, "maximum") == 0 ? XEnum::MDT_GSFLOW_tmax_adj : XEnum::MDT_GSFLOW_tmin_adj,
                       adjustmentText(extreme, ending),
                       QStringLiteral("Adjustment to %1 air temperature for each HRU, \nestimated on the basis of "
                                      "slope and aspect")
                               .arg(QLatin1String(extreme)) +
                           tipEnding);
}

// Works on its own copy of the row and returns it, so a row can be wrapped right inside an
// initializer list. Both texts are overwritten: without the third argument a help text set earlier
// is lost.
Row withTip(Row row, const QString& toolTip, const QString& whatsThis = QString())
{
    row.toolTip = toolTip;
    row.whatsThis = whatsThis;
    return row;
}

// Shared by the five tabs that show tmax_adj. They edit the same data type, so they need the same
// limits, -10 to 10; otherwise a value entered on one tab could be out of range on another.
Editor maxAdjustment()
{
    return Editor::monthly(XEnum::MDT_GSFLOW_tmax_adj, -10.0, 10.0);
}

// Has to stand in the editor list at the index that adjustmentRow("minimum") has in the row list,
// or a click on that row would open the editor of another parameter.
Editor minAdjustment()
{
    return Editor::monthly(XEnum::MDT_GSFLOW_tmin_adj, -10.0, 10.0);
}

// Names the settings member, not a value. The form is one static object for all dialogs, so it can
// say which field is meant but cannot hold the settings of one dialog.
Cell basinStation()
{
    return Cell::stationChoice(&GsflowSettings::basin_tsta, kTmax);
}

// Whole number from 0 to 10. Here 0 is a choice of its own and not an unset value: the row
// describes it as unlimited.
Cell maxMissing()
{
    return Cell::wholeValue(&GsflowSettings::max_missing, 0, 10);
}

// Parameters offered beside those of the chosen module. All three are arrays, so the cell map at
// the end is empty.
Dialog::Tab commonTab()
{
    // %1 occurs twice and %2 once, and one arg() call fills them all. For rain the text says that
    // at an HRU temperature greater than or equal to this value precipitation is rain; for snow
    // the comparison is turned round.
    auto threshold = [](const char* kind, const char* comparison) {
        return QStringLiteral("Monthly (January to December) maximum air temperature when precipitation is assumed to "
                              "be %1; if HRU air temperature is %2 this value, precipitation is %1. Unit = "
                              "[temp_units]")
            .arg(QLatin1String(kind), QLatin1String(comparison));
    };
    // The wording of threshold with line breaks for the tool tip. A change to one has to be
    // repeated in the other.
    auto thresholdTip = [](const char* kind, const char* comparison) {
        return QStringLiteral("Monthly (January to December) maximum air temperature \nwhen precipitation is assumed "
                              "to be %1; if HRU air \ntemperature is %2 this value, \nprecipitation is %1. \nUnit = "
                              "[temp_units]")
            .arg(QLatin1String(kind), QLatin1String(comparison));
    };
    // Inside the inner braces come title, state key, rows and editors; the cell map follows
    // outside. Row and editor meet by position: tmax_allrain is second in both lists and gets -8
    // to 75, tmax_allsnow is third and gets -10 to 40.
    return {{QStringLiteral("Common Parameters"),
             QString(),
             {Dialog::row(QStringLiteral("adjmix_rain"), QStringLiteral("adjmix_rain [decimal fraction]"),
                          XEnum::MDT_GSFLOW_adjmix_rain,
                          QStringLiteral("Monthly (January to December) factor to adjust rain proportion in a mixed "
                                         "rain/snow event. Unit = [decimal fraction]"),
                          QStringLiteral("Monthly (January to December) factor to adjust \nrain proportion in a mixed "
                                         "rain/snow event. \nUnit = [decimal fraction]")),
              Dialog::row(QStringLiteral("tmax_allrain"), QStringLiteral("tmax_allrain [temp_units]"),
                          XEnum::MDT_GSFLOW_tmax_allrain, threshold("rain", "greater than or equal to"),
                          thresholdTip("rain", "greater than or equal to")),
              Dialog::row(QStringLiteral("tmax_allsnow"), QStringLiteral("tmax_allsnow [temp_units]"),
                          XEnum::MDT_GSFLOW_tmax_allsnow, threshold("snow", "less than or equal to"),
                          thresholdTip("snow", "less than or equal to"))},
             {Editor::monthly(XEnum::MDT_GSFLOW_adjmix_rain, 0.0, 3.0),
              Editor::monthly(XEnum::MDT_GSFLOW_tmax_allrain, -8.0, 75.0),
              Editor::monthly(XEnum::MDT_GSFLOW_tmax_allsnow, -10.0, 40.0)}},
            {}};
}

// Derives name and data type from the word as adjustmentRow() does: "minimum" yields tmin_lapse
// with MDT_GSFLOW_tmin_lapse. The limits are not part of the row; oneStationTab() sets them to -20
// and 20 in its editor list.
Row lapseRow(const char* extreme)
{
    const QString name = QStringLiteral("t%1_lapse").arg(QLatin1String(extreme).left(3));
    return Dialog::row(
        name, name + QStringLiteral(" [temp_units/elev_units]"),
        qstrcmp(extreme, "maximum") == 0 ? XEnum::MDT_GSFLOW_tmax_lapse : XEnum::MDT_GSFLOW_tmin_lapse,
        QStringLiteral("Monthly (January to December) values representing the change in %1 air temperature per "
                       "1,000 elev_units of elevation change for each HRU. Unit = [temp_units/elev_units]")
            .arg(QLatin1String(extreme)),
        QStringLiteral("Monthly (January to December) values representing the \nchange in %1 air temperature per "
                       "1,000 elev_units \nof elevation change for each HRU. \nUnit = [temp_units/elev_units]")
            .arg(QLatin1String(extreme)));
}

// Seven rows need seven editors. The two empty ones hold the places of basin_tsta and max_missing,
// which are settings values; without them the station editor of hru_tsta, at index 2, would move
// up to basin_tsta and the others would follow.
Dialog::Tab oneStationTab()
{
    // The second string is the key under which the table layout is kept. It has to differ from the
    // keys of the other tabs, and changing it would lose the link to a layout already stored.
    return {{QStringLiteral("temp_1sta"),
             QStringLiteral("1sta"),
             {basinStationRow(QStringLiteral("Temperature station used to compute basin temperature values")),
              maxMissingRow(),
              Dialog::row(QStringLiteral("hru_tsta"), QStringLiteral("hru_tsta [-]"), XEnum::MDT_GSFLOW_hru_tsta,
                          QStringLiteral("The base temperature station used for lapse rate calculations  for each "
                                         "HRU"),
                          QStringLiteral("The base temperature station used for lapse rate \ncalculations for each "
                                         "HRU")),
              adjustmentRow("maximum"),
              lapseRow("maximum"),
              adjustmentRow("minimum"),
              lapseRow("minimum")},
             {Editor(), Editor(), Editor::station(XEnum::MDT_GSFLOW_hru_tsta, kTmax), maxAdjustment(),
              Editor::monthly(XEnum::MDT_GSFLOW_tmax_lapse, -20.0, 20.0), minAdjustment(),
              Editor::monthly(XEnum::MDT_GSFLOW_tmin_lapse, -20.0, 20.0)}},
            {{0, basinStation()}, {1, maxMissing()}}};
}

// hru_tlaps at index 2 and hru_tsta at index 3 both choose a temperature station but write to
// separate arrays, the first for the lapse station and the second for the base station of an HRU.
// The order of their editors matters, since a swap would still compile. hru_tsta is the same array
// as on the temp_1sta and climate_hru tabs.
Dialog::Tab lapseTab()
{
    return {{QStringLiteral("temp_laps"),
             QStringLiteral("laps"),
             {basinStationRow(QStringLiteral("The temperature station used to compute basin temperature values [-]")),
              maxMissingRow(),
              Dialog::row(QStringLiteral("hru_tlaps"), QStringLiteral("hru_tlaps [-]"), XEnum::MDT_GSFLOW_hru_tlaps,
                          QStringLiteral("The lapse temperature station used for lapse rate calculations for each "
                                         "HRU"),
                          QStringLiteral("The lapse temperature station used for lapse rate \ncalculations for each "
                                         "HRU")),
              Dialog::row(QStringLiteral("hru_tsta"), QStringLiteral("hru_tsta [-]"), XEnum::MDT_GSFLOW_hru_tsta,
                          QStringLiteral("The base temperature station used for lapse rate calculations [-]"),
                          QStringLiteral("The base temperature station used for lapse rate \ncalculations for each "
                                         "HRU"),
                          QStringLiteral("The base temperature station used for lapse rate calculations for each "
                                         "HRU")),
              adjustmentRow("maximum"), adjustmentRow("minimum")},
             {Editor(), Editor(), Editor::station(XEnum::MDT_GSFLOW_hru_tlaps, kTmax),
              Editor::station(XEnum::MDT_GSFLOW_hru_tsta, kTmax), maxAdjustment(), minAdjustment()}},
            {{0, basinStation()}, {1, maxMissing()}}};
}

// Joins name and unit to the label, so "monmax" with "temp_units" becomes "monmax [temp_units]".
// It passes no tool tip; twoStationsTab() adds one by wrapping the result in withTip().
Row monthTableRow(const char* name, const char* unit, int dataType, const QString& description)
{
    const QString bare = QLatin1String(name);
    return Dialog::row(bare, bare + QStringLiteral(" [") + QLatin1String(unit) + QStringLiteral("]"), dataType,
                       description);
}

// The first argument follows the middle of the parameter name and the second its end: lapsemax_min
// takes "maximum" and "lowest minimum". The ending is passed whole because the spacing around the
// unit is not the same in all rows.
QString lapseLimitText(const char* bound, const char* constrained, const char* ending)
{
    return QStringLiteral("Monthly (January to December) %1 lapse rate to constrain %2 lapse rate based on historical "
                          "daily air temperatures for all air temperature-measurement stations. %3")
        .arg(QLatin1String(bound), QLatin1String(constrained), QLatin1String(ending));
}

// There is no space before %3, unlike in lapseLimitText(), so the ending has to begin with its own
// space or line break.
QString lapseLimitTip(const char* bound, const char* constrained, const char* ending)
{
    return QStringLiteral("Monthly (January to December) %1 lapse rate to constrain \n%2 lapse rate based on "
                          "historical daily air \ntemperatures for all air temperature-measurement stations.%3")
        .arg(QLatin1String(bound), QLatin1String(constrained), QLatin1String(ending));
}

// The bound is the one variable part. The unit is fixed, as monmax and monmin both use temp_units.
QString monthlyLimitText(const char* bound)
{
    return QStringLiteral("Monthly %1 air temperature to constrain lowest maximum air temperatures for bad values on "
                          "the basis of historical temperature for all measurement stations. Unit = [temp_units]")
        .arg(QLatin1String(bound));
}

// Repeats monthlyLimitText() with line breaks, so the two have to be changed together.
QString monthlyLimitTip(const char* bound)
{
    return QStringLiteral("Monthly %1 air temperature to constrain lowest maximum \nair temperatures for bad values on "
                          "the basis of historical \ntemperature for all measurement stations. \nUnit = [temp_units]")
        .arg(QLatin1String(bound));
}

// Eleven rows in three groups: settings values at 0 to 2, month tables at 3 to 8 and the
// adjustments at 9 and 10. The editor list has the same eleven places and the map covers 0 to 2. A
// row added in the middle needs an editor at the same index, and one added before row 2 also
// shifts the keys of the map.
Dialog::Tab twoStationsTab()
{
    // Feet, not the elev_units of lapseRow(). The labels of the four lapse limits take the unit
    // from here, but their descriptions spell it out, so a change has to reach both.
    const char* lapseUnit = "temp_units/feet";
    // The month tables have limits of their own, which may be negative throughout: lapsemax_min
    // accepts -7 to -3, so 0 is out of range there, while lapsemax_max accepts -3 to 3.
    return {
        {QStringLiteral("temp_dist2"),
         QStringLiteral("dist2"),
         {basinStationRow(QStringLiteral("The temperature station used to compute basin temperature values [-]")),
          Dialog::row(QStringLiteral("dist_max"), QStringLiteral("dist_max [feet]"), -1,
                      QStringLiteral("Maximum distance from an HRU to a measurement station for use in calculations. "
                                     "Unit = [feet]"),
                      QStringLiteral("Maximum distance from an HRU to a measurement \nstation for use in calculations. "
                                     "\nUnit = [feet]")),
          Dialog::row(QStringLiteral("max_tsta"), QStringLiteral("max_tsta [-]"), -1,
                      QStringLiteral("Maximum number of air temperature measurement stations to use for distributing "
                                     "temperature to any HRU. Unit = [-]"),
                      QStringLiteral("Maximum number of air temperature measurement stations \nto use for "
                                     "distributing temperature to any HRU.\nUnit = [-]")),
          withTip(monthTableRow("lapsemax_max", lapseUnit, XEnum::MDT_GSFLOW_lapsemax_max,
                                lapseLimitText("maximum", "lowest maximum", "Unit= [temp_units/feet]")),
                  lapseLimitTip("maximum", "lowest maximum", " \nUnit= [temp_units/feet]")),
          withTip(monthTableRow("lapsemax_min", lapseUnit, XEnum::MDT_GSFLOW_lapsemax_min,
                                lapseLimitText("maximum", "lowest minimum", "Unit = [temp_units/feet]")),
                  lapseLimitTip("maximum", "lowest minimum", " \nUnit =[temp_units/feet]"),
                  lapseLimitText("maximum", "lowest minimum", "Unit =[temp_units/feet]")),
          withTip(monthTableRow("lapsemin_max", lapseUnit, XEnum::MDT_GSFLOW_lapsemin_max,
                                lapseLimitText("minimum", "lowest maximum", "Unit = [temp_units/feet]")),
                  lapseLimitTip("minimum", "lowest maximum", "\nUnit = [temp_units/feet]"),
                  lapseLimitText("minimum", "lowest maximum", " Unit = [temp_units/feet]")),
          withTip(monthTableRow("lapsemin_min", lapseUnit, XEnum::MDT_GSFLOW_lapsemin_min,
                                lapseLimitText("minimum", "lowest minimum", "Unit = [temp_units/feet]")),
                  lapseLimitTip("minimum", "lowest minimum", " \nUnit = [temp_units/feet]")),
          withTip(monthTableRow("monmax", "temp_units", XEnum::MDT_GSFLOW_monmax, monthlyLimitText("maximum")),
                  monthlyLimitTip("maximum")),
          withTip(monthTableRow("monmin", "temp_units", XEnum::MDT_GSFLOW_monmin, monthlyLimitText("minimum")),
                  monthlyLimitTip("minimum")),
          adjustmentRow("maximum"), adjustmentRow("minimum")},
         {Editor(), Editor(), Editor(), Editor::monthValues(XEnum::MDT_GSFLOW_lapsemax_max, -3.0, 3.0),
          Editor::monthValues(XEnum::MDT_GSFLOW_lapsemax_min, -7.0, -3.0),
          Editor::monthValues(XEnum::MDT_GSFLOW_lapsemin_max, -2.0, 4.0),
          Editor::monthValues(XEnum::MDT_GSFLOW_lapsemin_min, -7.0, -3.0),
          Editor::monthValues(XEnum::MDT_GSFLOW_monmax, 0.0, 115.0),
          Editor::monthValues(XEnum::MDT_GSFLOW_monmin, -60.0, 65.0), maxAdjustment(), minAdjustment()}},
        {{0, basinStation()},
         {1, Cell::realValue(&GsflowSettings::dist_max, 0.0, 1.0e9, 2)},
         {2, Cell::wholeValue(&GsflowSettings::max_tsta, 0, 1000)}}};
}

// The two spaces before the bracket matter: xyzTab() searches for exactly this text to narrow the
// gap in the min_lapse row, and replace() changes nothing if the text is not found.
QString directionLapseText(const char* extreme)
{
    return QStringLiteral("Monthly (January to December ) %1 air temperature lapse rate for each direction (X, Y, and "
                          "Z)  [temp_units /\nelev_units]")
        .arg(QLatin1String(extreme));
}

// The help text leaves out the unit that directionLapseText() puts in brackets.
QString directionLapseHelp(const char* extreme)
{
    return QStringLiteral("Monthly (January to December ) %1 air temperature lapse rate for each direction (X, Y, and "
                          "Z)")
        .arg(QLatin1String(extreme));
}

// Tool tip for max_lapse and min_lapse, also without the unit but with line breaks.
QString directionLapseTip(const char* extreme)
{
    return QStringLiteral("Monthly (January to December) %1 air temperature \nlapse rate for each direction (X, Y, and "
                          "Z)")
        .arg(QLatin1String(extreme));
}

// Shared by tmax_div and tmin_div. The hint "not 0.0" also appears in their descriptions, where it
// comes from the note passed to transform.
QString deviationTip(const char* extreme)
{
    return QStringLiteral("Standard deviation for the air-temperature-measurement \nstation transformation equation "
                          "for %1 air \ntemperature (not 0.0)")
        .arg(QLatin1String(extreme));
}

// Used on the xyz_dist and ide_dist tabs. It ends without a full stop so that inverseDistanceTab()
// can append the stop and the unit.
QString stationUseTip()
{
    return QStringLiteral("The subset of temperature stations used in the distribution \nregression (0=station not "
                          "used; 1=station used)");
}

// The description that goes with stationUseTip(), without the line break. Both explain the values
// of tsta_nuse, 0 for a station left out and 1 for a station used, and have to agree.
QString stationUseText()
{
    return QStringLiteral("The subset of temperature stations used in the distribution regression (0=station not "
                          "used; 1=station used)");
}

// The longest tab: fourteen rows written out here, at 0 to 13, and the coordinate rows after them.
// Six of the fourteen are settings values and eight are arrays, mixed in order, so moving a row
// means adjusting the editor list and the cell keys as well.
Dialog::Tab xyzTab()
{
    // The note follows the word temperature directly, so it has to start with a space, as " (not
    // 0.0)" does. The rows for the mean values pass an empty note.
    auto transform = [](const char* kind, const char* extreme, const char* note) {
        return QStringLiteral("%1 for the air-temperature-measurement station transformation equation for %2 air "
                              "temperature%3")
            .arg(QLatin1String(kind), QLatin1String(extreme), QLatin1String(note));
    };
    // Gives tsta_month_max and tsta_month_min the same sentence; their tool tips are written out
    // separately.
    auto stationMonthly = [](const char* extreme) {
        return QStringLiteral("Average monthly (January to December) %1 air temperature at each "
                              "air-temperature-measurement station")
            .arg(QLatin1String(extreme));
    };
    // Passed for both endings of the adjustment rows, so their texts stop after "slope and
    // aspect". The unit then remains in the label alone, as in "tmax_adj [temp_units]".
    const QString noEnding;
    // 14 is the index of the first coordinate row, equal to the number of rows written out below.
    // With one more row there it has to become 15, or the coordinate cells would land one row too
    // high.
    QMap<int, Cell> cells = Dialog::coordinateCells(14);
    // The keys are the indexes of the rows with type -1: solrad_elev at 0, tmax_add and tmax_div
    // at 3 and 4, and so on. insert() replaces the value of a key already present, so using an
    // index twice would drop the earlier cell.
    cells.insert(0, Cell::realValue(&GsflowSettings::solrad_elev, -300.0, 30000.0, 2));
    cells.insert(3, Cell::realValue(&GsflowSettings::tmax_add, -100.0, 100.0, 2));
    cells.insert(4, Cell::realValue(&GsflowSettings::tmax_div, -100.0, 100.0, 2));
    // On this tab the snow threshold is a single number in the settings, while tmax_allrain_dist
    // in the row before it is a monthly array with an editor.
    cells.insert(7, Cell::realValue(&GsflowSettings::tmax_allsnow_dist, -10.0, 40.0, 2));
    cells.insert(8, Cell::realValue(&GsflowSettings::tmin_add, -100.0, 100.0, 2));
    cells.insert(9, Cell::realValue(&GsflowSettings::tmin_div, -100.0, 100.0, 2));
    // The type QList<Row> is written out because a bare brace list cannot stand to the left of the
    // + that joins the coordinate rows. The editor list ends at index 13, so the coordinate rows
    // have no entry in it and depend on the cells from coordinateCells().
    return {
        {QStringLiteral("xyz_dist"),
         QStringLiteral("xyz"),
         QList<Row>{
             Dialog::row(QStringLiteral("solrad_elev"), QStringLiteral("solrad_elev [meters]"), -1,
                         QStringLiteral("Elevation of the solar radiation station used for the degree-day curves to "
                                        "distribute temerature [meters]"),
                         QStringLiteral("Elevation of the solar radiation station used for the \ndegree-day curves to "
                                        "distribute temperature"),
                         QStringLiteral("Elevation of the solar radiation station used for the degree-day curves to "
                                        "distribute temperature")),
             Dialog::row(QStringLiteral("max_lapse"), QStringLiteral("max_lapse [-]"), XEnum::MDT_GSFLOW_max_lapse,
                         directionLapseText("maximum"), directionLapseTip("maximum"),
                         directionLapseHelp("maximum") + QStringLiteral(" ")),
             Dialog::row(QStringLiteral("min_lapse"), QStringLiteral("min_lapse [-]"), XEnum::MDT_GSFLOW_min_lapse,
                         directionLapseText("minimum").replace(QStringLiteral("Z)  ["), QStringLiteral("Z) [")),
                         directionLapseTip("minimum"), directionLapseHelp("minimum")),
             Dialog::row(QStringLiteral("tmax_add"), QStringLiteral("tmax_add [temp_units]"), -1,
                         transform("Mean value", "maximum", "").replace(
                             QStringLiteral("air-temperature-measurement"), QStringLiteral("air-temperature measurement")),
                         QStringLiteral("Mean value for the air-temperature measurement station \ntransformation "
                                        "equation for maximum air temperature")),
             Dialog::row(QStringLiteral("tmax_div"), QStringLiteral("tmax_div [temp_units]"), -1,
                         transform("Standard deviation", "maximum", " (not 0.0)"), deviationTip("maximum")),
             adjustmentRow("maximum", noEnding, noEnding),
             Dialog::row(QStringLiteral("tmax_allrain_dist"), QStringLiteral("tmax_allrain_dist [temp_units]"),
                         XEnum::MDT_GSFLOW_tmax_allrain_dist,
                         QStringLiteral("Monthly (January to December) maximum air temperature when precipitation is "
                                        "assumed to be rain; if HRU air temperature is greater than or equal to this "
                                        "value, precipitation is rain"),
                         QStringLiteral("Monthly (January to December) maximum air temperature when \nprecipitation is "
                                        "assumed to be rain; if HRU air temperature \nis greater than or equal to this "
                                        "value, precipitation is rain")),
             Dialog::row(QStringLiteral("tmax_allsnow_dist"), QStringLiteral("tmax_allsnow_dist [temp_units]"), -1,
                         QStringLiteral("Maximum air temperature when precipitation is assumed to be snow; if mean "
                                        "air temperature is less than or equal to this value, precipitation is snow"),
                         QStringLiteral("Maximum air temperature when precipitation is assumed to \nbe snow; if mean "
                                        "air temperature is less than or equal to \nthis value, precipitation is "
                                        "snow")),
             Dialog::row(QStringLiteral("tmin_add"), QStringLiteral("tmin_add [temp_units]"), -1,
                         transform("Mean value", "minimum", ""),
                         QStringLiteral("Mean value for the air-temperature-measurement station transformation "
                                        "\nequation for minimum air temperature")),
             Dialog::row(QStringLiteral("tmin_div"), QStringLiteral("tmin_div [temp_units]"), -1,
                         transform("Standard deviation", "minimum", " (not 0.0)"), deviationTip("minimum")),
             adjustmentRow("minimum", noEnding, noEnding),
             Dialog::row(QStringLiteral("tsta_month_max"), QStringLiteral("tsta_month_max [temp_units]"),
                         XEnum::MDT_GSFLOW_tsta_month_max, stationMonthly("maximum"),
                         QStringLiteral("Average monthly (January to December) maximum air temperature\nat each "
                                        "air-temperature-measurement station")),
             Dialog::row(QStringLiteral("tsta_month_min"), QStringLiteral("tsta_month_min [temp_units]"),
                         XEnum::MDT_GSFLOW_tsta_month_min, stationMonthly("minimum"),
                         QStringLiteral("Average monthly (January to December) minimum air temperature \nat each "
                                        "air-temperature-measurement station")),
             Dialog::row(QStringLiteral("tsta_nuse"), QStringLiteral("tsta_nuse [-]"), XEnum::MDT_GSFLOW_tsta_nuse,
                         stationUseText(), stationUseTip())} +
             Dialog::coordinateRows(QString(), QStringLiteral("latitude (Y)")),
         {Editor(), Editor::directionMonths(XEnum::MDT_GSFLOW_max_lapse, -100.0, 100.0),
          Editor::directionMonths(XEnum::MDT_GSFLOW_min_lapse, -100.0, 100.0), Editor(), Editor(), maxAdjustment(),
          Editor::monthValues(XEnum::MDT_GSFLOW_tmax_allrain_dist, -8.0, 75.0), Editor(), Editor(), Editor(),
          minAdjustment(), Editor::stationMonths(XEnum::MDT_GSFLOW_tsta_month_max, kTmax, -100.0, 100.0),
          Editor::stationMonths(XEnum::MDT_GSFLOW_tsta_month_min, kTmax, -100.0, 100.0),
          Editor::stationUse(XEnum::MDT_GSFLOW_tsta_nuse, kTmax)}},
        cells};
}

// Nine rows: three settings values, then six arrays. solrad_elev is the same setting as on the
// xyz_dist tab and has the same limits, -300 to 30000, so both places have to change together.
// tsta_nuse shares its array with that tab in the same way.
Dialog::Tab inverseDistanceTab()
{
    // Not the wording of commonTab(): there the threshold is compared with the air temperature of
    // the HRU, here with the one at the precipitation measurement.
    auto threshold = [](const char* kind, const char* comparison) {
        return QStringLiteral("Monthly (January to December) maximum air temperature when precipitation is assumed to "
                              "be %1; if precipitation measurement air temperature is %2 this value, precipitation "
                              "is %1. Unit = [temp_units]")
            .arg(QLatin1String(kind), QLatin1String(comparison));
    };
    // tmax_allrain_sta and tmax_allsnow_sta, at 5 and 6, take their stations from
    // ZObservation::Precip, because their values belong to precipitation stations. tsta_nuse on
    // the same tab uses kTmax. Mixing up the two kinds would offer the wrong stations, and the
    // compiler could not tell.
    return {
        {QStringLiteral("ide_dist"),
         QStringLiteral("ide"),
         {Dialog::row(QStringLiteral("dist_exp"), QStringLiteral("dist_exp [-]"), -1,
                      QStringLiteral("Exponent for inverse distance calculations. Unit = [-]"),
                      QStringLiteral("Exponent for inverse distance calculations.\n. Unit = [-]")),
          Dialog::row(QStringLiteral("ndist_tsta"), QStringLiteral("ndist_tsta [-]"), -1,
                      QStringLiteral("Number of air temperature measurement stations for inverse distance "
                                     "calculations. Unit = [-]"),
                      QStringLiteral("Number of air temperature measurement stations for \ninverse distance "
                                     "calculations. \nUnit = [-]")),
          Dialog::row(QStringLiteral("solrad_elev"), QStringLiteral("solrad_elev [meters]"), -1,
                      QStringLiteral("Elevation of the solar radiation station used for the degree-day curves to "
                                     "distribute temperature. Unit = [meters]"),
                      QStringLiteral("Elevation of the solar radiation station used for the \ndegree-day curves to "
                                     "distribute temperature.\nUnit = [meters]")),
          Dialog::row(QStringLiteral("temp_wght_dist"), QStringLiteral("temp_wght_dist [-]"),
                      XEnum::MDT_GSFLOW_temp_wght_dist,
                      QStringLiteral("Monthly (January to December) temperature weighting function for inverse "
                                     "distance calculations. Unit = [-]"),
                      QStringLiteral("Monthly (January to December) temperature weighting \nfunction for inverse "
                                     "distance calculations\nUnit = [-]")),
          adjustmentRow("maximum", unitsEnding(), QStringLiteral(".\nUnit = [temp_units]")),
          Dialog::row(QStringLiteral("tmax_allrain_sta"), QStringLiteral("tmax_allrain_sta [temp_units]"),
                      XEnum::MDT_GSFLOW_tmax_allrain_sta, threshold("rain", "greater than or equal to"),
                      QStringLiteral("Monthly (January to December) maximum air temperature when \nprecipitation is "
                                     "assumed to be rain; if precipitation \nmeasurement air temperature is greater "
                                     "than or equal to \nthis value, precipitation is rain.\nUnit = [temp_units]")),
          Dialog::row(QStringLiteral("tmax_allsnow_sta"), QStringLiteral("tmax_allsnow_sta [temp_units]"),
                      XEnum::MDT_GSFLOW_tmax_allsnow_sta, threshold("snow", "less than or equal to"),
                      QStringLiteral("Monthly (January to December) maximum air temperature when \nprecipitation is "
                                     "assumed to be snow; if precipitation \nmeasurement air temperature is less "
                                     "than or equal to this \nvalue, precipitation is snow.\nUnit = [temp_units]")),
          adjustmentRow("minimum"),
          Dialog::row(QStringLiteral("tsta_nuse"), QStringLiteral("tsta_nuse [-]"), XEnum::MDT_GSFLOW_tsta_nuse,
                      stationUseText() + QStringLiteral(". Unit = [-]"),
                      stationUseTip() + QStringLiteral(". \nUnit = [-]"))},
         {Editor(), Editor(), Editor(), Editor::monthValues(XEnum::MDT_GSFLOW_temp_wght_dist, 0.0, 1.0),
          maxAdjustment(),
          Editor::stationMonths(XEnum::MDT_GSFLOW_tmax_allrain_sta, ZObservation::Precip, -8.0, 75.0),
          Editor::stationMonths(XEnum::MDT_GSFLOW_tmax_allsnow_sta, ZObservation::Precip, -10.0, 40.0),
          minAdjustment(), Editor::stationUse(XEnum::MDT_GSFLOW_tsta_nuse, kTmax)}},
        {{0, Cell::realValue(&GsflowSettings::dist_exp, 0.0, 10.0, 3)},
         {1, Cell::wholeValue(&GsflowSettings::ndist_tsta, 0, 1000)},
         {2, Cell::realValue(&GsflowSettings::solrad_elev, -300.0, 30000.0, 2)}}};
}

// Three arrays and no settings value, so neither empty editors nor cells are needed. tmax_cbh_adj
// and tmin_cbh_adj have data types of their own; editing them leaves the tmax_adj and tmin_adj of
// the other tabs alone, although the limits are the same.
Dialog::Tab climateHruTab()
{
    // Close to adjustmentText(), but it names the months and has the unit built in, so no ending
    // is passed.
    auto adjustment = [](const char* extreme) {
        return QStringLiteral("Monthly (January to December) adjustment to %1 air temperature for each HRU, estimated "
                              "on the basis of slope and aspect. Unit = [temp_units]")
            .arg(QLatin1String(extreme));
    };
    auto adjustmentTip = [](const char* extreme) {
        return QStringLiteral("Monthly (January to December) adjustment to %1 air temperature \nfor each HRU, "
                              "estimated on the basis of slope and aspect.\nUnit = [temp_units]")
            .arg(QLatin1String(extreme));
    };
    // The layout of this table is not kept: no state key.
    return {{QStringLiteral("climate_hru"),
             QString(),
             {Dialog::row(QStringLiteral("hru_tsta"), QStringLiteral("hru_tsta [-]"), XEnum::MDT_GSFLOW_hru_tsta,
                          QStringLiteral("The temperature measurement station associated with each HRU. Unit = [-]")),
              Dialog::row(QStringLiteral("tmax_cbh_adj"), QStringLiteral("tmax_cbh_adj [temp_units] "),
                          XEnum::MDT_GSFLOW_tmax_cbh_adj, adjustment("maximum"), adjustmentTip("maximum")),
              Dialog::row(QStringLiteral("tmin_cbh_adj"), QStringLiteral("tmin_cbh_adj [temp_units]"),
                          XEnum::MDT_GSFLOW_tmin_cbh_adj, adjustment("minimum"), adjustmentTip("minimum"),
                          QStringLiteral("Monthly (January to December) adjustment to minimum air temperature for "
                                         "each HRU, estimated on the basis of slope and aspect . Unit = "
                                         "[temp_units]"))},
             {Editor::station(XEnum::MDT_GSFLOW_hru_tsta, kTmax),
              Editor::monthly(XEnum::MDT_GSFLOW_tmax_cbh_adj, -10.0, 10.0),
              Editor::monthly(XEnum::MDT_GSFLOW_tmin_cbh_adj, -10.0, 10.0)}},
            {}};
}

// One form for all dialogs of this class, built at the first call. It lives until the program
// ends, so the reference given to the base constructor stays valid even if it is kept.
const ClimateDistributionDialog::Form& temperatureForm()
{
    // The lists of modules and tabs depend on their order: the common tab comes first, so module n
    // has its tab at n + 1, and temp_dist2 is module 2 with tab 3. A new module needs its name and
    // its tab at matching places. tr() runs just once, at the first call, so the translated texts
    // keep the language active then.
    static const ClimateDistributionDialog::Form form{
        QStringLiteral("TemperatureDistributionDialog"),
        TemperatureDistributionDialog::tr("Temperature Distribution"),
        QSize(728, 526),
        TemperatureDistributionDialog::tr("Temperature Distribution Module:"),
        {QStringLiteral("temp_1sta"), QStringLiteral("temp_laps"), QStringLiteral("temp_dist2"),
         QStringLiteral("xyz_dist"), QStringLiteral("ide_dist"), QStringLiteral("climate_hru")},
        &GsflowSettings::TempModule,
        {commonTab(), oneStationTab(), lapseTab(), twoStationsTab(), xyzTab(), inverseDistanceTab(),
         climateHruTab()}};
    return form;
}

}  // namespace temperatureTabs
}  // namespace

// The form is complete before the base constructor starts, because temperatureForm() is evaluated
// as one of its arguments.
TemperatureDistributionDialog::TemperatureDistributionDialog(QWidget* parent, ZModflowData* model, QString settingsFile)
    : ClimateDistributionDialog(parent, model, std::move(settingsFile), temperatureTabs::temperatureForm())
{
    // Has to come after the base constructor, which makes the tables from the form. findChildren()
    // searches all levels below the dialog, so it also reaches the tables inside the tab pages; a
    // table added later would not be covered.
    for (QTableWidget* tabTable : findChildren<QTableWidget*>())
        tabTable->setAlternatingRowColors(false);
}
