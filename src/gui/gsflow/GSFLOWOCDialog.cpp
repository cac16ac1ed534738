/*
 * Shows five output options as rows of one table and carries them between the caller's ocSettings
 * and the cells. The caller constructs the dialog, sets ocSettings, calls LoadSettings and then
 * runs it; OK goes through accept, which has the file prefix checked before SaveSettings writes
 * the rest. The variable choice has no cell value of its own: it lives in m_hruVariables, which
 * ValueChanged replaces after an accepted GsflowHRUVariables dialog. Cancel drops that copy
 * together with the cells.
 */
#include "gui/gsflow/GSFLOWOCDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/TableCellHelpers.h"
#include "gui/widgets/XPushButton.h"
#include "gui/gsflow/GsflowHRUVariables.h"
#include "core/gsflow/GsflowOCSettings.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <utility>

namespace {

// Row numbers of the table and, at the same time, indexes into kDescriptions. A new row needs its
// entry at the same position in both, before OcRowCount, which sizes the table and the array.
enum OcRow { OnOff, BaseFileName, Frequency, Warmup, VariableNames, OcRowCount };

// The name is shown untranslated, while the two texts go through tr. The text serves as both cell
// text and What's This help; the tool tip is the same sentence broken into lines.
struct OcRowText
{
    const char* name;
    const char* text;
    const char* toolTip;
};

// Entries follow the order of OcRow. An entry left out at the end would still compile and leave
// null pointers in that row.
const OcRowText kDescriptions[OcRowCount] = {
    {"nhruOutON_OFF", "Switch to specify whether or not HRU Summary Results Files are generated",
     "Switch to specify whether or not HRU Summary \nResults Files are generated"},
    {"nhruOutBaseFileName", "String to define the prefix for each HRU Summary Results File",
     "String to define the prefix for each \nHRU Summary Results File"},
    {"nhruOut_freq", "Output frequency and type (1=daily; 2 = monthly; 3 = both; 4 = mean monthly)",
     "Output frequency and type (1=daily; 2 = monthly; \n3 = both; 4 = mean monthly)"},
    {"prms_warmup", "Number of years to simulate before writing HRU Summary Results Files",
     "Number of years to simulate before writing \nHRU Summary Results Files"},
    {"nhruOutVar_names",
     "List of variable names for which output is written to nhru summary Comma Separated Values (CSV) output "
     "files(s). Each variable is written to a separate file with the prefix of each file equal to the value of "
     "nhruOutBaseFileName.",
     "List of variable names for which output is written to nhru summary \nComma Separated Values (CSV) output "
     "files(s). Each variable is \nwritten to a separate file with the prefix of each file equal to \nthe value of "
     "nhruOutBaseFileName."},
};

}  // namespace

// Hands the base no model, because the values come through ocSettings. That pointer is still null
// here, so the rows stay empty until LoadSettings.
GSFLOWOCDialog::GSFLOWOCDialog(QWidget* parent, QString settingsFile)
    : PrmsModuleDialog(parent, nullptr, std::move(settingsFile),
                       QStringLiteral("GSFLOWOCDialog"), tr("GSFLOW Output Control"), QSize(784, 532))
{
    setWindowModality(Qt::WindowModal);
    table = addTableTab(tr("Output Options"), OcRowCount, {tr("Variable"), tr("Value"), tr("Description")});
    m_stateTable = table;
    restoreState();
    connect(pbOK, &QPushButton::clicked, this, &GSFLOWOCDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &GSFLOWOCDialog::reject);
}

