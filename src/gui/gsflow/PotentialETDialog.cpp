/*
 * Shows the potential evapotranspiration parameters in eight tabs, one common and one for each
 * module, with a box that selects the module. potetTabs describes the tabs, and buildTables turns
 * it into tables whose position in m_tables is the tab number used throughout. A cell change goes
 * from the tab's slot to editRow, which opens the editor described for that row and refreshes the
 * tab's marks. The module choice is held in the box until accept writes it to the settings and
 * stores them.
 */
#include "gui/gsflow/PotentialETDialog.h"

#include "core/app/XEnum.h"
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

// The order of the tabs is a contract: the table pointers in buildTables, the slot array in
// connectTables and the numbers passed to editRow all count from it. After the common tab, the
// modules follow in the order of the box's entries, so entry 3, potet_pan, belongs to tab 4.
const QList<PrmsParameterTab>& potetTabs()
{
    // Within a tab, the parameter rows and the editor entries are two lists in the same order. In
    // potet_jh, for instance, row 1 is jh_coef_hru and the second editor entry carries that same
    // data type. A row inserted in one list needs its partner at the same position in the other.
    static const QList<PrmsParameterTab> tabs = {
        {QStringLiteral("Common Parameters"),
         QStringLiteral("common"),
         {
             {QStringLiteral("lake_evap_adj"), QStringLiteral("lake_evap_adj [decimal fraction]"),
              XEnum::MDT_GSFLOW_lake_evap_adj,
              QStringLiteral("Monthly (January to December) adjustment factor for potential "
                             "ET for each lake (required when any HRU has hru_type = 2; "
                             "i.e., Lake HRU). Unit = [decimal fraction]"),
              QStringLiteral("Monthly (January to December) adjustment factor for "
                             "\npotential ET for each lake (required when any HRU \nhas "
                             "hru_type = 2; i.e., Lake HRU).\nUnit = [decimal fraction]"),
              QString()},
         },
         {
             PrmsParameterEditor::perHru(XEnum::MDT_GSFLOW_lake_evap_adj, 0.5, 1.0),
         }},
        {QStringLiteral("potet_hamon"),
         QStringLiteral("hamon"),
         {
             {QStringLiteral("hamon_coef"), QStringLiteral("hamon_coef [-]"), XEnum::MDT_GSFLOW_hamon_coef,
              QStringLiteral("Monthly (January to December) air temperature "
                             "coefficient used in Hamon potential ET "
                             "computations for each HRU. Unit = [-]"),
              QStringLiteral("Monthly (January to December) air temperature "
                             "coefficient\nused in Hamon potential ET "
                             "computations for each HRU. \nUnit = [-]"),
              QString()},
         },
         {
             PrmsParameterEditor::monthly(XEnum::MDT_GSFLOW_hamon_coef, 0.004, 0.008),
         }},
        {QStringLiteral("potet_hs"),
         QStringLiteral("hs"),
         {
             {QStringLiteral("hs_krs"), QStringLiteral("hs_krs [decimal fraction]"), XEnum::MDT_GSFLOW_hs_krs,
              QStringLiteral("Monthly (January to December) adjustment factor used in "
                             "Hargreaves-Samani potential ET computations for each HRU. "
                             "Unit = [decimal fraction]"),
              QStringLiteral("Monthly (January to December) adjustment factor used "
                             "in\nHargreaves-Samani potential ET computations for each HRU. "
                             "\nUnit = [decimal fraction]"),
              QString()},
         },
         {
             PrmsParameterEditor::monthly(XEnum::MDT_GSFLOW_hs_krs, 0.01, 0.24),
         }},
        {QStringLiteral("potet_jh"),
         QStringLiteral("jh"),
         {
             {QStringLiteral("jh_coef"), QStringLiteral("jh_coef [per degrees Fahrenheit]"), XEnum::MDT_GSFLOW_jh_coef,
              QStringLiteral("Monthly (January to December) air temperature coefficient "
                             "used in Jensen-Haise potential ET computations for each HRU. "
                             "Unit = [per degrees Fahrenheit]"),
              QStringLiteral("Monthly (January to December) air temperature "
                             "coefficient\nused in Jensen-Haise potential ET computations "
                             "for each HRU.\nUnit = [per degrees Fahrenheit]"),
              QString()},
             {QStringLiteral("jh_coef_hru"), QStringLiteral("jh_coef_hru [per degrees Fahrenheit]"),
              XEnum::MDT_GSFLOW_jh_coef_hru,
              QStringLiteral("Air temperature coefficient used in Jensen-Haise potential ET "
                             "computations for each HRU. Unit = [per degrees Fahrenheit]"),
              QStringLiteral("Air temperature coefficient used in Jensen-Haise "
                             "\npotential ET computations for each HRU.\nUnit = "
                             "[per degrees Fahrenheit]"),
              QString()},
         },
         {
             PrmsParameterEditor::monthly(XEnum::MDT_GSFLOW_jh_coef, 0.0, 0.1),
             PrmsParameterEditor::perHru(XEnum::MDT_GSFLOW_jh_coef_hru, -99, 150),
         }},
        {QStringLiteral("potet_pan"),
         QStringLiteral("pan"),
         {
             {QStringLiteral("epan_coef"), QStringLiteral("epan_coef [decimal fraction]"), XEnum::MDT_GSFLOW_epan_coef,
              QStringLiteral("Monthly (January to December) evaporation pan coefficient for "
                             "each HRU. Unit = [decimal fraction]"),
              QStringLiteral("Monthly (January to December) evaporation pan coefficient for "
                             "each HRU. \nUnit = [decimal fraction]"),
              QString()},
             {QStringLiteral("hru_pansta"), QStringLiteral("hru_pansta [-]"), XEnum::MDT_GSFLOW_hru_pansta,
              QStringLiteral("The pan evaporation station used to compute HRU "
                             "potential ET. "),
              QStringLiteral("The pan evaporation station used to compute HRU potential ET"),
              QStringLiteral("The pan evaporation station used to compute HRU "
                             "potential ET")},
         },
         {
             PrmsParameterEditor::monthly(XEnum::MDT_GSFLOW_epan_coef, 0.01, 3),
             PrmsParameterEditor::station(XEnum::MDT_GSFLOW_hru_pansta, ZObservation::Panevap),
         }},
        {QStringLiteral("potet_pm_sta"),
         QStringLiteral("pm_sta"),
         {
             {QStringLiteral("crop_coef"), QStringLiteral("crop_coef [decimal fraction]"), XEnum::MDT_GSFLOW_crop_coef,
              QStringLiteral("Monthly (January to December) crop coefficient for "
                             "each HRU. Unit = [decimal fraction]."),
              QStringLiteral("Monthly (January to December) crop coefficient for "
                             "each HRU.\nUnit = [decimal fraction]."),
              QString()},
             {QStringLiteral("hru_humidity_sta"), QStringLiteral("hru_humidity_sta [-]"),
              XEnum::MDT_GSFLOW_hru_humidity_sta, QStringLiteral("The humidity measurement station for each HRU"),
              QString(), QString()},
             {QStringLiteral("hru_windspeed_sta"), QStringLiteral("hru_windspeed_sta [-]"),
              XEnum::MDT_GSFLOW_hru_windspeed_sta, QStringLiteral("The wind speed measurement station for each HRU"),
              QString(), QString()},
             {QStringLiteral("pm_d_coef"), QStringLiteral("pm_d_coef [seconds/meter]"), XEnum::MDT_GSFLOW_pm_d_coef,
              QStringLiteral("Monthly (January to December) Penman-Monteith "
                             "potential ET D wind speed coefficient for each "
                             "HRU. Unit =  [seconds/meter]."),
              QStringLiteral("Monthly (January to December) Penman-Monteith "
                             "potential ET \nD wind speed coefficient for each "
                             "HRU.\nUnit =  [seconds/meter]."),
              QString()},
             {QStringLiteral("pm_n_coef"), QStringLiteral("pm_n_coef [degrees Celsius per day]"),
              XEnum::MDT_GSFLOW_pm_n_coef,
              QStringLiteral("Monthly (January to December) Penman-Monteith "
                             "potential ET N temperature coefficient for each "
                             "HRU. Unit = [degrees Celsius per day]"),
              QStringLiteral("Monthly (January to December) Penman-Monteith "
                             "potential ET \nN temperature coefficient for each "
                             "HRU.\n Unit = [degrees Celsius per day]"),
              QString()},
         },
         {
             PrmsParameterEditor::monthly(XEnum::MDT_GSFLOW_crop_coef, 0.0, 2),
             PrmsParameterEditor::station(XEnum::MDT_GSFLOW_hru_humidity_sta, ZObservation::Humidity),
             PrmsParameterEditor::station(XEnum::MDT_GSFLOW_hru_windspeed_sta, ZObservation::Windspeed),
             PrmsParameterEditor::monthly(XEnum::MDT_GSFLOW_pm_d_coef, 0.25, 0.45),
             PrmsParameterEditor::monthly(XEnum::MDT_GSFLOW_pm_n_coef, 850.0, 900.0),
         }},
        {QStringLiteral("potet_pt"),
         QStringLiteral("pt"),
         {
             {QStringLiteral("pt_alpha"), QStringLiteral("pt_alpha [decimal fraction]"), XEnum::MDT_GSFLOW_pt_alpha,
              QStringLiteral("Monthly (January to December) adjustment factor "
                             "used in Priestly-Taylor potential ET computations "
                             "for each HRU. Unit = [decimal fraction]"),
              QStringLiteral("Monthly (January to December) adjustment factor used in "
                             "\nPriestly-Taylor potential ET computations for each "
                             "HRU.\nUnit = [decimal fraction]"),
              QString()},
             {QStringLiteral("humidity_percent"), QStringLiteral("humidity_percent [percent]"),
              XEnum::MDT_GSFLOW_humidity_percent,
              QStringLiteral("Monthy (January to December) humidity for each "
                             "HRU. Unit = [percent]"),
              QStringLiteral("Monthy (January to December) humidity for each "
                             "HRU. \nUnit =  [percent]"),
              QStringLiteral("Monthy (January to December) humidity for each "
                             "HRU. Unit =  [percent]")},
         },
         {
             PrmsParameterEditor::monthly(XEnum::MDT_GSFLOW_pt_alpha, 1.0, 2.0),
             PrmsParameterEditor::monthly(XEnum::MDT_GSFLOW_humidity_percent, 0, 100),
         }},
        {QStringLiteral("climate_hru"),
         QStringLiteral(""),
         {
             {QStringLiteral("hru_petsta"), QStringLiteral("hru_potetsta [-]"), XEnum::MDT_GSFLOW_hru_potetsta,
              QStringLiteral("The station, where potential ET values are "
                             "determined, associated with each HRU. Unit = [-]"),
              QStringLiteral("The station, where potential ET values are determined, "
                             "\nassociated with each HRU. Unit = [-]"),
              QString()},
             {QStringLiteral("potet_cbh_adj"), QStringLiteral("potet_cbh_adj [-]"), XEnum::MDT_GSFLOW_potet_cbh_adj,
              QStringLiteral("Monthly (January to December) adjustment factor to potential "
                             "evapotranspiration specified in CBH Files for each HRU"),
              QStringLiteral("Monthly (January to December) adjustment factor to potential "
                             "\nevapotranspiration specified in CBH Files for each HRU"),
              QString()},
         },
         {
             PrmsParameterEditor::station(XEnum::MDT_GSFLOW_hru_potetsta, ZObservation::Potet,
                                          QStringLiteral("hru_potetsta")),
             PrmsParameterEditor::monthly(XEnum::MDT_GSFLOW_potet_cbh_adj, 0.5, 1.5),
         }},
    };
    return tabs;
}

}  // namespace

