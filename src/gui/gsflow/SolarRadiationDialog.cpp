/*
 * Runs a dialog with three parameter tables, one common and one each for ddsolrad and ccsolrad,
 * built from a single constant list of tabs. Each table's change slot passes its tab number to
 * editRow, which either notes the chosen basin station or opens the editor of the row. The module
 * combo box drives the module tabs through ModuleChanged. The chosen module stays in the combo box
 * and the station in m_basinSolsta until accept writes both to the settings, so the settings keep
 * their earlier values for these two until OK.
 */
#include "gui/gsflow/SolarRadiationDialog.h"

#include "core/app/XEnum.h"
#include "gui/widgets/TableCellHelpers.h"
#include "core/gsflow/GsflowData.h"
#include "core/gsflow/GsflowSettings.h"
#include "gui/gsflow/PrmsParameterEditor.h"
#include "core/observations/ZObservation.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <utility>

namespace {

using SolradEditor = PrmsParameterEditor;

// Row of basin_solsta in the first tab. The combo box, the bold name and the special case in
// editRow all rely on it, so it must follow if that row is moved in solradTabs().
constexpr int kBasinStationRow = 0;

// The reference quoted in the texts of crad_coef and crad_exp, kept in one place so that they
// agree. It returns a QString, so those texts are joined at run time, when the tab list is first
// built.
QString citation()
{
    return QStringLiteral("Thompson (1976)");
}

// Describes the three tabs: title, state key, rows and the editors of those rows. Within a tab,
// rows and editors are paired by position, so both lists must be changed together; in the first
// tab, position 2 is ppt_rad_adj in each. The order of the tabs matters as well, because
// buildTables, the three change slots and ModuleChanged refer to them as 0, 1 and 2.
const QList<PrmsParameterTab>& solradTabs()
{
    // basin_solsta is the odd one out: it has -1 in place of an XEnum id and a default-constructed
    // editor, since its value is chosen in a combo box inside the table. The empty editor must
    // stay in the list, or each later editor of that tab would move up one row and hru_solsta
    // would get the one for ppt_rad_adj.
    static const QList<PrmsParameterTab> tabs = {
        {QStringLiteral("Common Parameters"),
         QString(),
         {
             {QStringLiteral("basin_solsta"), QStringLiteral("basin_solsta [-]"), -1,
              QStringLiteral("The solar radiation station used to compute basin radiation values; used when "
                             "dimension nsol>0"),
              QStringLiteral("solar radiation station used to compute basin radiation \nvalues; used when dimension "
                             "nsol>0"),
              QString()},
             {QStringLiteral("hru_solsta"), QStringLiteral("hru_solsta [-]"), XEnum::MDT_GSFLOW_hru_solsta,
              QStringLiteral("The solar radiation station associated with each HRU"), QString(), QString()},
             {QStringLiteral("ppt_rad_adj"), QStringLiteral("ppt_rad_adj [inches]"), XEnum::MDT_GSFLOW_ppt_rad_adj,
              QStringLiteral("Monthly minimum precipitation, if HRU precipitation exceeds this value, radiation is "
                             "multiplied by radj_sppt or radj_wppt precipitation adjustment factor. Unit = [inches]"),
              QStringLiteral("Monthly minimum precipitation, if HRU precipitation exceeds \nthis value, radiation is "
                             "multiplied by radj_sppt or \nradj_wppt precipitation adjustment factor. \nUnit = "
                             "[inches]"),
              QString()},
             {QStringLiteral("radj_sppt"), QStringLiteral("radj_sppt [decimal fraction]"), XEnum::MDT_GSFLOW_radj_sppt,
              QStringLiteral("Adjustment factor for computed solar radiation for summer day with greater than "
                             "ppt_rad_adj inches precipitation for each HRU. Unit = [decimal fraction]"),
              QStringLiteral("Adjustment factor for computed solar radiation for \nsummer day with greater than "
                             "ppt_rad_adj inches \nprecipitation for each HRU. \nUnit = [decimal fraction]"),
              QString()},
             {QStringLiteral("radj_wppt"), QStringLiteral("radj_wppt [decimal fraction]"), XEnum::MDT_GSFLOW_radj_wppt,
              QStringLiteral("Adjustment factor for computed solar radiation for winter day with greater than "
                             "ppt_rad_adj inches precipitation for each HRU. Unit = [decimal fraction]"),
              QStringLiteral("Adjustment factor for computed solar radiation for \nwinter day with greater than "
                             "ppt_rad_adj inches \nprecipitation for each HRU. \nUnit = [decimal fraction]"),
              QString()},
             {QStringLiteral("radmax"), QStringLiteral("radmax [decimal fraction]"), XEnum::MDT_GSFLOW_radmax,
              QStringLiteral("Monthly maximum fraction of the potential solar radiation that may reach the ground due "
                             "to haze, dust, smog, and so forth, for each HRU. Unit = [decimal fraction]"),
              QStringLiteral("Monthly maximum fraction of the potential solar radiation \nthat may reach the ground "
                             "due to haze, dust, smog, and so \nforth, for each HRU. \nUnit = [decimal fraction]"),
              QString()},
         },
         {
             SolradEditor(),
             SolradEditor::station(XEnum::MDT_GSFLOW_hru_solsta, ZObservation::Solrad),
             SolradEditor::monthly(XEnum::MDT_GSFLOW_ppt_rad_adj, 0, 0.5),
             SolradEditor::perHru(XEnum::MDT_GSFLOW_radj_sppt, 0, 1),
             SolradEditor::perHru(XEnum::MDT_GSFLOW_radj_wppt, 0, 1),
             SolradEditor::monthly(XEnum::MDT_GSFLOW_radmax, 0.1, 1.0),
         }},
        {QStringLiteral("ddsolrad"),
         QStringLiteral("ddsolrad"),
         {
             {QStringLiteral("dday_intcp"), QStringLiteral("dday_intcp [dday]"), XEnum::MDT_GSFLOW_dday_intcp,
              QStringLiteral("Monthly (January to December) intercept in degree-day equation for each HRU. Unit = "
                             "[dday]"),
              QStringLiteral("Monthly (January to December) intercept \nin degree-day equation for each HRU. \nUnit "
                             "= [dday]"),
              QString()},
             {QStringLiteral("dday_slope"), QStringLiteral("dday_slope [dday/temp_units]"),
              XEnum::MDT_GSFLOW_dday_slope,
              QStringLiteral("Monthly (January to December) slope in degree-day equation for each HRU. Unit = "
                             "[dday/temp_units]"),
              QStringLiteral("Monthly (January to December) slope in \ndegree-day equation for each HRU. \nUnit = "
                             "[dday/temp_units]"),
              QString()},
             {QStringLiteral("radadj_intcp"), QStringLiteral("radadj_intcp [dday]"), XEnum::MDT_GSFLOW_radadj_intcp,
              QStringLiteral("Monthly (January to December) intercept in air temperature range adjustment to "
                             "degree-day equation for each HRU. Unit = [dday]"),
              QStringLiteral("Monthly (January to December) intercept in air temperature \nrange adjustment to "
                             "degree-day equation for each HRU. \nUnit = [dday]"),
              QString()},
             {QStringLiteral("radadj_slope"), QStringLiteral("radadj_slope [dday/temp_units]"),
              XEnum::MDT_GSFLOW_radadj_slope,
              QStringLiteral("Monthly (January to December) slope in air temperature range adjustment to degree-day "
                             "equation for each HRU. Unit =  [dday/temp_units]"),
              QStringLiteral("Monthly (January to December) slope in air temperature \nrange adjustment to degree-day "
                             "equation for each HRU. \nUnit = [dday/temp_units]\n"),
              QStringLiteral("Monthly (January to December) slope in air temperature range adjustment to degree-day "
                             "equation for each HRU. Unit = [dday/temp_units]")},
             {QStringLiteral("tmax_index"), QStringLiteral("tmax_index [temp_units]"), XEnum::MDT_GSFLOW_tmax_index,
              QStringLiteral("Monthly (January to December) index temperature used to determine precipitation "
                             "adjustments to solar radiation for each HRU. Unit = [temp_units]"),
              QStringLiteral("Monthly (January to December) index temperature \nused to determine precipitation "
                             "adjustments to \nsolar radiation for each HRU. \nUnit = [temp_units]\n"),
              QString()},
         },
         {
             SolradEditor::monthly(XEnum::MDT_GSFLOW_dday_intcp, -60, 10),
             SolradEditor::monthly(XEnum::MDT_GSFLOW_dday_slope, 0.2, 0.9),
             SolradEditor::monthly(XEnum::MDT_GSFLOW_radadj_intcp, 0.0, 1.0),
             SolradEditor::monthly(XEnum::MDT_GSFLOW_radadj_slope, 0.0, 1.0),
             SolradEditor::monthly(XEnum::MDT_GSFLOW_tmax_index, -10, 110),
         }},
        {QStringLiteral("ccsolrad"),
         QStringLiteral("ccsolrad"),
         {
             {QStringLiteral("ccov_intcp"), QStringLiteral("ccov_intcp [-]"), XEnum::MDT_GSFLOW_ccov_intcp,
              QStringLiteral("Monthly (January to December) intercept in cloud-cover relationship. Unit = [-]"),
              QStringLiteral("Monthly (January to December) intercept in cloud-cover relationship"), QString()},
             {QStringLiteral("ccov_slope"), QStringLiteral("ccov_slope [-]"), XEnum::MDT_GSFLOW_ccov_slope,
              QStringLiteral("Monthly (January to December) coefficient in cloud-cover relationship. Unit = [-]"),
              QStringLiteral("Monthly (January to December) coefficient in cloud-cover relationship.\nUnit = [-]"),
              QString()},
             {QStringLiteral("crad_coef"), QStringLiteral("crad_coef [-]"), XEnum::MDT_GSFLOW_crad_coef,
              QStringLiteral("Coefficient(B) in ") + citation() +
                  QStringLiteral(" equation; varies by region, contour map of values in reference. Unit = [-]"),
              QStringLiteral("Coefficient(B) in ") + citation() +
                  QStringLiteral(" equation; varies\nby region, contour map of values in reference.\nUnit = [-]"),
              QString()},
             {QStringLiteral("crad_exp"), QStringLiteral("crad_exp [-]"), XEnum::MDT_GSFLOW_crad_exp,
              QStringLiteral("Exponent(P) in ") + citation() + QStringLiteral(" equation. Unit = [-]"), QString(),
              QString()},
         },
         {
             SolradEditor::monthly(XEnum::MDT_GSFLOW_ccov_intcp, 0.0, 5),
             SolradEditor::monthly(XEnum::MDT_GSFLOW_ccov_slope, -0.5, -0.01),
             SolradEditor::monthly(XEnum::MDT_GSFLOW_crad_coef, 0.1, 0.7),
             SolradEditor::monthly(XEnum::MDT_GSFLOW_crad_exp, 0.2, 0.8),
         }},
    };
    return tabs;
}

}  // namespace

