// The precipitation and temperature distribution dialogs: module tabs, the basin-wide values
// edited on a copy, and the table editors their rows open.
#include "gui/gsflow/GsflowEditorTestModel.h"

#include "gui/widgets/DoubleSpinBoxDelegate.h"
#include "gui/widgets/SpinBoxDelegate.h"
#include "gui/widgets/XTableView.h"
#include "core/gsflow/GsflowParameterDefaults.h"
#include "core/gsflow/GsflowSettings.h"
#include "gui/gsflow/HRUMonthlyDataDialog.h"
#include "gui/gsflow/HruRowsModel.h"
#include "gui/gsflow/MxNDataDialog.h"
#include "gui/gsflow/PrecipitationDistributionDialog.h"
#include "gui/gsflow/TemperatureDistributionDialog.h"
#include "core/observations/ZObservation.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testsupport::onModal;

// Serves both as column headings, where months run across, and as row labels, where they run down.
const QStringList kMonths{"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

class ClimateDistributionDialogsTest : public GsflowEditorTestModel
{
protected:
    GsflowSettings& settings() { return *model->GetGsflowData()->GetSettings(); }
    // Reads the settings back into a fresh object, whereas settings() gives the one in memory;
    // only this shows that OK really stored them. The check inside is an EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    GsflowSettings stored()
    {
        GsflowSettings read(model.get(), &model->grid());
        EXPECT_TRUE(read.readXML(ZObservation::ofModel(model.get())));
        return read;
    }
    // Stations named apart from their ids' order: by name Alpha (p2) comes before Zeta (p1).
    void addStations()
    {
        auto* points = new ZObservation(model.get());
        model->setObservationSet(points);  // the model deletes it
        // One observed value is enough. Which list of the point receives it decides whether it is
        // expected among the precipitation or the temperature stations.
        TimeValue observed;
        observed.observedValue = 1.0;
        const struct
        {
            const char* id;
            const char* name;
            bool precipitation;
        } stations[] = {{"p1", "Zeta", true}, {"p2", "Alpha", true}, {"t1", "Tango", false}, {"t2", "Bravo", false}};
        for (const auto& station : stations) {
            ObservationPoint point;
            point.id = QLatin1String(station.id);
            point.name = QLatin1String(station.name);
            (station.precipitation ? point.precipObserved : point.tmaxObserved) = {observed};
            points->points.insert(point.id, point);
        }
    }
    // Clicks the button in the second column of a row. The editor it opens is modal, so the click
    // returns only after that editor has closed, and an onModal() handler has to be in place
    // beforehand.
    static void release(QTableWidget* table, int row)
    {
        auto* button = qobject_cast<QPushButton*>(table->cellWidget(row, 1));
        ASSERT_NE(button, nullptr) << row;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Lists the tabs that can be opened. Tab 0 is expected with every module, and a module's own
    // tab follows at its index in the list plus one.
    static QList<int> enabledTabs(const ClimateDistributionDialog& dialog)
    {
        QList<int> tabs;
        for (int tab = 0; tab < dialog.tabWidget->count(); ++tab)
            if (dialog.tabWidget->isTabEnabled(tab))
                tabs << tab;
        return tabs;
    }
    template <typename Spin>
    static Spin* spin(QTableWidget* table, int row)
    {
        // Gives null when the cell holds another kind of widget, so a wrong spin box type shows up
        // as a null pointer.
        return qobject_cast<Spin*>(table->cellWidget(row, 1));
    }
};

TEST_F(ClimateDistributionDialogsTest, OnlyTheChosenModulesTabOpensAndOKStoresTheModuleWithBothFlags)
{
    appData.session().setChanged(false);
    {
        PrecipitationDistributionDialog dialog(nullptr, model.get(), settingsPath());
        EXPECT_EQ(dialog.windowTitle(), "Precipitation Distribution");
        // The dialog opens on the first tab although the tab of module 0 is enabled too; only
        // choosing a module moves to its tab.
        EXPECT_EQ(dialog.tabWidget->currentIndex(), 0);
        EXPECT_EQ(enabledTabs(dialog), (QList<int>{0, 1}));
        dialog.cbModule->setCurrentText("ide_dist");
        // ide_dist has index 4 in the list, hence tab 5.
        EXPECT_EQ(enabledTabs(dialog), (QList<int>{0, 5}));
        EXPECT_EQ(dialog.tabWidget->currentIndex(), 5);
        dialog.cbModule->setCurrentText("precip_1sta");
        EXPECT_EQ(enabledTabs(dialog), (QList<int>{0, 1}));
        EXPECT_EQ(dialog.tabWidget->currentIndex(), 1);
        // Leaves a changed module behind for Cancel to discard; the setting must still be 0
        // afterwards.
        dialog.cbModule->setCurrentText("xyz_dist");
        dialog.pbCancel->click();
    }
    EXPECT_EQ(settings().PrecipModule, 0);
    EXPECT_FALSE(appData.session().isChanged()) << "Cancel marks nothing";

    // Nothing edited: OK still stores the settings and marks the project.
    appData.session().setChanged(false);
    // This dialog lives only for the one statement, so whatever OK does must be complete when
    // click() returns.
    PrecipitationDistributionDialog(nullptr, model.get(), settingsPath()).pbOK->click();
    EXPECT_EQ(stored().PrecipModule, 0);
    EXPECT_TRUE(appData.session().isChanged());

    // A stored module the list does not hold shows, and keeps, the default module.
    settings().TempModule = 9;
    TemperatureDistributionDialog temperature(nullptr, model.get(), settingsPath());
    EXPECT_EQ(temperature.windowTitle(), "Temperature Distribution");
    EXPECT_EQ(temperature.cbModule->currentText(), "temp_1sta");
    temperature.cbModule->setCurrentText("climate_hru");
    EXPECT_EQ(enabledTabs(temperature), (QList<int>{0, 6}));
    // Back to the default after trying another module, so OK writes index 0 over the stored 9.
    temperature.cbModule->setCurrentText("temp_1sta");
    temperature.pbOK->click();
    EXPECT_EQ(stored().TempModule, 0);
}

TEST_F(ClimateDistributionDialogsTest, BasinValuesReachTheSettingsOnlyWithOK)
{
    // Lies above the spin box's limit of 1.0e9, to show that clipping the display does not change
    // the stored value.
    settings().dist_max = 5.0e9;
    {
        PrecipitationDistributionDialog dialog(nullptr, model.get(), settingsPath());
        dialog.cbModule->setCurrentText("xyz_dist");
        spin<QDoubleSpinBox>(dialog.table_xyz_dist, 2)->setValue(2.5);  // ppt_add
        dialog.pbCancel->click();
    }
    EXPECT_EQ(settings().ppt_add, 0.0);

    PrecipitationDistributionDialog dialog(nullptr, model.get(), settingsPath());
    auto* distMax = spin<QDoubleSpinBox>(dialog.table_dist2, 0);
    auto* maxStations = spin<QSpinBox>(dialog.table_dist2, 1);
    auto* xAdd = spin<QDoubleSpinBox>(dialog.table_xyz_dist, 9);
    // Checks all three casts before any of them is used; a null among them ends the test.
    ASSERT_TRUE(distMax && maxStations && xAdd);
    EXPECT_EQ(distMax->value(), 1.0e9);  // shown clipped
    EXPECT_EQ(distMax->singleStep(), 1.0e8);
    EXPECT_EQ(maxStations->singleStep(), 100);
    EXPECT_EQ(xAdd->singleStep(), 1.0e6);
    dialog.cbModule->setCurrentText("xyz_dist");
    // A new dialog starts from the settings again, so the cancelled 2.5 has left no trace.
    EXPECT_EQ(spin<QDoubleSpinBox>(dialog.table_xyz_dist, 2)->value(), 0.0);
    spin<QDoubleSpinBox>(dialog.table_xyz_dist, 2)->setValue(2.5);
    xAdd->setValue(-5.0e6);  // an easting west of the origin
    EXPECT_EQ(xAdd->value(), -5.0e6);
    // Rows that hold a settings value have their name in bold, edited or not: dist_max is expected
    // in bold further down without an edit.
    EXPECT_TRUE(dialog.table_xyz_dist->item(9, 0)->font().bold());
    dialog.pbOK->click();
    const GsflowSettings read = stored();
    EXPECT_EQ(read.ppt_add, 2.5);
    EXPECT_EQ(read.x_add, -5.0e6);
    EXPECT_EQ(read.dist_max, 5.0e9);  // never changed in its spin box

    // The temperature dialog edits the same coordinate settings, and its stations on a copy too.
    addStations();
    {
        TemperatureDistributionDialog temperature(nullptr, model.get(), settingsPath());
        // Row 14 here and row 9 of the precipitation dialog's table show the same setting, x_add.
        EXPECT_EQ(spin<QDoubleSpinBox>(temperature.table_xyz_dist, 14)->value(), -5.0e6);
        auto* basin = qobject_cast<QComboBox*>(temperature.table_1sta->cellWidget(0, 1));
        ASSERT_NE(basin, nullptr);
        EXPECT_EQ(basin->currentText(), "None");  // basin_tsta empty
        basin->setCurrentText("Tango");
        spin<QSpinBox>(temperature.table_1sta, 1)->setValue(7);  // max_missing
        temperature.pbCancel->click();
    }
    EXPECT_EQ(settings().basin_tsta, "");
    // The 7 entered before Cancel has not reached the settings.
    EXPECT_EQ(settings().max_missing, 3);
    TemperatureDistributionDialog temperature(nullptr, model.get(), settingsPath());
    qobject_cast<QComboBox*>(temperature.table_1sta->cellWidget(0, 1))->setCurrentText("Tango");
    temperature.pbOK->click();
    // The list shows the station's name, Tango, but its id t1 is what gets stored.
    EXPECT_EQ(stored().basin_tsta, "t1");
}

// What an open table editor shows.
struct TableView
{
    QString label;
    QStringList keys;
    QStringList rowLabels;
    QStringList columnLabels;
    // True when the first data column is edited by a whole-number delegate. With a delegate of
    // neither kind it stays false and both limits stay 0.
    bool integer = false;
    double minimum = 0;
    double maximum = 0;
    double firstValue = 0;
};

TableView tableView(MxNDataDialog& editor)
{
    TableView view;
    view.label = editor.label->text();
    // Each row is a pair of its key and its values; value 0 is the row's label and the data begin
    // at value 1.
    for (const auto& row : editor.rows()) {
        view.keys << row.first;
        view.rowLabels << row.second.value(0).toString();
    }
    for (int column = 0; column < editor.tableModel()->columnCount(); ++column)
        view.columnLabels << editor.tableModel()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    // The model's columns 0 and 1 are the key and the label, so column 2 is the first one with
    // data.
    if (auto* whole = qobject_cast<SpinBoxDelegate*>(editor.table->itemDelegateForColumn(2))) {
        view.integer = true;
        view.minimum = whole->m_Minimum;
        view.maximum = whole->m_Maximum;
    } else if (auto* real = qobject_cast<DoubleSpinBoxDelegate*>(editor.table->itemDelegateForColumn(2))) {
        view.minimum = real->m_Minimum;
        view.maximum = real->m_Maximum;
    }
    // value() falls back to a default when a row or column is missing, so an editor without rows
    // gives 0 here instead of reading past the end.
    view.firstValue = editor.rows().value(0).second.value(1).toDouble();
    return view;
}

// Names the set of rows an editor is expected to list; the expected keys, labels and heading are
// looked up by it.
enum class Rows { Precipitation, Temperature, Directions, Months };

// One editor to open and what it must show. The module, its tab and the row lead to the button;
// the remaining fields are compared with the view taken from the open editor.
struct TableCase
{
    bool temperature;
    // Index in the module list; the tab that holds the table is one further.
    int module;
    int row;
    int dataType;
    // Only the start of the label is compared, up to the first word of its description.
    const char* labelStart;
    Rows rows;
    // True for twelve month columns, false for a single column headed by the parameter's name. It
    // is false wherever the months are the rows.
    bool monthColumns;
    bool integer;
    double minimum;
    double maximum;
};

// As an example, ppt_lapse sits in row 4 on the tab of module 3, with the rows X, Y and Z, twelve
// month columns and real numbers from -10 to 10. The dialog does not settle the kind of station:
// tmax_allrain_sta belongs to the temperature dialog but lists the precipitation stations.
const TableCase kTableCases[] = {
    {false, 1, 2, XEnum::MDT_GSFLOW_padj_rn, "padj_rn [precip_units]: Monthly", Rows::Precipitation, true, false, -2,
     10},
    {false, 1, 4, XEnum::MDT_GSFLOW_pmn_mo, "pmn_mo [precip_units]: Mean", Rows::Precipitation, true, false, 0.00001,
     100},
    {false, 2, 3, XEnum::MDT_GSFLOW_psta_mon, "psta_mon [precip_units]: Monthly", Rows::Precipitation, true, false, 0,
     50},
    {false, 3, 0, XEnum::MDT_GSFLOW_adjust_rain, "adjust_rain [-]: Monthly", Rows::Precipitation, true, false, -0.5,
     0.5},
    {false, 3, 4, XEnum::MDT_GSFLOW_ppt_lapse, "ppt_lapse [-]: Monthly", Rows::Directions, true, false, -10, 10},
    {false, 3, 5, XEnum::MDT_GSFLOW_psta_freq_nuse, "psta_freq_nuse [-]: The", Rows::Precipitation, false, true, 0, 1},
    {false, 3, 8, XEnum::MDT_GSFLOW_rain_code, "rain_code [-]: Monthly", Rows::Months, false, true, 1, 5},
    {false, 4, 4, XEnum::MDT_GSFLOW_prcp_wght_dist, "prcp_wght_dist [-]: Monthly", Rows::Months, false, false, 0, 1},
    {false, 4, 5, XEnum::MDT_GSFLOW_psta_nuse, "psta_nuse [-]: The", Rows::Precipitation, false, true, 0, 1},
    {true, 2, 3, XEnum::MDT_GSFLOW_lapsemax_max, "lapsemax_max [temp_units/feet]: Monthly", Rows::Months, false, false,
     -3, 3},
    {true, 2, 8, XEnum::MDT_GSFLOW_monmin, "monmin [temp_units]: Monthly", Rows::Months, false, false, -60, 65},
    {true, 3, 1, XEnum::MDT_GSFLOW_max_lapse, "max_lapse [-]: Monthly", Rows::Directions, true, false, -100, 100},
    {true, 3, 6, XEnum::MDT_GSFLOW_tmax_allrain_dist, "tmax_allrain_dist [temp_units]: Monthly", Rows::Months, false,
     false, -8, 75},
    {true, 3, 11, XEnum::MDT_GSFLOW_tsta_month_max, "tsta_month_max [temp_units]: Average", Rows::Temperature, true,
     false, -100, 100},
    {true, 4, 3, XEnum::MDT_GSFLOW_temp_wght_dist, "temp_wght_dist [-]: Monthly", Rows::Months, false, false, 0, 1},
    {true, 4, 5, XEnum::MDT_GSFLOW_tmax_allrain_sta, "tmax_allrain_sta [temp_units]: Monthly", Rows::Precipitation,
     true, false, -8, 75},
    {true, 4, 8, XEnum::MDT_GSFLOW_tsta_nuse, "tsta_nuse [-]: The", Rows::Temperature, false, true, 0, 1},
};

TEST_F(ClimateDistributionDialogsTest, EveryTableEditorShowsItsRowsColumnsRangeAndTheWritersDefault)
{
    // The stations must exist, or the editors with one row for each station would have nothing to
    // list.
    addStations();
    settings().temp_units = 1;
    PrecipitationDistributionDialog precipitation(nullptr, model.get(), settingsPath());
    TemperatureDistributionDialog temperature(nullptr, model.get(), settingsPath());
    // The keys run p2, p1 and t2, t1, since the stations are expected in the order of their names
    // and not of their ids.
    const QMap<Rows, QPair<QStringList, QStringList>> rowsOf{
        {Rows::Precipitation, {{"p2", "p1"}, {"Alpha", "Zeta"}}},
        {Rows::Temperature, {{"t2", "t1"}, {"Bravo", "Tango"}}},
        {Rows::Directions, {{"1", "2", "3"}, {"X", "Y", "Z"}}},
        {Rows::Months, {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, kMonths}}};
    const QMap<Rows, QString> headingOf{{Rows::Precipitation, "Stations"},
                                        {Rows::Temperature, "Stations"},
                                        {Rows::Directions, "Directions"},
                                        {Rows::Months, "Month"}};
    for (const TableCase& c : kTableCases) {
        ClimateDistributionDialog& dialog = c.temperature ? static_cast<ClimateDistributionDialog&>(temperature)
                                                          : static_cast<ClimateDistributionDialog&>(precipitation);
        // The module has to be chosen first: the tabs of the other modules are disabled, and a
        // button on a disabled tab does not react to a click.
        dialog.cbModule->setCurrentIndex(c.module);
        TableView view;
        // Set up before the click and run while the editor is open. It must close the editor, or
        // the click would not return.
        onModal<MxNDataDialog>([&view](MxNDataDialog& editor) {
            view = tableView(editor);
            // Rejecting stores nothing, so each case still finds the defaults.
            editor.reject();
        });
        release(dialog.tabWidget->widget(c.module + 1)->findChild<QTableWidget*>(), c.row);
        const QString name = modelDataTypeName(c.dataType);
        // Drops the common prefix; what remains, such as psta_nuse, is the heading of a single
        // data column.
        const QString bare = name.mid(QStringLiteral("MDT_GSFLOW_").size());
        EXPECT_TRUE(view.label.startsWith(c.labelStart)) << qPrintable(name) << ": " << qPrintable(view.label);
        EXPECT_EQ(view.keys, rowsOf.value(c.rows).first) << qPrintable(name);
        EXPECT_EQ(view.rowLabels, rowsOf.value(c.rows).second) << qPrintable(name);
        // For psta_nuse this gives three columns: key, Stations and psta_nuse. For padj_rn it
        // gives key, Stations and the twelve months.
        EXPECT_EQ(view.columnLabels, QStringList({"key", headingOf.value(c.rows)}) +
                                         (c.monthColumns ? kMonths : QStringList{bare}))
            << qPrintable(name);
        EXPECT_EQ(view.integer, c.integer) << qPrintable(name);
        EXPECT_DOUBLE_EQ(view.minimum, c.minimum) << qPrintable(name);
        EXPECT_DOUBLE_EQ(view.maximum, c.maximum) << qPrintable(name);
        // The expected default is looked up with the same settings the dialogs use, because some
        // defaults depend on the temperature unit.
        EXPECT_DOUBLE_EQ(view.firstValue, GsflowParameterDefaults::of(c.dataType, &settings())) << qPrintable(name);
        EXPECT_TRUE(GsflowParameterDefaults::holds(c.dataType)) << qPrintable(name);
    }
}

TEST_F(ClimateDistributionDialogsTest, ThresholdDefaultsFollowTheTemperatureUnitAndMarksAreARowsOwnData)
{
    for (int unit : {0, 1}) {
        // Set before the dialog is built, and a new dialog is built for each unit.
        settings().temp_units = unit;
        TemperatureDistributionDialog dialog(nullptr, model.get(), settingsPath());
        QList<double> firstValues;
        for (int row : {1, 2}) {
            onModal<HRUMonthlyDataDialog>([&firstValues](HRUMonthlyDataDialog& editor) {
                // These rows have no label column, so the first number is value 0 here, not value
                // 1 as in the other editor.
                firstValues << editor.rows().value(0).second.value(0).toDouble();
                editor.reject();
            });
            release(dialog.table, row);
        }
        // The same two thresholds on two scales: (38 - 32) * 5 / 9 gives 3.33, and 32 becomes 0.
        EXPECT_EQ(firstValues, unit == 0 ? (QList<double>{38.0, 32.0}) : (QList<double>{3.33, 0.0})) << unit;
    }

    // hru_psta, on three precipitation tabs, is one stored table; tmax_allsnow_sta's data does not mark
    // tmax_allsnow.
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {{"1", "p1"}, {"2", "p1"}, {"10", "p1"}},
                                              modelDataTypeName(XEnum::MDT_GSFLOW_hru_psta)));
    // The row is saved as its label followed by its data, under the station's id as key.
    ASSERT_TRUE(GsflowData::saveHRUTableToDB(hruOf(*model), {{"p1", {"Zeta", 30.0}}},
                                             modelDataTypeName(XEnum::MDT_GSFLOW_tmax_allsnow_sta)));
    // Both tables are stored before the dialogs are built, and the bold marks are expected at
    // once, without opening an editor.
    PrecipitationDistributionDialog precipitation(nullptr, model.get(), settingsPath());
    EXPECT_TRUE(precipitation.table_1sta->item(0, 0)->font().bold());
    EXPECT_TRUE(precipitation.table_laps->item(1, 0)->font().bold());
    EXPECT_TRUE(precipitation.table_climate_hru->item(0, 0)->font().bold());
    EXPECT_FALSE(precipitation.table_laps->item(0, 0)->font().bold());  // hru_plaps
    EXPECT_TRUE(precipitation.table_dist2->item(0, 0)->font().bold());  // a settings value
    TemperatureDistributionDialog temperature(nullptr, model.get(), settingsPath());
    // Row 2 is tmax_allsnow, whose name is the beginning of tmax_allsnow_sta. Matching stored data
    // by the start of a name would wrongly mark it.
    EXPECT_FALSE(temperature.table->item(2, 0)->font().bold());
    EXPECT_TRUE(temperature.table_ide_dist->item(6, 0)->font().bold());
}

}  // namespace