// The base class is constructed before m_settings, which is why gsflowData() can already be called
// in the initializer list. The signal of the module box is connected at the very end, so the
// constructor decides itself when the tabs are adapted to the module.
PotentialETDialog::PotentialETDialog(QWidget* parent, ZModflowData* model, QString settingsFile)
    : PrmsModuleDialog(parent, model, std::move(settingsFile),
                       QStringLiteral("PotentialETDialog"), tr("Potential Evapotranspiration"),
                       QSize(753, 500)),
      m_settings(gsflowData()->GetSettings())
{
    // The position of an entry is the value kept in PotetModule: 0 is Hamon, 2 is Jensen-Haise, 6
    // is climate_hru. Reordering the entries would give settings already stored another meaning,
    // and would break the match with the tabs.
    cbModule =
        addModuleChoice(tr("Potential Evapotranspiration Module:"),
                        {tr("potet_hamon (Hamon)"), tr("potet_hs (Hargreaves-Samani)"), tr("potet_jh (Jensen-Haise)"),
                         tr("potet_pan (Evaporation Pan)"), tr("potet_pm_sta (Penman-Monteith)"),
                         tr("potet_pt (Priestly-Taylor)"), tr("climate_hru")})
            .combo;
    // Comes before restoreState because it creates the tables and registers those whose state is
    // kept.
    buildTables();
    restoreState();
    // ModuleChanged is not connected yet, so this only sets the box. The signal could not be
    // relied on in any case: it is not emitted when the stored module is the entry already
    // current.
    cbModule->setCurrentIndex(m_settings->PotetModule);
    connectTables();
    // The tables are connected by now, so a cell changed here does reach the slots; editRow drops
    // it unless it lies in column 1.
    for (int tab = 0; tab < m_tables.size(); ++tab)
        updateRowMarks(tab);
    // Called by hand to bring the tabs in line with the stored module.
    ModuleChanged();
    // Placed after ModuleChanged so that the dialog opens on the common tab, whatever tab that
    // call left current.
    tabWidget->setCurrentIndex(0);
    connect(pbOK, &QPushButton::clicked, this, &PotentialETDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &PotentialETDialog::reject);
    // currentIndexChanged is overloaded in Qt 5, and qOverload picks the version with the index.
    // The slot takes no argument and asks the box instead, which also lets the constructor call it
    // directly.
    connect(cbModule, qOverload<int>(&QComboBox::currentIndexChanged), this, &PotentialETDialog::ModuleChanged);
}

