/*
 * Builds the soil-zone parameter dialog from three constant lists that share one row order: the
 * texts of the rows, the editors that open for them and the tool tips of the buttons. The
 * constructor fills the table from the row list, restores the dialog state, places the edit
 * buttons and only then listens for cell changes. A change in column 1 is taken as the request to
 * edit that row: ValueChanged marks the project as modified, opens the editor at the same list
 * position and refreshes the row marks. The class holds no parameter values of its own, so accept
 * has none to copy back.
 */
#include "gui/gsflow/SoilZoneDialog.h"

#include "core/app/XEnum.h"
#include "gui/gsflow/PrmsParameterEditor.h"

#include <QPushButton>
#include <QTableWidget>

#include <utility>

namespace {

using SoilZoneRow = PrmsModuleDialog::ParameterRow;

// The position in this list is the table row, and soilZoneEditors() and soilZoneButtonTips() are
// indexed with the same number. A parameter that is added, removed or moved here must be changed
// at the same position in both other lists. For example, row 3 is sat_threshold in all three;
// moving it here alone would open the editor of one parameter under the name of another.
const QList<SoilZoneRow>& soilZoneRows()
{
    // Built once, on the first call, and then kept until the program ends, so the returned
    // reference stays valid and the constructor, initTable, updateRowMarks and ValueChanged all
    // read the same rows.
    static const QList<SoilZoneRow> rows = {
        {QStringLiteral("fastcoef_lin"), QStringLiteral("fastcoef_lin [fraction/day]"), XEnum::MDT_GSFLOW_fastcoef_lin,
         QStringLiteral("Linear coefficient in equation to route "
                        "preferential-flow storage downslope for each HRU"),
         QStringLiteral("Linear coefficient in equation to route "
                        "preferential-flow \nstorage downslope for each HRU"),
         QString()},
        {QStringLiteral("fastcoef_sq"), QStringLiteral("fastcoef_sq [-]"), XEnum::MDT_GSFLOW_fastcoef_sq,
         QStringLiteral("Non-linear coefficient in equation to route "
                        "preferential-flow storage downslope for each HRU"),
         QString(), QString()},
        {QStringLiteral("pref_flow_den"), QStringLiteral("pref_flow_den [decimal fraction]"),
         XEnum::MDT_GSFLOW_pref_flow_den,
         QStringLiteral("Fraction of the soil zone in which preferential flow "
                        "occurs for each HRU"),
         QStringLiteral("Fraction of the soil zone in which preferential\nflow "
                        "occurs for each HRU"),
         QString()},
        {QStringLiteral("sat_threshold"), QStringLiteral("sat_threshold [inches]"), XEnum::MDT_GSFLOW_sat_threshold,
         QStringLiteral("Water holding capacity of the gravity and "
                        "preferential-flow reservoirs; difference between field "
                        "capacity and total soil saturation for each HRU"),
         QStringLiteral("Water holding capacity of the gravity and preferential-flow "
                        "\nreservoirs; difference between field capacity and total \nsoil "
                        "saturation for each HRU"),
         QString()},
        {QStringLiteral("slowcoef_lin"), QStringLiteral("slowcoef_lin [fraction/day]"), XEnum::MDT_GSFLOW_slowcoef_lin,
         QStringLiteral("Linear coefficient in equation to route "
                        "gravity-reservoir storage downslope for each HRU"),
         QStringLiteral("Linear coefficient in equation to route "
                        "gravity-reservoir \nstorage downslope for each HRU"),
         QString()},
        {QStringLiteral("slowcoef_sq"), QStringLiteral("slowcoef_sq [1/inches/day]"), XEnum::MDT_GSFLOW_slowcoef_sq,
         QStringLiteral("Non-linear coefficient in equation to route gravity-reservoir "
                        "storage downslope for each HRU. Unit = [1/inches/day]"),
         QStringLiteral("Non-linear coefficient in equation to route gravity-reservoir "
                        "\nstorage downslope for each HRU. \nUnit = [1/inches/day]"),
         QString()},
        {QStringLiteral("soil_moist_init"), QStringLiteral("soil_moist_init [inches]"),
         XEnum::MDT_GSFLOW_soil_moist_init,
         QStringLiteral("Initial value of available water in capillary reservoir "
                        "for each HRU"),
         QString(), QString()},
        {QStringLiteral("soil_moist_max"), QStringLiteral("soil_moist_max [inches]"), XEnum::MDT_GSFLOW_soil_moist_max,
         QStringLiteral("Maximum available water holding capacity of capillary "
                        "reservoir from land surface to rooting depth of the "
                        "major vegetation type of each HRU. Unit = [inches]"),
         QStringLiteral("Maximum available water holding capacity of capillary "
                        "\nreservoir from land surface to rooting depth of the "
                        "\nmajor vegetation type of each HRU. \nUnit = [inches]"),
         QString()},
        {QStringLiteral("soil_rechr_init"), QStringLiteral("soil_rechr_init [inches]"),
         XEnum::MDT_GSFLOW_soil_rechr_init,
         QStringLiteral("Initial storage for soil recharge zone (upper portion "
                        "of capillary reservoir where losses occur as both "
                        "evaporation and transpiration) for each HRU; must be "
                        "less than or equal to soil_moist_init. Unit = [inches]"),
         QStringLiteral("Initial storage for soil recharge zone (upper portion \nof "
                        "capillary reservoir where losses occur as both \nevaporation and "
                        "transpiration) for each HRU; must be \nless than or equal to "
                        "soil_moist_init. \nUnit = [inches]"),
         QString()},
        {QStringLiteral("soil_rechr_max"), QStringLiteral("soil_rechr_max [inches]"), XEnum::MDT_GSFLOW_soil_rechr_max,
         QStringLiteral("Maximum storage for soil recharge zone (upper portion "
                        "of capillary reservoir where losses occur as both "
                        "evaporation and transpiration) for each HRU; must be "
                        "less than or equal to soil_moist_max. Unit = [inches]"),
         QStringLiteral("Maximum storage for soil recharge zone (upper portion \nof "
                        "capillary reservoir where losses occur as both \nevaporation and "
                        "transpiration) for each HRU; must be \nless than or equal to "
                        "soil_moist_max. \nUnit = [inches]"),
         QString()},
        {QStringLiteral("soil2gw_max"), QStringLiteral("soil2gw_max [inches]"), XEnum::MDT_GSFLOW_soil2gw_max,
         QStringLiteral("Maximum amount of the capillary reservoir excess that "
                        "is routed directly to the GWR for each HRU"),
         QStringLiteral("Maximum amount of the capillary reservoir excess that "
                        "\nis routed directly to the GWR for each HRU"),
         QString()},
        {QStringLiteral("ssr2gw_exp"), QStringLiteral("ssr2gw_exp [-]"), XEnum::MDT_GSFLOW_ssr2gw_exp,
         QStringLiteral("Non-linear coefficient in equation used to route water from the "
                        "gravity reservoirs to the GWR for each HRU. Unit = [-]"),
         QStringLiteral("Non-linear coefficient in equation used to route water\nfrom the "
                        "gravity reservoirs to the GWR for each HRU. \nUnit = [-]"),
         QString()},
        {QStringLiteral("ssr2gw_rate"), QStringLiteral("ssr2gw_rate [fraction/day]"), XEnum::MDT_GSFLOW_ssr2gw_rate,
         QStringLiteral("Linear coefficient in equation used to route water from the "
                        "gravity reservoir to the GWR for each HRU. Unit = [fraction/day]"),
         QStringLiteral("Linear coefficient in equation used to route water from \nthe "
                        "gravity reservoir to the GWR for each HRU.\nUnit = [fraction/day]"),
         QString()},
        {QStringLiteral("ssstor_init"), QStringLiteral("ssstor_init [inches]"), XEnum::MDT_GSFLOW_ssstor_init,
         QStringLiteral("Initial storage of the gravity and preferential-flow "
                        "reservoirs for each HRU. Unit = [inches]"),
         QStringLiteral("Initial storage of the gravity and preferential-flow "
                        "\nreservoirs for each HRU. \nUnit = [inches]"),
         QString()},
    };
    return rows;
}

// The editor for each table row, in the order of soilZoneRows(). Each entry repeats the XEnum id
// of its row, which is the quickest way to check that the two lists still line up: position 7 is
// MDT_GSFLOW_soil_moist_max in both. The two numbers belong to the parameter named beside them, so
// they have to move together with the id when an entry is moved.
const QList<PrmsParameterEditor>& soilZoneEditors()
{
    // Four entries start just above zero instead of at zero: sat_threshold, soil_moist_max and
    // soil_rechr_max with 0.00001, and ssr2gw_rate with 0.0001. Keep that difference when editing
    // the numbers.
    static const QList<PrmsParameterEditor> editors = {
        PrmsParameterEditor::perHru(XEnum::MDT_GSFLOW_fastcoef_lin, 0, 1),
        PrmsParameterEditor::perHru(XEnum::MDT_GSFLOW_fastcoef_sq, 0, 1),
        PrmsParameterEditor::perHru(XEnum::MDT_GSFLOW_pref_flow_den, 0, 0.5),
        PrmsParameterEditor::perHru(XEnum::MDT_GSFLOW_sat_threshold, 0.00001, 999.0),
        PrmsParameterEditor::perHru(XEnum::MDT_GSFLOW_slowcoef_lin, 0.0, 1.0),
        PrmsParameterEditor::perHru(XEnum::MDT_GSFLOW_slowcoef_sq, 0.0, 1.0),
        PrmsParameterEditor::perHru(XEnum::MDT_GSFLOW_soil_moist_init, 0.0, 10.0),
        PrmsParameterEditor::perHru(XEnum::MDT_GSFLOW_soil_moist_max, 0.00001, 20.0),
        PrmsParameterEditor::perHru(XEnum::MDT_GSFLOW_soil_rechr_init, 0.0, 10.0),
        PrmsParameterEditor::perHru(XEnum::MDT_GSFLOW_soil_rechr_max, 0.00001, 20.0),
        PrmsParameterEditor::perHru(XEnum::MDT_GSFLOW_soil2gw_max, 0.0, 5.0),
        PrmsParameterEditor::perHru(XEnum::MDT_GSFLOW_ssr2gw_exp, 0.0, 3.0),
        PrmsParameterEditor::perHru(XEnum::MDT_GSFLOW_ssr2gw_rate, 0.0001, 1.0),
        PrmsParameterEditor::perHru(XEnum::MDT_GSFLOW_ssstor_init, 0.0, 5.0),
    };
    return editors;
}

// Tool tips for the edit buttons, matched to the rows by position alone. They are separate from
// the texts in soilZoneRows(), with their own line breaks and mostly without the unit, so a
// changed description has to be edited in both places.
const QStringList& soilZoneButtonTips()
{
    static const QStringList tips = {
        QStringLiteral("Linear coefficient in equation to route "
                       "\npreferential-flow storage downslope for \neach HRU"),
        QStringLiteral("Non-linear coefficient in equation to route "
                       "\npreferential-flow storage downslope for \neach HRU"),
        QStringLiteral("Fraction of the soil zone in which preferential \nflow "
                       "occurs for each HRU"),
        QStringLiteral("Water holding capacity of the gravity and "
                       "preferential-flow \nreservoirs; difference between field "
                       "capacity and total\nsoil saturation for each HRU"),
        QStringLiteral("Linear coefficient in equation to route "
                       "gravity-reservoir \nstorage downslope for each HRU"),
        QStringLiteral("Non-linear coefficient in equation to route "
                       "gravity-reservoir \nstorage downslope for each HRU"),
        QStringLiteral("Initial value of available water in \ncapillary "
                       "reservoir for each HRU"),
        QStringLiteral("Maximum available water holding capacity of "
                       "capillary\nreservoir from land surface to rooting depth "
                       "of the\nmajor vegetation type of each HRU"),
        QStringLiteral("Initial storage for soil recharge zone (upper portion "
                       "\nof capillary reservoir where losses occur as "
                       "both\nevaporation and transpiration) for each HRU; must "
                       "be\nless than or equal to soil_moist_init."),
        QStringLiteral("Maximum storage for soil recharge zone (upper portion "
                       "\nof capillary reservoir where losses occur as "
                       "both\nevaporation and transpiration) for each HRU; "
                       "must\nbe less than or equal to soil_moist_max."),
        QStringLiteral("Maximum amount of the capillary reservoir excess that is "
                       "\nrouted directly to the GWR for each HRU"),
        QStringLiteral("Non-linear coefficient in equation used to route water "
                       "\nfrom the gravity reservoirs to the GWR for each HRU"),
        QStringLiteral("Linear coefficient in equation used to route water from "
                       "\nthe gravity reservoir to the GWR for each HRU"),
        QStringLiteral("Initial storage of the gravity and preferential-flow "
                       "\nreservoirs for each HRU"),
    };
    return tips;
}

}  // namespace