// m_basinSolsta is read through m_settings in the initialiser list. Members are initialised in the
// order of their declaration, so m_settings must be declared first in the class, and both
// gsflowData() and GetSettings() have to give a valid pointer here.
SolarRadiationDialog::SolarRadiationDialog(QWidget* parent, ZModflowData* model, QString settingsFile)
    : PrmsModuleDialog(parent, model, std::move(settingsFile),
                       QStringLiteral("SolarRadiationDialog"), tr("Solar Radiation"), QSize(788, 523)),
      m_settings(gsflowData()->GetSettings()), m_basinSolsta(m_settings->basin_solsta)
{
    // The order of the items is the stored module number: 0 is ddsolrad, 1 is ccsolrad and 2 is
    // climate_hru. Reordering them would change the meaning of settings that are already saved.
    cbModule = addModuleChoice(tr("Solar Radiation Module:"), {tr("ddsolrad"), tr("ccsolrad"), tr("climate_hru")}).combo;
    // Creates the tables and registers them for state keeping, so it must run before
    // restoreState() and before anything below that uses table.
    buildTables();
    restoreState();
    // The stored number goes through moduleOrDefault together with the item count, 3 here, before
    // it is selected. The combo box is not connected yet, so this selection does not run
    // ModuleChanged.
    cbModule->setCurrentIndex(moduleOrDefault(m_settings->SolradModule, cbModule->count(), &GsflowSettings::SolradModule));
    // The station cell is filled before cellChanged is connected, so showing the stored station is
    // not mistaken for an edit that marks the project as modified. The choices come from the same
    // kind of observation, ZObservation::Solrad, as those for hru_solsta.
    setCellComboBox(table, kBasinStationRow, 1, m_basinSolsta,
                    PrmsParameterEditor::stationChoices(model, ZObservation::Solrad));
    connect(table, &QTableWidget::cellChanged, this, &SolarRadiationDialog::ValueChanged);
    connect(table_ddsolrad, &QTableWidget::cellChanged, this, &SolarRadiationDialog::DD_ValueChanged);
    connect(table_ccsolrad, &QTableWidget::cellChanged, this, &SolarRadiationDialog::CC_ValueChanged);
    QFont bold = table->font();
    bold.setBold(true);
    // Setting the font of an item raises cellChanged for column 0, which editRow ignores. The name
    // item must already exist, as the pointer is used without a test.
    table->item(kBasinStationRow, 0)->setFont(bold);
    for (int tab = 0; tab < m_tables.size(); ++tab)
        updateRowMarks(tab);
    // Called by hand because the combo box is connected only at the end; without it the module
    // tabs would not match the selected module when the dialog opens.
    ModuleChanged();
    // Comes after ModuleChanged() so that the dialog opens on the common parameters, whichever tab
    // that call left in front.
    tabWidget->setCurrentIndex(0);
    connect(pbOK, &QPushButton::clicked, this, &SolarRadiationDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &SolarRadiationDialog::reject);
    // qOverload picks the int form of the signal, which some Qt versions also offer with a text.
    // ModuleChanged takes no argument and reads the index from the combo box itself, which also
    // lets the constructor call it directly.
    connect(cbModule, qOverload<int>(&QComboBox::currentIndexChanged), this, &SolarRadiationDialog::ModuleChanged);
}

