/*
 * Lets the user pick one of two transpiration modules and edit parameters on three tabs: one
 * common to both and one per module. Static row lists describe the parameters, and the same list
 * serves to build a tab, place its row buttons, refresh its marks and handle its edits. A changed
 * cell goes to the slot of its table, which passes the table and its list to editRow. The
 * settings' TranspModule selects the module at start and is handed to acceptModule on OK.
 */
#include "gui/gsflow/TranspirationDialog.h"

#include "core/app/XEnum.h"
#include "core/gsflow/GsflowSettings.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <utility>

namespace {

using TranspirationEditor = PrmsModuleChoiceDialog::Editor;
using TranspirationRows = PrmsModuleChoiceDialog::EditedRows;

// The list is built on the first call and the same object is returned afterwards, so callers can
// hold the reference. The translated soil names are also fixed at that moment; a translator
// installed later does not change them.
const TranspirationRows& commonTranspirationRows()
{
    // The two numbers after the editor kind are the lower and upper bound, for example 0.1 and
    // 0.75 for potet_sublim. A Choice row has no use for bounds, so it carries zeros and a list of
    // code and name pairs instead, such as 2 for Loam.
    static const TranspirationRows rows = {
        {{QStringLiteral("potet_sublim"), QStringLiteral("potet_sublim [decimal fraction]"),
          XEnum::MDT_GSFLOW_potet_sublim,
          QStringLiteral("Fraction of potential ET that is sublimated from snow in the canopy and snowpack for each "
                         "HRU. Unit = [decimal fraction]"),
          QStringLiteral("Fraction of potential ET that is sublimated from snow \nin the canopy and snowpack for each "
                         "HRU.\nUnit = [decimal fraction]"),
          QString()},
         TranspirationEditor::Real, 0.1, 0.75, {}},
        {{QStringLiteral("rad_trncf"), QStringLiteral("rad_trncf  [decimal fraction]"), XEnum::MDT_GSFLOW_rad_trncf,
          QStringLiteral("Transmission coefficient for short-wave radiation through the winter vegetation canopy. "
                         "Unit = [decimal fraction]"),
          QStringLiteral("Transmission coefficient for short-wave radiation \nthrough the winter vegetation canopy. "
                         "\nUnit = [decimal fraction]"),
          QString()},
         TranspirationEditor::Real, 0.0, 1.0, {}},
        {{QStringLiteral("soil_type"), QStringLiteral("soil_type [-]"), XEnum::MDT_GSFLOW_soil_type,
          QStringLiteral("Soil type of each HRU."), QStringLiteral("Soil type of each HRU"),
          QStringLiteral("Soil type of each HRU")},
         TranspirationEditor::Choice, 0.0, 0.0,
         {{QStringLiteral("1"), TranspirationDialog::tr("Sand")},
          {QStringLiteral("2"), TranspirationDialog::tr("Loam")},
          {QStringLiteral("3"), TranspirationDialog::tr("Clay")}}},
    };
    return rows;
}

// Both dates count days from the winter solstice, not from 1 January: with a December solstice,
// 100 falls around the end of March rather than on 10 April. The upper bound of 366 leaves room
// for a leap year.
const TranspirationRows& frostRows()
{
    static const TranspirationRows rows = {
        {{QStringLiteral("spring_frost"), QStringLiteral("spring_frost [solar date]"), XEnum::MDT_GSFLOW_spring_frost,
          QStringLiteral("The solar date (number of days after winter solstice) of the last killing frost of the "
                         "spring. Unit = [solar date]"),
          QStringLiteral("The solar date (number of days after winter solstice) \nof the last killing frost of the "
                         "spring. \nUnit = [solar date]"),
          QString()},
         TranspirationEditor::Integer, 1, 366, {}},
        {{QStringLiteral("fall_frost"), QStringLiteral("fall_frost [solar date]"), XEnum::MDT_GSFLOW_fall_frost,
          QStringLiteral("The solar date (number of days after winter solstice) of the first killing frost of the "
                         "fall. Unit = [solar date]"),
          QStringLiteral("The solar date (number of days after winter solstice) \nof the first killing frost of the "
                         "fall. \nUnit = [solar date]"),
          QStringLiteral("The solar date (number of days after winter solstice) of the first killing frost of the "
                         "fall. Unit = [solar date] ")},
         TranspirationEditor::Integer, 1, 366, {}},
    };
    return rows;
}

// The end month is exclusive, which is why transp_end goes up to 13 while transp_beg stops at 12.
// With transp_end = 10 transpiration is computed through September; only 13 keeps December in.
const TranspirationRows& tindexRows()
{
    static const TranspirationRows rows = {
        {{QStringLiteral("transp_beg"), QStringLiteral("transp_beg [month]"), XEnum::MDT_GSFLOW_transp_beg,
          QStringLiteral("Month to begin summing maximum air temperature for each HRU; when sum is greater than or "
                         "equal to transp_tmax, transpiration begins. Unit = [month]"),
          QStringLiteral("Month to begin summing maximum air temperature for each \nHRU; when sum is greater than or "
                         "equal to transp_tmax, \ntranspiration begins. \nUnit = [month]"),
          QString()},
         TranspirationEditor::Integer, 1, 12, {}},
        {{QStringLiteral("transp_end"), QStringLiteral("transp_end [month]"), XEnum::MDT_GSFLOW_transp_end,
          QStringLiteral("Month to stop transpiration computations; transpiration is computed thru end of previous "
                         "month. Unit = [month]"),
          QStringLiteral("Month to stop transpiration computations; transpiration\nis computed through end of "
                         "previous month.\nUnit = [month]"),
          QStringLiteral("Month to stop transpiration computations; transpiration is computed through end of "
                         "previous month. Unit = [month]")},
         TranspirationEditor::Integer, 1, 13, {}},
        {{QStringLiteral("transp_tmax"), QStringLiteral("transp_tmax [temp_units]"), XEnum::MDT_GSFLOW_transp_tmax,
          QStringLiteral("Temperature index to determine the start day of the transpiration period; the maximum air "
                         "temperature for each HRU is summed starting with the first day of month transp_beg; when "
                         "the sum exceeds this index, transpiration begins. Unit = [temp_units]"),
          QStringLiteral("Temperature index to determine the start day of the \ntranspiration period; the maximum "
                         "air temperature \nfor each HRU is summed starting with the first day \nof month "
                         "transp_beg; when the sum exceeds this index, \ntranspiration begins. \nUnit = "
                         "[temp_units]"),
          QString()},
         TranspirationEditor::Real, 0.0, 1000.0, {}},
    };
    return rows;
}

}  // namespace

