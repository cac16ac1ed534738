/*
 * Runs a PRMS module dialog whose tabs, rows and module choice come from a Form. A row is one of
 * two kinds: a settings cell, edited in place and held in the copy m_edited, or a parameter row,
 * which opens an editor through openRow. Each table's cellChanged signal reaches editCell with its
 * tab number, and editCell tells the two kinds apart. m_settings is written in accept alone, so
 * cell edits are dropped unless the user presses OK. A tab's position links its table to an object
 * name, a member pointer and a slot, so those three lists must keep the same order.
 */
#include "gui/gsflow/ClimateDistributionDialog.h"

#include "gui/widgets/TableCellHelpers.h"
#include "core/gsflow/GsflowData.h"

#include <QComboBox>
#include <QFont>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <utility>

namespace {

// Indexed by tab position, in the order of named in buildTab and tableSlots in connectTables. The
// lists have seven entries, so a form can have at most seven tabs.
const char* const kTableNames[] = {"table",          "table_1sta",     "table_laps",       "table_dist2",
                                   "table_xyz_dist", "table_ide_dist", "table_climate_hru"};

}  // namespace

PrmsModuleDialog::ParameterRow ClimateDistributionDialog::row(const QString& name, const QString& text, int dataType,
                                                              const QString& description, const QString& toolTip,
                                                              const QString& whatsThis)
{
    return {name, text, dataType, description, toolTip, whatsThis};
}

// Builds the six rows of the station coordinates. Their order, x_add, x_div, y_add, y_div, z_add,
// z_div, must match the members in coordinateCells, which are assigned to rows by position.
// meanYAxis words the y_add row alone, and ending closes each text and tool tip.
QList<PrmsModuleDialog::ParameterRow> ClimateDistributionDialog::coordinateRows(const QString& ending,
                                                                               const QString& meanYAxis)
{
    // For instance, the kind "Mean value" and the axis "elevation (Z)" give "Mean value for the
    // climate station transformation equation for the elevation (Z) coordinate", followed by the
    // ending.
    auto text = [&ending](const QString& kind, const QString& axis, const QString& note = QString()) {
        return kind + QStringLiteral(" for the climate station transformation equation for the ") + axis +
               QStringLiteral(" coordinate") + note + ending;
    };
    // Tool tips: a mean's broken before "for the", a deviation's before "equation".
    auto tip = [&ending](const QString& kind, const QString& axis, const QString& note = QString()) {
        // The kind is recognised by its first word, so rewording "Mean value" below would also
        // move the line break.
        const bool mean = kind.startsWith(QLatin1String("Mean"));
        return kind + (mean ? QStringLiteral(" for the climate station transformation equation \nfor the ")
                            : QStringLiteral(" for the climate station transformation \nequation for the ")) +
               axis + QStringLiteral(" coordinate") + note + ending;
    };
    const QString mean = QStringLiteral("Mean value");
    const QString deviation = QStringLiteral("Standard deviation");
    const QString notZero = QStringLiteral(" (not 0.0)");
    const QString x = QStringLiteral("longitude (X)");
    const QString z = QStringLiteral("elevation (Z)");
    const QString y = QStringLiteral("latitude (Y)");
    return {row(QStringLiteral("x_add"), QStringLiteral("x_add [meters]"), -1, text(mean, x), tip(mean, x)),
            row(QStringLiteral("x_div"), QStringLiteral("x_div [meters]"), -1, text(deviation, x, notZero),
                tip(deviation, x, notZero)),
            row(QStringLiteral("y_add"), QStringLiteral("y_add [meters]"), -1, text(mean, meanYAxis),
                tip(mean, meanYAxis)),
            row(QStringLiteral("y_div"), QStringLiteral("y_div [meters]"), -1, text(deviation, y), tip(deviation, y)),
            row(QStringLiteral("z_add"), QStringLiteral("z_add [meters]"), -1, text(mean, z), tip(mean, z)),
            row(QStringLiteral("z_div"), QStringLiteral("z_div [meters]"), -1, text(deviation, z, notZero),
                tip(deviation, z, notZero))};
}

QMap<int, ClimateDistributionDialog::SettingsCell> ClimateDistributionDialog::coordinateCells(int firstRow)
{
    // Negative values too: projected eastings and northings lie west and south of the origin.
    constexpr double limit = 10000000.0;
    double GsflowSettings::*const members[] = {&GsflowSettings::x_add, &GsflowSettings::x_div,
                                               &GsflowSettings::y_add, &GsflowSettings::y_div,
                                               &GsflowSettings::z_add, &GsflowSettings::z_div};
    QMap<int, SettingsCell> cells;
    // With firstRow 4, x_add lands on row 4 and z_div on row 9; firstRow must therefore be the row
    // where coordinateRows' list begins in the tab.
    for (int index = 0; index < 6; ++index)
        cells.insert(firstRow + index, SettingsCell::realValue(members[index], -limit, limit, 3));
    return cells;
}