// Makes one table per entry of solradTabs() and appends it to m_tables, so the index in m_tables
// equals the index in the tab list. updateRowMarks and editRow count on that match. It is meant to
// run once, since a second run would append the tables again.
void SolarRadiationDialog::buildTables()
{
    for (const PrmsParameterTab& tab : solradTabs()) {
        QTableWidget* tabTable = addParameterTab(tab.text, tab.rows);
        tabTable->setAlternatingRowColors(false);
        placeEditButtons(tabTable, tab.rows);
        // The first tab has no state key and becomes the dialog's main state table; the other two
        // are kept under their own keys. Only one tab may be without a key, because a second one
        // would replace the first in m_stateTable.
        if (tab.stateKey.isEmpty())
            m_stateTable = tabTable;
        else
            keepTableState(tabTable, tab.stateKey);
        m_tables << tabTable;
    }
    // These are second names for the same three widgets, used for the connections and the station
    // cell. They depend on the tab order: common, ddsolrad, ccsolrad.
    table = m_tables.at(0);
    table_ddsolrad = m_tables.at(1);
    table_ccsolrad = m_tables.at(2);
}

void SolarRadiationDialog::updateRowMarks(int tab)
{
    // Qualified because the one-argument function of this class hides the one in the base class.
    PrmsModuleDialog::updateRowMarks(m_tables.at(tab), solradTabs().at(tab).rows);
}

