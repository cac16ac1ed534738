/*
 * Checks the six PRMS module dialogs: which editor each row opens, which tab a module enables, and
 * what reaches the project with OK or Cancel. A table of cases is run through all dialogs by
 * clicking each row's button while a handler copies what the open editor shows. The expected
 * default is not written in that table but taken from GsflowParameterDefaults, so dialogs and
 * defaults cannot drift apart unnoticed. Other tests change the live settings before opening a
 * dialog, or read a second settings object back from storage to prove that a value was written.
 */
#include "core/gsflow/GsflowParameterDefaults.h"
#include "core/gsflow/GsflowSettings.h"
#include "gui/gsflow/HRUDataDialog.h"
#include "gui/gsflow/HRUMonthlyDataDialog.h"
#include "gui/gsflow/PotentialETDialog.h"
#include "gui/gsflow/PrecipitationDistributionDialog.h"
#include "gui/gsflow/MxNDataDialog.h"
#include "gui/gsflow/SnowComputationDialog.h"
#include "gui/gsflow/SoilZoneDialog.h"
#include "gui/gsflow/SolarRadiationDialog.h"
#include "gui/gsflow/TemperatureDistributionDialog.h"
#include "gui/gsflow/GsflowEditorTestModel.h"
#include "gui/widgets/ComboBoxDelegate.h"
#include "gui/widgets/DoubleSpinBoxDelegate.h"
#include "gui/widgets/SpinBoxDelegate.h"
#include "gui/widgets/XTableView.h"
#include "gui/gsflow/HruRowsModel.h"
#include "core/observations/ZObservation.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QDoubleSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

using testsupport::onModal;