// The steps depend on each other: the table must exist before it can become the state table, and
// the buttons must be in place before initTable can give them tool tips. The file name is moved
// into the base class, so settingsFile must not be read in this body.
SoilZoneDialog::SoilZoneDialog(QWidget* parent, ZModflowData* model, QString settingsFile)
    : PrmsModuleDialog(parent, model, std::move(settingsFile),
                       QStringLiteral("SoilZoneDialog"), tr("Soil Zone"), QSize(728, 578))
{
    table = addParameterTab(tr("Common Parameters"), soilZoneRows());
    // Set before restoreState() is called, so that the base class already knows this dialog's
    // table when it restores.
    m_stateTable = table;
    restoreState();
    initTable();
    // The cellChanged connection is live from here on. A cell that the marking alters outside
    // column 1 does reach ValueChanged, but the column test there drops it, so no editor opens
    // while the dialog is being built.
    updateRowMarks();
    connect(pbOK, &QPushButton::clicked, this, &SoilZoneDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &SoilZoneDialog::reject);
}

// Called once, from the constructor. A second call would connect cellChanged again, and one change
// would then run ValueChanged twice.
void SoilZoneDialog::initTable()
{
    // Has to come before the loop below, which looks for the button widgets in column 1.
    placeEditButtons(table, soilZoneRows());
    // The loop runs over the tips, not over the table rows, so at() stays within the list. A row
    // without a cell widget is passed over instead of being dereferenced.
    for (int row = 0; row < soilZoneButtonTips().size(); ++row)
        if (QWidget* button = table->cellWidget(row, 1))
            button->setToolTip(soilZoneButtonTips().at(row));
    // Connected last, so that placing the buttons cannot be taken for a user's edit and open an
    // editor.
    connect(table, &QTableWidget::cellChanged, this, &SoilZoneDialog::ValueChanged);
}