// Creates one table per entry of potetTabs, in that order, then gives the tables their names. It
// must run once only, as m_tables is appended to and not cleared.
void PotentialETDialog::buildTables()
{
    for (const PrmsParameterTab& tab : potetTabs()) {
        QTableWidget* table = addParameterTab(tab.text, tab.rows);
        table->setAlternatingRowColors(false);
        placeEditButtons(table, tab.rows);
        // A tab without a state key still works as the others do; its table is just not registered
        // for keeping its state.
        if (!tab.stateKey.isEmpty())
            keepTableState(table, tab.stateKey);
        m_tables << table;
    }
    // The names are bound by position, so a tab moved in potetTabs has to be moved here as well.
    // At least eight tabs must exist, since at() does not accept an index beyond the end.
    table_common = m_tables.at(0);
    table_hamon = m_tables.at(1);
    table_hs = m_tables.at(2);
    table_jh = m_tables.at(3);
    table_pan = m_tables.at(4);
    table_pm_sta = m_tables.at(5);
    table_pt = m_tables.at(6);
    table_climate_hru = m_tables.at(7);
}

// Runs after buildTables, which fills m_tables, and so after the edit buttons are placed; cells
// set during that step do not open editors.
void PotentialETDialog::connectTables()
{
    using Slot = void (PotentialETDialog::*)(int, int);
    // Entry i serves tab i. The loop below runs over the tables, not over this array, so a further
    // tab needs a further slot here.
    const Slot tableSlots[] = {&PotentialETDialog::_common_ValueChanged, &PotentialETDialog::_hamon_ValueChanged,
                               &PotentialETDialog::_hs_ValueChanged,     &PotentialETDialog::_jh_ValueChanged,
                               &PotentialETDialog::_pan_ValueChanged,    &PotentialETDialog::_pmsta_ValueChanged,
                               &PotentialETDialog::_pt_ValueChanged,     &PotentialETDialog::_climate_hru_ValueChanged};
    // The slots share one signature, which lets a single connect call take whichever member
    // pointer the tab number selects.
    for (int tab = 0; tab < m_tables.size(); ++tab)
        connect(m_tables.at(tab), &QTableWidget::cellChanged, this, tableSlots[tab]);
}