class PrmsModuleDialogsTest : public GsflowEditorTestModel
{
protected:
    // Opens the row's editor and returns after it has closed, so the handler that closes it must
    // already be registered. The button has to lie on an enabled tab.
    static void release(QTableWidget* table, int row)
    {
        auto* button = qobject_cast<QPushButton*>(table->cellWidget(row, 1));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The live settings object of the model. Changes made through it are seen by the dialogs
    // without being stored.
    GsflowSettings& settings() { return *model->GetGsflowData()->GetSettings(); }
    // Reads the stored settings into a fresh object, so a module changed only in memory is not
    // mistaken for a saved one.
    int storedPotetModule()
    {
        GsflowSettings stored(model.get(), &model->grid());
        EXPECT_TRUE(stored.readXML(ZObservation::ofModel(model.get())));
        return stored.PotetModule;
    }
};

// What an open editor shows: its label, value column label, range and the default of an HRU
// without a stored value.
struct EditorView
{
    QString label;
    QString columnLabel;
    // Both bounds stay 0 when the column has no real-number delegate. Since every case has a
    // maximum above its minimum, a wrong kind of editor then fails the comparison.
    double minimum = 0;
    double maximum = 0;
    double firstValue = 0;
};

// Copies what is needed while the editor is open, because the dialog no longer exists once the
// click that opened it has returned.
EditorView perHruView(HRUDataDialog& editor)
{
    EditorView view;
    view.label = editor.label->text();
    view.columnLabel = editor.tableModel()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString();
    if (auto* spin = qobject_cast<DoubleSpinBoxDelegate*>(editor.table->itemDelegateForColumn(1))) {
        view.minimum = spin->m_Minimum;
        view.maximum = spin->m_Maximum;
    }
    // The editor has not been accepted at this point, so this is the value it was opened with for
    // the first HRU.
    view.firstValue = editor.values().value(0).second.toDouble();
    return view;
}

// Looks at the last month, so a range or default set for the first month alone would be noticed.
// The column label stays empty, as the columns stand for months.
EditorView monthlyView(HRUMonthlyDataDialog& editor)
{
    EditorView view;
    view.label = editor.label->text();
    if (auto* spin = qobject_cast<DoubleSpinBoxDelegate*>(editor.table->itemDelegateForColumn(12))) {
        view.minimum = spin->m_Minimum;
        view.maximum = spin->m_Maximum;
    }
    // The table has the key in column 0, so December is column 12, but the row's list of values
    // starts at 0 and has it at index 11.
    view.firstValue = editor.rows().value(0).second.value(11).toDouble();
    return view;
}

// One row of one dialog together with what its editor must show. The expected default is left out,
// because it is looked up by the data type.
struct EditorCase
{
    // Key into the map of open dialogs that the test builds, so it must be one of the six names
    // there.
    const char* dialog;
    // 0 is the common tab. Any higher number n belongs to the module at index n - 1 of the combo
    // box.
    int tab;
    int row;
    int dataType;
    // Chooses the kind of editor that is expected to open, and with it how the editor is read.
    bool monthly;
    // Only the start of the label is compared: name, unit and the first words of the description.
    const char* labelStart;
    const char* columnLabel;  // per-HRU editors only
    double minimum;
    double maximum;
};

// Each entry leads to one click. {"potet", 3, 1, ...} chooses module 2, presses the button in row
// 1 of tab 3 and expects a per-HRU editor for jh_coef_hru from -99 to 150. A row moved within a
// dialog needs its number changed here too.
const EditorCase kEditorCases[] = {
    {"potet", 0, 0, XEnum::MDT_GSFLOW_lake_evap_adj, false, "lake_evap_adj [decimal fraction]: Monthly",
     "lake_evap_adj", 0.5, 1.0},
    {"potet", 1, 0, XEnum::MDT_GSFLOW_hamon_coef, true, "hamon_coef [-]: Monthly", "", 0.004, 0.008},
    {"potet", 2, 0, XEnum::MDT_GSFLOW_hs_krs, true, "hs_krs [decimal fraction]: Monthly", "", 0.01, 0.24},
    {"potet", 3, 0, XEnum::MDT_GSFLOW_jh_coef, true, "jh_coef [per degrees Fahrenheit]: Monthly", "", 0.0, 0.1},
    {"potet", 3, 1, XEnum::MDT_GSFLOW_jh_coef_hru, false, "jh_coef_hru [per degrees Fahrenheit]: Air", "jh_coef_hru",
     -99, 150},
    {"potet", 4, 0, XEnum::MDT_GSFLOW_epan_coef, true, "epan_coef [decimal fraction]: Monthly", "", 0.01, 3},
    {"potet", 5, 0, XEnum::MDT_GSFLOW_crop_coef, true, "crop_coef [decimal fraction]: Monthly", "", 0.0, 2},
    {"potet", 5, 3, XEnum::MDT_GSFLOW_pm_d_coef, true, "pm_d_coef [seconds/meter]: Monthly", "", 0.25, 0.45},
    {"potet", 5, 4, XEnum::MDT_GSFLOW_pm_n_coef, true, "pm_n_coef [degrees Celsius per day]: Monthly", "", 850, 900},
    {"potet", 6, 0, XEnum::MDT_GSFLOW_pt_alpha, true, "pt_alpha [decimal fraction]: Monthly", "", 1.0, 2.0},
    {"potet", 6, 1, XEnum::MDT_GSFLOW_humidity_percent, true, "humidity_percent [percent]: Monthy", "", 0, 100},
    {"potet", 7, 1, XEnum::MDT_GSFLOW_potet_cbh_adj, true, "potet_cbh_adj [-]: Monthly", "", 0.5, 1.5},
    {"soil", 0, 0, XEnum::MDT_GSFLOW_fastcoef_lin, false, "fastcoef_lin [fraction/day]: Linear", "fastcoef_lin", 0, 1},
    {"soil", 0, 1, XEnum::MDT_GSFLOW_fastcoef_sq, false, "fastcoef_sq [-]: Non-linear", "fastcoef_sq", 0, 1},
    {"soil", 0, 2, XEnum::MDT_GSFLOW_pref_flow_den, false, "pref_flow_den [decimal fraction]: Fraction",
     "pref_flow_den", 0, 0.5},
    {"soil", 0, 3, XEnum::MDT_GSFLOW_sat_threshold, false, "sat_threshold [inches]: Water", "sat_threshold", 0.00001,
     999.0},
    {"soil", 0, 4, XEnum::MDT_GSFLOW_slowcoef_lin, false, "slowcoef_lin [fraction/day]: Linear", "slowcoef_lin", 0, 1},
    {"soil", 0, 5, XEnum::MDT_GSFLOW_slowcoef_sq, false, "slowcoef_sq [1/inches/day]: Non-linear", "slowcoef_sq", 0, 1},
    {"soil", 0, 6, XEnum::MDT_GSFLOW_soil_moist_init, false, "soil_moist_init [inches]: Initial", "soil_moist_init", 0,
     10},
    {"soil", 0, 7, XEnum::MDT_GSFLOW_soil_moist_max, false, "soil_moist_max [inches]: Maximum", "soil_moist_max",
     0.00001, 20},
    {"soil", 0, 8, XEnum::MDT_GSFLOW_soil_rechr_init, false, "soil_rechr_init [inches]: Initial", "soil_rechr_init", 0,
     10},
    {"soil", 0, 9, XEnum::MDT_GSFLOW_soil_rechr_max, false, "soil_rechr_max [inches]: Maximum", "soil_rechr_max",
     0.00001, 20},
    {"soil", 0, 10, XEnum::MDT_GSFLOW_soil2gw_max, false, "soil2gw_max [inches]: Maximum", "soil2gw_max", 0, 5},
    {"soil", 0, 11, XEnum::MDT_GSFLOW_ssr2gw_exp, false, "ssr2gw_exp [-]: Non-linear", "ssr2gw_exp", 0, 3},
    {"soil", 0, 12, XEnum::MDT_GSFLOW_ssr2gw_rate, false, "ssr2gw_rate [fraction/day]: Linear", "ssr2gw_rate", 0.0001,
     1},
    {"soil", 0, 13, XEnum::MDT_GSFLOW_ssstor_init, false, "ssstor_init [inches]: Initial", "ssstor_init", 0, 5},
    {"solar", 0, 2, XEnum::MDT_GSFLOW_ppt_rad_adj, true, "ppt_rad_adj [inches]: Monthly minimum", "", 0, 0.5},
    {"solar", 0, 3, XEnum::MDT_GSFLOW_radj_sppt, false, "radj_sppt [decimal fraction]: Adjustment", "radj_sppt", 0, 1},
    {"solar", 0, 4, XEnum::MDT_GSFLOW_radj_wppt, false, "radj_wppt [decimal fraction]: Adjustment", "radj_wppt", 0, 1},
    {"solar", 0, 5, XEnum::MDT_GSFLOW_radmax, true, "radmax [decimal fraction]: Monthly maximum", "", 0.1, 1.0},
    {"solar", 1, 0, XEnum::MDT_GSFLOW_dday_intcp, true, "dday_intcp [dday]: Monthly", "", -60, 10},
    {"solar", 1, 1, XEnum::MDT_GSFLOW_dday_slope, true, "dday_slope [dday/temp_units]: Monthly", "", 0.2, 0.9},
    {"solar", 1, 2, XEnum::MDT_GSFLOW_radadj_intcp, true, "radadj_intcp [dday]: Monthly", "", 0.0, 1.0},
    {"solar", 1, 3, XEnum::MDT_GSFLOW_radadj_slope, true, "radadj_slope [dday/temp_units]: Monthly", "", 0.0, 1.0},
    {"solar", 1, 4, XEnum::MDT_GSFLOW_tmax_index, true, "tmax_index [temp_units]: Monthly", "", -10, 110},
    {"solar", 2, 0, XEnum::MDT_GSFLOW_ccov_intcp, true, "ccov_intcp [-]: Monthly", "", 0.0, 5},
    {"solar", 2, 1, XEnum::MDT_GSFLOW_ccov_slope, true, "ccov_slope [-]: Monthly", "", -0.5, -0.01},
    {"solar", 2, 2, XEnum::MDT_GSFLOW_crad_coef, true, "crad_coef [-]: Coefficient(B)", "", 0.1, 0.7},
    {"solar", 2, 3, XEnum::MDT_GSFLOW_crad_exp, true, "crad_exp [-]: Exponent(P)", "", 0.2, 0.8},
    {"snow", 0, 10, XEnum::MDT_GSFLOW_cecn_coef, true, "cecn_coef [calories per degree Celsius]: Monthly", "", 0.02,
     20},
    {"snow", 0, 11, XEnum::MDT_GSFLOW_emis_noppt, false, "emis_noppt [decimal fraction]: Average", "emis_noppt", 0.757,
     1},
    {"snow", 0, 12, XEnum::MDT_GSFLOW_freeh2o_cap, false, "freeh2o_cap [decimal fraction]: Free-water", "freeh2o_cap",
     0.01, 0.2},
    {"snow", 0, 13, XEnum::MDT_GSFLOW_melt_force, false, "melt_force [day of year]: This", "melt_force", 1, 366},
    {"snow", 0, 14, XEnum::MDT_GSFLOW_melt_look, false, "melt_look [day of year]: This", "melt_look", 1, 366},
    {"snow", 0, 15, XEnum::MDT_GSFLOW_snarea_thresh, false, "snarea_thresh [inches]: Maximum", "snarea_thresh", 0, 200},
    {"snow", 0, 16, XEnum::MDT_GSFLOW_snowpack_init, false, "snowpack_init [inches]: Storage", "snowpack_init", 0,
     5000},
    {"precip", 0, 0, XEnum::MDT_GSFLOW_adjmix_rain, true, "adjmix_rain [-]: Monthly", "", 0, 3},
    {"precip", 0, 1, XEnum::MDT_GSFLOW_tmax_allrain, true, "tmax_allrain [temp_units]: Monthly", "", -8, 75},
    {"precip", 0, 2, XEnum::MDT_GSFLOW_tmax_allsnow, true, "tmax_allsnow [temp_units]: Monthly", "", -10, 40},
    {"precip", 1, 1, XEnum::MDT_GSFLOW_rain_adj, true, "rain_adj [-]: Monthly", "", 0.5, 2.5},
    {"precip", 1, 2, XEnum::MDT_GSFLOW_snow_adj, true, "snow_adj [-]: Monthly", "", 0.5, 2.5},
    {"precip", 3, 4, XEnum::MDT_GSFLOW_rain_mon, true, "rain_mon [precip_units]: Monthly", "", 0, 50},
    {"precip", 3, 5, XEnum::MDT_GSFLOW_snow_mon, true, "snow_mon [precip_units]: Monthly", "", 0, 50},
    {"precip", 6, 1, XEnum::MDT_GSFLOW_rain_cbh_adj, true, "rain_cbh_adj [-]: Monthly", "", 0.5, 2},
    {"precip", 6, 2, XEnum::MDT_GSFLOW_snow_cbh_adj, true, "snow_cbh_adj [-]: Monthly", "", 0.5, 2},
    {"temp", 0, 0, XEnum::MDT_GSFLOW_adjmix_rain, true, "adjmix_rain [decimal fraction]: Monthly", "", 0, 3},
    {"temp", 1, 3, XEnum::MDT_GSFLOW_tmax_adj, true, "tmax_adj [temp_units]: Adjustment", "", -10, 10},
    {"temp", 1, 4, XEnum::MDT_GSFLOW_tmax_lapse, true, "tmax_lapse [temp_units/elev_units]: Monthly", "", -20, 20},
    {"temp", 2, 5, XEnum::MDT_GSFLOW_tmin_adj, true, "tmin_adj [temp_units]: Adjustment", "", -10, 10},
    {"temp", 1, 6, XEnum::MDT_GSFLOW_tmin_lapse, true, "tmin_lapse [temp_units/elev_units]: Monthly", "", -20, 20},
    {"temp", 6, 1, XEnum::MDT_GSFLOW_tmax_cbh_adj, true, "tmax_cbh_adj [temp_units] : Monthly", "", -10, 10},
    {"temp", 6, 2, XEnum::MDT_GSFLOW_tmin_cbh_adj, true, "tmin_cbh_adj [temp_units]: Monthly", "", -10, 10},
};

// Finds the tabs by object name, so the dialog must have a child called tabWidget. It returns the
// first table on the page.
QTableWidget* tableOf(QDialog& dialog, int tab)
{
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    return tabs->widget(tab)->findChild<QTableWidget*>();
}

TEST_F(PrmsModuleDialogsTest, EveryEditorRowShowsItsLabelRangeAndTheWritersDefault)
{
    // The six dialogs stay open for all cases. That works because each editor is cancelled:
    // nothing is stored, so the defaults remain visible for the cases that follow.
    PotentialETDialog potet(nullptr, model.get(), settingsPath());
    SoilZoneDialog soil(nullptr, model.get(), settingsPath());
    SolarRadiationDialog solar(nullptr, model.get(), settingsPath());
    SnowComputationDialog snow(nullptr, model.get(), settingsPath());
    PrecipitationDistributionDialog precip(nullptr, model.get(), settingsPath());
    TemperatureDistributionDialog temp(nullptr, model.get(), settingsPath());
    for (const EditorCase& c : kEditorCases) {
        const QMap<QString, QDialog*> dialogs{{"potet", &potet}, {"solar", &solar}, {"soil", &soil},
                                              {"snow", &snow},   {"precip", &precip}, {"temp", &temp}};
        QDialog& dialog = *dialogs.value(c.dialog);
        if (c.tab > 0)  // only the chosen module's tab takes clicks
            dialog.findChild<QComboBox*>(QStringLiteral("cbModule"))->setCurrentIndex(c.tab - 1);
        // Fresh for each case. If the expected kind of editor does not open, the label stays empty
        // and the first check below fails.
        EditorView view;
        if (c.monthly)
            onModal<HRUMonthlyDataDialog>([&view](HRUMonthlyDataDialog& editor) {
                view = monthlyView(editor);
                editor.reject();
            });
        else
            onModal<HRUDataDialog>([&view](HRUDataDialog& editor) {
                view = perHruView(editor);
                editor.reject();
            });
        // The handler runs inside this call, so the view is filled when it returns.
        release(tableOf(dialog, c.tab), c.row);
        const QString name = modelDataTypeName(c.dataType);
        EXPECT_TRUE(view.label.startsWith(c.labelStart)) << qPrintable(name) << ": " << qPrintable(view.label);
        // The empty column label in the monthly cases is only a filler and is not compared.
        if (!c.monthly) {
            EXPECT_EQ(view.columnLabel, c.columnLabel) << qPrintable(name);
        }
        EXPECT_DOUBLE_EQ(view.minimum, c.minimum) << qPrintable(name);
        EXPECT_DOUBLE_EQ(view.maximum, c.maximum) << qPrintable(name);
        // The settings are passed along because a default can depend on them: the one of
        // tmax_index follows the temperature unit.
        EXPECT_DOUBLE_EQ(view.firstValue, GsflowParameterDefaults::of(c.dataType, &settings())) << qPrintable(name);
        // Asked in addition to the value, since an equal number alone would not show that the
        // parameter has a default of its own.
        EXPECT_TRUE(GsflowParameterDefaults::holds(c.dataType)) << qPrintable(name);
    }
}

TEST_F(PrmsModuleDialogsTest, StationRowsWithoutObservationPointsOfferOnlyNone)
{
    PotentialETDialog dialog(nullptr, model.get(), settingsPath());
    struct StationRow
    {
        int module;
        QTableWidget* table;
        int row;
    };
    // The first number is the index in the combo box, which is one less than the tab: module 3
    // opens tab 4 with the pan table.
    const StationRow stationRows[] = {{3, dialog.table_pan, 1},
                                      {4, dialog.table_pm_sta, 1},
                                      {4, dialog.table_pm_sta, 2},
                                      {6, dialog.table_climate_hru, 0}};
    QStringList columnLabels;
    for (const StationRow& stationRow : stationRows) {
        // Needed before the click, because the tables of modules that are not chosen are disabled.
        dialog.cbModule->setCurrentIndex(stationRow.module);
        onModal<HRUDataDialog>([&columnLabels](HRUDataDialog& editor) {
            auto* choices = qobject_cast<ComboBoxDelegate*>(editor.table->itemDelegateForColumn(1));
            ASSERT_NE(choices, nullptr);
            // The model has no observation points, so the list consists of the entry "None" alone,
            // and its value is -999999999.
            ASSERT_EQ(choices->m_Items.size(), 1);
            EXPECT_EQ(choices->m_Items.first().first.toString(), "None");
            EXPECT_EQ(editor.values().value(0).second.toString(), "-999999999");
            columnLabels << editor.tableModel()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString();
            editor.reject();
        });
        release(stationRow.table, stationRow.row);
    }
    // The labels are collected over all four rows and compared at the end, so the list also fails
    // if one of the editors did not open.
    EXPECT_EQ(columnLabels, (QStringList{"hru_pansta", "hru_humidity_sta", "hru_windspeed_sta", "hru_potetsta"}));
    // This row is called hru_petsta in its table, while its editor's column is headed
    // hru_potetsta. Both names are expected.
    EXPECT_EQ(dialog.table_climate_hru->verticalHeaderItem(0)->text(), "hru_petsta");
}

TEST_F(PrmsModuleDialogsTest, TheModuleChoiceOpensOneTabAndReachesTheSettingsOnlyWithOK)
{
    // The checks below rest on this starting value: module 3 is the pan module, so tab 4 is the
    // enabled one.
    ASSERT_EQ(settings().PotetModule, 3);
    {
        PotentialETDialog dialog(nullptr, model.get(), settingsPath());
        // Opening shows the common tab even though a module is already chosen; only a new choice
        // moves to another tab.
        EXPECT_EQ(dialog.tabWidget->currentIndex(), 0);
        EXPECT_EQ(dialog.cbModule->currentText(), "potet_pan (Evaporation Pan)");
        for (int tab = 0; tab < dialog.tabWidget->count(); ++tab)
            EXPECT_EQ(dialog.tabWidget->isTabEnabled(tab), tab == 0 || tab == 4) << tab;
        // Chosen but then cancelled, so the settings must still say 3 after the block.
        dialog.cbModule->setCurrentIndex(1);
        dialog.pbCancel->click();
    }
    EXPECT_EQ(settings().PotetModule, 3);
    PotentialETDialog dialog(nullptr, model.get(), settingsPath());
    dialog.cbModule->setCurrentText("climate_hru");
    // climate_hru is entry 6 of the list, so its tab is 7 and the stored number checked below is
    // 6.
    EXPECT_EQ(dialog.tabWidget->currentIndex(), 7);
    for (int tab = 1; tab < dialog.tabWidget->count(); ++tab)
        EXPECT_EQ(dialog.tabWidget->isTabEnabled(tab), tab == 7) << tab;
    // Cleared directly before OK, so the changed mark seen at the end comes from the confirmation
    // and not from the choice.
    appData.session().setChanged(false);
    dialog.pbOK->click();
    EXPECT_EQ(storedPotetModule(), 6);
    EXPECT_TRUE(appData.session().isChanged());
}

TEST_F(PrmsModuleDialogsTest, OnlyARowsOwnStoredDataMarksIt)
{
    // One HRU is enough to mark a row. jh_coef is the beginning of jh_coef_hru, so a search by the
    // start of the name would wrongly mark row 0 as well.
    ASSERT_TRUE(
        GsflowData::saveHRUValuesToDB(hruOf(*model), {{"1", 5.0}}, modelDataTypeName(XEnum::MDT_GSFLOW_jh_coef_hru)));
    PotentialETDialog potet(nullptr, model.get(), settingsPath());
    EXPECT_FALSE(potet.table_jh->item(0, 0)->font().bold());
    EXPECT_TRUE(potet.table_jh->item(1, 0)->font().bold());

    SoilZoneDialog soil(nullptr, model.get(), settingsPath());
    EXPECT_FALSE(soil.table->item(7, 0)->font().bold());
    // OK without any edit stores the defaults shown, which is enough to mark the row without
    // reopening the dialog.
    onModal<HRUDataDialog>([](HRUDataDialog& editor) { editor.accept(); });
    release(soil.table, 7);
    EXPECT_TRUE(soil.table->item(7, 0)->font().bold());
    // The neighbouring row has a similar name, soil_moist_init, and must stay unmarked when
    // soil_moist_max is stored.
    EXPECT_FALSE(soil.table->item(6, 0)->font().bold());
}

TEST_F(PrmsModuleDialogsTest, TheClimateHruTableLayoutIsNotKept)
{
    {
        // Opened and closed in its own block, so that the layouts are in the file before it is
        // read. Cancel keeps them too.
        PotentialETDialog dialog(nullptr, model.get(), settingsPath());
        dialog.reject();
    }
    QSettings stored(settingsPath(), QSettings::IniFormat);
    stored.beginGroup(QStringLiteral("Dialogs/PotentialETDialog"));
    // One key for each table, made of the prefix and the table's short name.
    for (const char* key : {"common", "hamon", "hs", "jh", "pan", "pm_sta", "pt"})
        EXPECT_TRUE(stored.contains(QStringLiteral("TableState_") + key)) << key;
    EXPECT_FALSE(stored.contains(QStringLiteral("TableState_climate_hru")));
    // The key without a suffix must be missing as well, since this dialog's common table is kept
    // under TableState_common.
    EXPECT_FALSE(stored.contains(QStringLiteral("TableState")));
}

// ---- Snow ----

TEST_F(PrmsModuleDialogsTest, TheShownCurveCountSizesTheDepletionEditorsAtOnce)
{
    // The number of curves is held as a real number in the settings but shown in an integer spin
    // box.
    settings().ndepl = 3.0;
    SnowComputationDialog dialog(nullptr, model.get(), settingsPath());
    // These rows are bold from the start, although no values have been stored for them by an
    // editor.
    for (int row = 0; row <= 7; ++row)
        EXPECT_TRUE(dialog.table->item(row, 0)->font().bold()) << row;
    auto* count = qobject_cast<QSpinBox*>(dialog.table->cellWidget(7, 1));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->singleStep(), 100);
    QStringList keys;
    QStringList labels;
    onModal<MxNDataDialog>([&](MxNDataDialog& editor) {
        // Copied out while the editor is open; the comparisons follow after the click has
        // returned.
        for (const auto& curve : editor.rows())
            keys << curve.first;
        for (int column = 0; column < editor.tableModel()->columnCount(); ++column)
            labels << editor.tableModel()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        editor.reject();
    });
    release(dialog.table, 9);
    // Three curves give three rows, numbered from 1. Each has the key, the curve column and eleven
    // values, thirteen columns in all.
    EXPECT_EQ(keys, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(labels, (QStringList{"key", "Curve #", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));

    // 3 equals the stored count and would pass even if the settings were read. 2 exists only in
    // the spin box and shows that the editor takes its limit from there, before any OK.
    for (int shown : {3, 2}) {
        count->setValue(shown);
        int maximum = 0;
        onModal<HRUDataDialog>([&maximum](HRUDataDialog& editor) {
            auto* spin = qobject_cast<SpinBoxDelegate*>(editor.table->itemDelegateForColumn(1));
            // -1 stands for a delegate of another kind, which then fails the comparison with the
            // shown count.
            maximum = spin ? spin->m_Maximum : -1;
            EXPECT_EQ(editor.values().value(0).second.toInt(), 1);
            editor.reject();
        });
        release(dialog.table, 8);
        EXPECT_EQ(maximum, shown);
    }
}

TEST_F(PrmsModuleDialogsTest, StormTypesAreOfferedByName)
{
    SnowComputationDialog dialog(nullptr, model.get(), settingsPath());
    QStringList texts;
    onModal<HRUMonthlyDataDialog>([&texts](HRUMonthlyDataDialog& editor) {
        // With any other delegate the list stays empty, and the comparison after the click fails.
        if (auto* choices = qobject_cast<ComboBoxDelegate*>(editor.table->itemDelegateForColumn(1)))
            for (const auto& item : choices->m_Items)
                texts << item.first.toString();
        editor.reject();
    });
    // Row 17 opens a monthly editor whose cells offer names in place of numbers.
    release(dialog.table, 17);
    EXPECT_EQ(texts, (QStringList{"frontal storms", "convective storms"}));
}

TEST_F(PrmsModuleDialogsTest, BasinSnowValuesReachTheSettingsOnlyWithOK)
{
    // Cancel comes first, so that the original 0.8 and 1.0 can still be checked before OK replaces
    // them.
    for (bool accepted : {false, true}) {
        SnowComputationDialog dialog(nullptr, model.get(), settingsPath());
        // Row 0 holds the value for albset_rna and row 7 the number of curves. Both are edited in
        // the table itself, without an editor dialog.
        qobject_cast<QDoubleSpinBox*>(dialog.table->cellWidget(0, 1))->setValue(0.9);
        qobject_cast<QSpinBox*>(dialog.table->cellWidget(7, 1))->setValue(4);
        accepted ? dialog.pbOK->click() : dialog.pbCancel->click();
        EXPECT_DOUBLE_EQ(settings().albset_rna, accepted ? 0.9 : 0.8) << accepted;
        EXPECT_DOUBLE_EQ(settings().ndepl, accepted ? 4.0 : 1.0) << accepted;
    }
    // A fresh object read from storage shows that OK saved the value and did not just set it in
    // memory.
    GsflowSettings stored(model.get(), &model->grid());
    ASSERT_TRUE(stored.readXML(ZObservation::ofModel(model.get())));
    EXPECT_DOUBLE_EQ(stored.albset_rna, 0.9);
}

// ---- Solar radiation ----

TEST_F(PrmsModuleDialogsTest, TheTmaxIndexDefaultFollowsTheTemperatureUnitAtTheClick)
{
    SolarRadiationDialog dialog(nullptr, model.get(), settingsPath());
    dialog.cbModule->setCurrentIndex(0);
    // 10 and 50 are the same temperature in Celsius and Fahrenheit: 10 x 1.8 + 32 = 50.
    for (const auto& unitAndDefault : {qMakePair(1, 10.0), qMakePair(0, 50.0)}) {
        // The unit changes while the dialog is open. A default worked out when the dialog was
        // built would be the same in both passes, and one of them would fail.
        settings().temp_units = unitAndDefault.first;
        double first = 0;
        onModal<HRUMonthlyDataDialog>([&first](HRUMonthlyDataDialog& editor) {
            first = editor.rows().value(0).second.value(0).toDouble();
            editor.reject();
        });
        release(dialog.table_ddsolrad, 4);
        EXPECT_DOUBLE_EQ(first, unitAndDefault.second) << unitAndDefault.first;
    }
}

TEST_F(PrmsModuleDialogsTest, SolarModuleTabsFollowTheChoiceAndAnUnknownModuleShowsTheDefault)
{
    // No module has this number. The dialog falls back to ccsolrad, which is entry 1 and not the
    // first of the list.
    settings().SolradModule = 7;
    SolarRadiationDialog dialog(nullptr, model.get(), settingsPath());
    EXPECT_EQ(dialog.cbModule->currentText(), "ccsolrad");
    EXPECT_EQ(dialog.tabWidget->currentIndex(), 0);
    // climate_hru has no tab of its own, so both module tabs are disabled and the common tab is
    // the one shown.
    dialog.cbModule->setCurrentText("climate_hru");
    EXPECT_FALSE(dialog.tabWidget->isTabEnabled(1));
    EXPECT_FALSE(dialog.tabWidget->isTabEnabled(2));
    EXPECT_EQ(dialog.tabWidget->currentIndex(), 0);
    dialog.cbModule->setCurrentText("ccsolrad");
    EXPECT_FALSE(dialog.tabWidget->isTabEnabled(1));
    EXPECT_TRUE(dialog.tabWidget->isTabEnabled(2));
    EXPECT_EQ(dialog.tabWidget->currentIndex(), 2);
    dialog.pbOK->click();
    GsflowSettings stored(model.get(), &model->grid());
    ASSERT_TRUE(stored.readXML(ZObservation::ofModel(model.get())));
    // OK replaces the unknown 7 with the index of the module shown, 1.
    EXPECT_EQ(stored.SolradModule, 1);
}

TEST_F(PrmsModuleDialogsTest, TheBasinStationReachesTheSettingsOnlyWithOK)
{
    // Names a station that does not exist in the model, which has no observation points yet.
    settings().basin_solsta = QStringLiteral("gone");
    {
        SolarRadiationDialog dialog(nullptr, model.get(), settingsPath());
        auto* stations = qobject_cast<QComboBox*>(dialog.table->cellWidget(0, 1));
        ASSERT_NE(stations, nullptr);
        ASSERT_EQ(stations->count(), 1);
        EXPECT_EQ(stations->currentText(), "None");
        // The row is marked although the combo box shows "None", because a station name is stored.
        EXPECT_TRUE(dialog.table->item(0, 0)->font().bold());
        // The shown first item is not a choice: the stored station stays until another is chosen.
        dialog.pbOK->click();
    }
    EXPECT_EQ(settings().basin_solsta, "gone");

    // Created with new and given to the model, so it must not be deleted here or live on the
    // stack.
    ZObservation* points = new ZObservation(model.get());
    model->setObservationSet(points);  // the model deletes it
    ObservationPoint point;
    // The same text serves as id and name, so the text chosen below and the setting compared at
    // the end are both "s1".
    point.id = point.name = QStringLiteral("s1");
    TimeValue observed;
    observed.observedValue = 250.0;
    point.solradObserved = {observed};
    points->points.insert(point.id, point);
    // The cancelled pass must find "gone" unchanged, so it runs before the pass that stores "s1".
    for (bool accepted : {false, true}) {
        SolarRadiationDialog dialog(nullptr, model.get(), settingsPath());
        auto* stations = qobject_cast<QComboBox*>(dialog.table->cellWidget(0, 1));
        stations->setCurrentText("s1");
        accepted ? dialog.pbOK->click() : dialog.pbCancel->click();
        EXPECT_EQ(settings().basin_solsta, accepted ? "s1" : "gone") << accepted;
    }
}

}  // namespace