void SoilZoneDialog::updateRowMarks()
{
    // The base class name is needed: the updateRowMarks() declared in this class hides the
    // two-argument one, and an unqualified call with these arguments would not compile.
    PrmsModuleDialog::updateRowMarks(table, soilZoneRows());
}

// Turns a cell change into an edit of that row. With row 3 and column 1, the row passes the range
// test (3 is below 14), the editor for sat_threshold is taken with 0.00001 and 999.0, and it is
// opened with the parameter's name and the label that editorLabel gives for the row.
void SoilZoneDialog::ValueChanged(int row, int column)
{
    // Column 1 holds the edit buttons. Changes in other columns, such as those to the look of a
    // name cell, also raise cellChanged and must neither mark the project nor open an editor.
    if (column != 1)
        return;
    // Comes before the range test and before the editor opens, so the project is marked whatever
    // the user then does in the editor.
    markProjectModified();
    // The test uses the size of the editor list, while the name is read from the row list with the
    // same index. This holds only as long as the row list is at least as long as the editor list;
    // both have 14 entries.
    if (row >= 0 && row < soilZoneEditors().size())
        soilZoneEditors().at(row).open(editorOpener(), soilZoneRows().at(row).name, editorLabel(table, row));
    // Done after open() has returned, so the marks are not worked out from the state before the
    // call.
    updateRowMarks();
}

// Marks the project on every OK, even when no row was edited, and then leaves closing to the base
// class.
void SoilZoneDialog::accept()
{
    markProjectModified();
    PrmsModuleDialog::accept();
}