// Marks the rows of one tab from the same list that filled its table, so table row and list row
// agree. The base class has to be named in the call, because this version with a tab number hides
// the one that takes a table and rows.
void PotentialETDialog::updateRowMarks(int tab)
{
    PrmsModuleDialog::updateRowMarks(m_tables.at(tab), potetTabs().at(tab).rows);
}

// The common path behind the eight slots. Row 1 of the Jensen-Haise tab arrives as tab 3, row 1
// and opens the per-HRU editor of jh_coef_hru.
void PotentialETDialog::editRow(int tab, int row, int column)
{
    // Column 1 stands for the request to edit. Changes in other columns end here, before the
    // project is marked as modified.
    if (column != 1)
        return;
    markProjectModified();
    potetTabs().at(tab).openRow(row, editorOpener(), editorLabel(m_tables.at(tab), row));
    // Done after openRow returns, and for this tab only, since the other tabs' parameters were not
    // edited.
    updateRowMarks(tab);
}

// cellChanged reports a row and a column but not the table they belong to. Each table therefore
// has a slot of its own, whose sole task is to add the tab number.
void PotentialETDialog::_common_ValueChanged(int row, int column)
{
    editRow(0, row, column);
}

void PotentialETDialog::_hamon_ValueChanged(int row, int column)
{
    editRow(1, row, column);
}