// Describes a cell by a pointer to a settings member, so the same description reads and writes any
// GsflowSettings object, m_edited as well as *m_settings. Which of real, whole and station is set
// tells the kind of cell; each of the three makers sets one of them.
ClimateDistributionDialog::SettingsCell ClimateDistributionDialog::SettingsCell::realValue(
    double GsflowSettings::*member, double minimum, double maximum, int decimals)
{
    SettingsCell cell;
    cell.real = member;
    cell.minimum = minimum;
    cell.maximum = maximum;
    cell.decimals = decimals;
    return cell;
}

ClimateDistributionDialog::SettingsCell ClimateDistributionDialog::SettingsCell::wholeValue(
    int GsflowSettings::*member, int minimum, int maximum)
{
    SettingsCell cell;
    cell.whole = member;
    // The whole-number limits share the fields of the real ones; placeSettingsCells converts them
    // back to int.
    cell.minimum = minimum;
    cell.maximum = maximum;
    return cell;
}

ClimateDistributionDialog::SettingsCell ClimateDistributionDialog::SettingsCell::stationChoice(
    QString GsflowSettings::*member, int stationType)
{
    SettingsCell cell;
    cell.station = member;
    // The station type selects the entries offered in the list; a station cell needs no range.
    cell.stationType = stationType;
    return cell;
}

ClimateDistributionDialog::ClimateDistributionDialog(QWidget* parent, ZModflowData* model, QString settingsFile,
                                                     const Form& form)
    : PrmsModuleDialog(parent, model, std::move(settingsFile), form.className, form.title, form.size), m_form(form),
      m_settings(gsflowData()->GetSettings()), m_edited(*m_settings)
{
    cbModule = addModuleChoice(form.moduleLabel, form.modules).combo;
    const QString rule =
        tr("If the user selects ide_dist or xyz_dist for the Temperature \nDistribution process, that module also "
           "must be selected as \nthe Precipitation Distribution process.");
    const QString ruleHelp =
        tr("If the user selects ide_dist or xyz_dist for the Temperature Distribution process, that module also must "
           "be selected as the Precipitation Distribution process.");
    // The module label is found by its object name. Both widgets are used without a test, so a
    // child named "label" has to exist by now.
    for (QWidget* widget : {static_cast<QWidget*>(cbModule), findChild<QWidget*>(QStringLiteral("label"))}) {
        widget->setToolTip(rule);
        widget->setWhatsThis(ruleHelp);
    }
    for (const Tab& tab : form.tabs)
        buildTab(tab);
    // buildTab chooses the tables whose state is kept, so the state is restored after all tabs are
    // built.
    restoreState();
    // The module is set before its signal is connected; the tab is then brought in line by the
    // explicit ModuleChanged call below.
    cbModule->setCurrentIndex(moduleOrDefault(m_settings->*form.module, cbModule->count(), form.module));
    // The tables are connected once they are filled, so filling them does not reach editCell and
    // mark the project as modified.
    connectTables();
    for (int tab = 0; tab < m_tables.size(); ++tab)
        updateRowMarks(tab);
    ModuleChanged();
    // This follows ModuleChanged, so the dialog opens on the first tab whichever module is chosen.
    tabWidget->setCurrentIndex(0);
    connect(pbOK, &QPushButton::clicked, this, &ClimateDistributionDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ClimateDistributionDialog::reject);
    connect(cbModule, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ClimateDistributionDialog::ModuleChanged);
}

void ClimateDistributionDialog::buildTab(const Tab& tab)
{
    const PrmsParameterTab& parameters = tab.parameters;
    QTableWidget* tabTable = addParameterTab(parameters.text, parameters.rows);
    // The size before the table is appended is this tab's position: 0 for the first tab, 1 for the
    // second.
    const int index = m_tables.size();
    tabTable->setObjectName(QLatin1String(kTableNames[index]));
    placeSettingsCells(tabTable, tab);
    placeEditButtons(tabTable, parameters.rows);
    // The first table becomes m_stateTable; a later one has its state kept under its own key, if
    // the form gives it one.
    if (index == 0)
        m_stateTable = tabTable;
    else if (!parameters.stateKey.isEmpty())
        keepTableState(tabTable, parameters.stateKey);
    m_tables << tabTable;
    QTableWidget** named[] = {&table,          &table_1sta,     &table_laps,       &table_dist2,
                              &table_xyz_dist, &table_ide_dist, &table_climate_hru};
    *named[index] = tabTable;
}