// The position of a name in the module list is the number given to addRowsTab for that module's
// tab: 0 for transp_frost, 1 for transp_tindex. Reordering one without the other would tie a tab
// to the wrong module.
TranspirationDialog::TranspirationDialog(QWidget* parent, ZModflowData* model, QString settingsFile)
    : PrmsModuleChoiceDialog(parent, model, std::move(settingsFile),
                             QStringLiteral("TranspirationDialog"), tr("Transpiration Period"),
                             QSize(830, 526), {QStringLiteral("transp_frost"), QStringLiteral("transp_tindex")})
{
    // The common tab gets no module number because its values apply to either module.
    table = addRowsTab(tr("Common Parameters"), commonTranspirationRows());
    table_frost = addRowsTab(QStringLiteral("transp_frost"), frostRows(), 0);
    table_tindex = addRowsTab(QStringLiteral("transp_tindex"), tindexRows(), 1);
    for (QTableWidget* moduleTable : {table, table_frost, table_tindex})
        moduleTable->setAlternatingRowColors(false);
    // Each call links one pair, so the calls must follow the chain from the module box through the
    // common table to OK and Cancel.
    setTabOrder(cbModule, table);
    setTabOrder(table, pbOK);
    setTabOrder(pbOK, pbCancel);
    // Set before restoreState so that the base class already knows the table when the saved state
    // is read.
    m_stateTable = table;
    restoreState();
    InitTables();
    updateMarks(table, commonTranspirationRows());
    updateMarks(table_frost, frostRows());
    updateMarks(table_tindex, tindexRows());
    // Called directly because the combo box is connected to this slot only at the end of the
    // constructor, after InitTables has already selected the module.
    ModuleChanged();
    tabWidget->setCurrentIndex(0);
    connect(pbOK, &QPushButton::clicked, this, &TranspirationDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &TranspirationDialog::reject);
    // QOverload picks the int version of the signal, which Qt 5 also offers with a QString.
    connect(cbModule, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TranspirationDialog::ModuleChanged);
}

// Needs the three tables to exist and must run once per dialog: a second call would connect the
// slots again, and each edit would be handled twice.
void TranspirationDialog::InitTables()
{
    // Without settings the first module, transp_frost, is shown.
    showModule(m_settings ? m_settings->TranspModule : 0);
    placeRowButtons(table, commonTranspirationRows());
    placeRowButtons(table_frost, frostRows());
    placeRowButtons(table_tindex, tindexRows());
    // Connected after the row buttons are placed, so cells changed during that setup do not arrive
    // here as edits. The signal fires for changes made by code as well as by the user.
    connect(table, &QTableWidget::cellChanged, this, &TranspirationDialog::ValueChanged);
    connect(table_frost, &QTableWidget::cellChanged, this, &TranspirationDialog::Frost_ValueChanged);
    connect(table_tindex, &QTableWidget::cellChanged, this, &TranspirationDialog::Tindex_ValueChanged);
}

// Reads the text from column 2 of the given table, so one implementation serves all three tabs. A
// cell that was never filled has a null item and gives an empty string.
QString TranspirationDialog::editorLabelText(QTableWidget* editedTable, int row) const
{
    const QTableWidgetItem* description = editedTable->item(row, 2);
    return description ? description->text() : QString();
}

// The list must be the one the table was built from, since the row number is meaningful only for
// that pair: row 1 is rad_trncf here but fall_frost in the frost table.
void TranspirationDialog::ValueChanged(int row, int column)
{
    editRow(table, commonTranspirationRows(), row, column);
}

void TranspirationDialog::Frost_ValueChanged(int row, int column)
{
    editRow(table_frost, frostRows(), row, column);
}

void TranspirationDialog::Tindex_ValueChanged(int row, int column)
{
    editRow(table_tindex, tindexRows(), row, column);
}

// Without settings there is no TranspModule to pass on, and reading it would dereference a null
// pointer, so the dialog closes through the PrmsModuleDialog version instead.
void TranspirationDialog::accept()
{
    if (!m_settings) {
        PrmsModuleDialog::accept();
        return;
    }
    acceptModule(m_settings->TranspModule);
}