void PotentialETDialog::_hs_ValueChanged(int row, int column)
{
    editRow(2, row, column);
}

// Two rows with different editors: row 0, jh_coef, is monthly and row 1, jh_coef_hru, has one
// value per HRU.
void PotentialETDialog::_jh_ValueChanged(int row, int column)
{
    editRow(3, row, column);
}

// Row 0 opens the monthly pan coefficient; row 1 opens a station editor for the Panevap
// observations.
void PotentialETDialog::_pan_ValueChanged(int row, int column)
{
    editRow(4, row, column);
}

// The largest tab, with five rows. Rows 1 and 2 choose humidity and wind speed stations; rows 0, 3
// and 4 are monthly coefficients.
void PotentialETDialog::_pmsta_ValueChanged(int row, int column)
{
    editRow(5, row, column);
}

void PotentialETDialog::_pt_ValueChanged(int row, int column)
{
    editRow(6, row, column);
}

// The last tab, number 7, matching the last entry of the module box, index 6. Row 0 chooses a
// station among the Potet observations and row 1 edits the monthly adjustment.
void PotentialETDialog::_climate_hru_ValueChanged(int row, int column)
{
    editRow(7, row, column);
}

// Reads the box at the time of the call, so it serves both the signal and the constructor, where
// no signal is sent.
void PotentialETDialog::ModuleChanged()
{
    showModuleTab(cbModule->currentIndex());
}

// The choice in the box reaches PotetModule only here, so leaving with Cancel keeps the earlier
// module. The order matters: the index must be in the settings before they are stored, and the
// base class ends the dialog last.
void PotentialETDialog::accept()
{
    m_settings->PotetModule = cbModule->currentIndex();
    storeSettings(*m_settings);
    PrmsModuleDialog::accept();
}