// Shared handler for the three tables, where tab is an index into both m_tables and solradTabs().
// For example, tab 1 and row 4 open the editor for tmax_index, while tab 0 and row 0 only read the
// station combo box.
void SolarRadiationDialog::editRow(int tab, int row, int column)
{
    // Lets through only the column with the buttons and the station choice; font changes in the
    // name column end here.
    if (column != 1)
        return;
    markProjectModified();
    // Both tests are needed, because row 0 of the other tabs is an ordinary parameter, dday_intcp
    // or ccov_intcp. The choice is kept in the member and reaches the settings only in accept.
    // Returning here also keeps the empty editor of this row from being opened.
    if (tab == 0 && row == kBasinStationRow) {
        m_basinSolsta = getCellComboBoxData(table, row, column).toString();
        return;
    }
    solradTabs().at(tab).openRow(row, editorOpener(), editorLabel(m_tables.at(tab), row));
    updateRowMarks(tab);
}

void SolarRadiationDialog::ValueChanged(int row, int column)
{
    editRow(0, row, column);
}

void SolarRadiationDialog::DD_ValueChanged(int row, int column)
{
    editRow(1, row, column);
}

void SolarRadiationDialog::CC_ValueChanged(int row, int column)
{
    editRow(2, row, column);
}

// Matches the tabs to the selected module. Index 2, climate_hru, has no table of its own, so both
// module tabs are disabled and the common tab is brought to the front. An index of -1, which a
// combo box gives when nothing is selected, changes nothing.
void SolarRadiationDialog::ModuleChanged()
{
    const int module = cbModule->currentIndex();
    if (module == 2) {
        tabWidget->setTabEnabled(1, false);
        tabWidget->setTabEnabled(2, false);
        tabWidget->setCurrentIndex(0);
    } else if (module >= 0) {
        // Takes the combo box index, not the tab index: ddsolrad is 0 here although its table is
        // in tab 1.
        showModuleTab(module);
    }
}

// Writes the two values that the dialog itself holds; the rows with editors are not handled here.
void SolarRadiationDialog::accept()
{
    m_settings->SolradModule = cbModule->currentIndex();
    m_settings->basin_solsta = m_basinSolsta;
    // Must follow both assignments, since it is given the settings object as it stands at this
    // moment.
    storeSettings(*m_settings);
    PrmsModuleDialog::accept();
}