void GSFLOWOCDialog::LoadSettings()
{
    // Without settings the table is left unfilled and ValueChanged is not connected.
    if (!ocSettings)
        return;
    // Starts the working copy afresh, so loading again discards a variable choice that was not yet
    // saved.
    m_hruVariables = ocSettings->HRUVariables;
    for (int row = 0; row < OcRowCount; ++row) {
        setCellText(table, row, 0, QLatin1String(kDescriptions[row].name));
        setCellText(table, row, 2, tr(kDescriptions[row].text), tr(kDescriptions[row].toolTip));
        table->item(row, 2)->setWhatsThis(tr(kDescriptions[row].text));
    }
    setCellCheckItem(table, OnOff, 1, ocSettings->nhruOutON_OFF,
                     tr("Switch to specify whether or not \nHRU Summary Results Files are generated"));
    setCellEditableText(table, BaseFileName, 1, ocSettings->nhruOutBaseFileName,
                        tr("String to define the prefix for each HRU Summary Results File"));
    // The setting counts from 1 and the combo box from 0: a stored 3 selects index 2, and
    // SaveSettings adds the 1 back. A value outside 1 to 4, such as 7, selects index 0 and is
    // therefore saved as 1 at OK.
    const int frequency = ocSettings->nhruOut_freq;
    setCellComboBox(table, Frequency, 1, frequency >= 1 && frequency <= 4 ? frequency - 1 : 0,
                    {tr("1 = daily"), tr("2 = monthly"), tr("3 = daily and monthly"), tr("4 = mean monthly")},
                    tr("Output frequency and type"));
    setCellSpinBox(table, Warmup, 1, ocSettings->prms_warmup, 0, 100, QString(),
                   tr("Number of years to simulate before writing \nHRU Summary Results Files"), 1);
    setCellWidgetAndResizeRow(table, VariableNames, 1, new XPushButton(table, VariableNames, 1, tr("Edit...")));
    // Connected after the cells are set, so the first filling does not reach ValueChanged. The
    // unique connection keeps a second LoadSettings from opening the variable dialog twice for one
    // change.
    connect(table, &QTableWidget::cellChanged, this, &GSFLOWOCDialog::ValueChanged, Qt::UniqueConnection);
    formatParameterTable(table);
}

void GSFLOWOCDialog::ValueChanged(int row, int column)
{
    // The other cells need no handling here, as their values are read from the table at OK.
    if (row != VariableNames || column != 1)
        return;
    // A second copy on top of m_hruVariables, so a cancelled variable dialog leaves the choice as
    // it was.
    QMap<QString, HRUVariableSetting> variables = m_hruVariables;
    if (editVariables(variables))
        m_hruVariables = variables;
}

bool GSFLOWOCDialog::editVariables(QMap<QString, HRUVariableSetting>& variables)
{
    GsflowHRUVariables dialog(this, settingsFilePath());
    dialog.hruVariables = variables;
    // FillTable reads hruVariables, so the map has to be assigned first.
    dialog.FillTable();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // On acceptance the dialog has rebuilt its map from the rows, so edited names and descriptions
    // come back along with the check marks.
    variables = dialog.hruVariables;
    return true;
}

// Needs ocSettings to be set, which accept tests before calling. The file prefix is not written
// here; accept passes it to enterHruOutputBase.
void GSFLOWOCDialog::SaveSettings()
{
    ocSettings->nhruOutON_OFF = getCellCheckItem(table, OnOff, 1) != 0;
    ocSettings->nhruOut_freq = getCellComboBoxIndex(table, Frequency, 1) + 1;
    ocSettings->prms_warmup = getCellSpinBoxValue(table, Warmup, 1);
    ocSettings->HRUVariables = m_hruVariables;
}

void GSFLOWOCDialog::accept()
{
    // A base name the project would not open with is refused here, with the reason; the dialog stays.
    if (ocSettings) {
        // An empty answer means the prefix was taken. Asking before SaveSettings means that a
        // refusal leaves the other four values unwritten.
        if (const QString refused = ocSettings->enterHruOutputBase(getCellText(table, BaseFileName, 1)); !refused.isEmpty()) {
            showMessageBox(refused, this);
            return;
        }
        SaveSettings();
    }
    PrmsModuleDialog::accept();
}