void ClimateDistributionDialog::placeSettingsCells(QTableWidget* tabTable, const Tab& tab)
{
    QFont bold = tabTable->font();
    bold.setBold(true);
    // The cells go over rows that addParameterTab has already made, so a key must be a row of this
    // tab. Their starting values come from m_edited, the copy that editCell updates.
    for (auto it = tab.cells.cbegin(); it != tab.cells.cend(); ++it) {
        const int row = it.key();
        const SettingsCell& cell = it.value();
        if (cell.real)
            setCellDoubleSpinBox(tabTable, row, 1, m_edited.*cell.real, cell.minimum, cell.maximum, cell.decimals);
        else if (cell.whole)
            setCellSpinBox(tabTable, row, 1, m_edited.*cell.whole, int(cell.minimum), int(cell.maximum));
        else if (cell.station)
            setCellComboBox(tabTable, row, 1, m_edited.*cell.station,
                            PrmsParameterEditor::stationChoices(m_model, cell.stationType));
        // A value of the settings always exists: its row is always marked.
        if (QTableWidgetItem* name = tabTable->item(row, 0))
            name->setFont(bold);
    }
}

void ClimateDistributionDialog::connectTables()
{
    using Slot = void (ClimateDistributionDialog::*)(int, int);
    const Slot tableSlots[] = {&ClimateDistributionDialog::ValueChanged,       &ClimateDistributionDialog::_1sta_ValueChanged,
                               &ClimateDistributionDialog::_laps_ValueChanged, &ClimateDistributionDialog::_dist2_ValueChanged,
                               &ClimateDistributionDialog::_xyz_ValueChanged,  &ClimateDistributionDialog::_ide_ValueChanged,
                               &ClimateDistributionDialog::_climate_hru_ValueChanged};
    // The connection fixes the tab number: a change in table 2 arrives at _laps_ValueChanged,
    // which passes 2 to editCell.
    for (int tab = 0; tab < m_tables.size(); ++tab)
        connect(m_tables.at(tab), &QTableWidget::cellChanged, this, tableSlots[tab]);
}

void ClimateDistributionDialog::updateRowMarks(int tab)
{
    PrmsModuleDialog::updateRowMarks(m_tables.at(tab), m_form.tabs.at(tab).parameters.rows);
}

void ClimateDistributionDialog::editCell(int tab, int row, int column)
{
    // Column 1 holds the values. A QTableWidget also emits cellChanged when an item's font
    // changes, so bold marks set in column 0 would otherwise come back here as edits.
    if (column != 1 || tab >= m_tables.size())
        return;
    markProjectModified();
    QTableWidget* tabTable = m_tables.at(tab);
    const Tab& described = m_form.tabs.at(tab);
    // A row with a settings cell copies its control's value into m_edited; any other row opens the
    // editor of its parameter.
    if (described.cells.contains(row)) {
        const SettingsCell& cell = described.cells.value(row);
        if (cell.real)
            m_edited.*cell.real = getCellDoubleSpinBoxValue(tabTable, row, column);
        else if (cell.whole)
            m_edited.*cell.whole = getCellSpinBoxValue(tabTable, row, column);
        else if (cell.station)
            m_edited.*cell.station = getCellComboBoxData(tabTable, row, column).toString();
    } else {
        described.parameters.openRow(row, editorOpener(), editorLabel(tabTable, row));
    }
    // The marks are refreshed last, after the value has been copied or openRow has returned.
    updateRowMarks(tab);
}

void ClimateDistributionDialog::ValueChanged(int row, int column)
{
    editCell(0, row, column);
}

void ClimateDistributionDialog::_1sta_ValueChanged(int row, int column)
{
    editCell(1, row, column);
}

void ClimateDistributionDialog::_laps_ValueChanged(int row, int column)
{
    editCell(2, row, column);
}

void ClimateDistributionDialog::_dist2_ValueChanged(int row, int column)
{
    editCell(3, row, column);
}

void ClimateDistributionDialog::_xyz_ValueChanged(int row, int column)
{
    editCell(4, row, column);
}

void ClimateDistributionDialog::_ide_ValueChanged(int row, int column)
{
    editCell(5, row, column);
}

void ClimateDistributionDialog::_climate_hru_ValueChanged(int row, int column)
{
    editCell(6, row, column);
}

void ClimateDistributionDialog::ModuleChanged()
{
    // The position in the module list is what selects the tab, so the form's modules have to be
    // listed in the order showModuleTab expects.
    showModuleTab(cbModule->currentIndex());
}

// Copies back just the members that have a cell. Assigning m_edited as a whole would also undo the
// module choice that accept has just stored, since m_edited still holds the one from when the
// dialog opened.
void ClimateDistributionDialog::commitSettingsCells()
{
    for (const Tab& tab : m_form.tabs)
        for (const SettingsCell& cell : tab.cells) {
            if (cell.real)
                m_settings->*cell.real = m_edited.*cell.real;
            else if (cell.whole)
                m_settings->*cell.whole = m_edited.*cell.whole;
            else if (cell.station)
                m_settings->*cell.station = m_edited.*cell.station;
        }
}

void ClimateDistributionDialog::accept()
{
    // The module and the cells both go into *m_settings before storeSettings is given it, so
    // neither may move below that call.
    m_settings->*m_form.module = cbModule->currentIndex();
    commitSettingsCells();
    storeSettings(*m_settings);
    PrmsModuleDialog::accept();
}
