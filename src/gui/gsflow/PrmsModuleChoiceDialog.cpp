/*
 * Common base for dialogs that pair a module combo box with parameter tabs. Derived dialogs
 * register tabs through addRowsTab(), which records the tab of each module; ModuleChanged() uses
 * that record to open just the chosen one. Edits pass from editRow() to openEditor(), which picks
 * the editor by the row's kind, and acceptModule() stores the choice at OK.
 */
#include "gui/gsflow/PrmsModuleChoiceDialog.h"

#include "core/app/XEnum.h"
#include "core/gsflow/GsflowData.h"
#include "core/gsflow/GsflowParameterDefaults.h"
#include "core/gsflow/GsflowSettings.h"
#include "gui/gsflow/HRUDataSimple.h"
#include "gui/widgets/MessageFunctions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTableWidget>

#include <utility>

namespace {

// Keeps the order, so a table row and its EditedRow share one index.
QList<PrmsModuleDialog::ParameterRow> parameterRowsOf(const PrmsModuleChoiceDialog::EditedRows& rows)
{
    QList<PrmsModuleDialog::ParameterRow> parameters;
    for (const PrmsModuleChoiceDialog::EditedRow& row : rows)
        parameters << row.parameter;
    return parameters;
}

}  // namespace

PrmsModuleChoiceDialog::PrmsModuleChoiceDialog(QWidget* parent, ZModflowData* model, QString settingsFile,
                                               const QString& className, const QString& process, const QSize& size,
                                               const QStringList& modules)
    : PrmsModuleDialog(parent, model, std::move(settingsFile), className, process, size)
{
    // Without GSFLOW data there are no settings to fetch, which is why acceptModule() tests the
    // pointer again.
    if (GsflowData* gsflow = gsflowData())
        m_settings = gsflow->GetSettings();
    addTopRow(process, modules);
}

void PrmsModuleChoiceDialog::addTopRow(const QString& process, const QStringList& modules)
{
    const ModuleChoice choice = addModuleChoice(process + tr(" Module:"), modules);
    topRow = choice.row;
    label = choice.label;
    cbModule = choice.combo;
}

QTableWidget* PrmsModuleChoiceDialog::addRowsTab(const QString& tabText, const EditedRows& rows, int module)
{
    QTableWidget* table = addParameterTab(tabText, parameterRowsOf(rows));
    // A negative module marks a tab that belongs to no module; being unrecorded, ModuleChanged()
    // never disables it.
    if (module >= 0)
        m_moduleTabs.insert(module, tabWidget->count() - 1);
    return table;
}

void PrmsModuleChoiceDialog::showModule(int module)
{
    // A number outside the list, such as 7 with six modules, selects the first module.
    cbModule->setCurrentIndex(module >= 0 && module < cbModule->count() ? module : 0);
}

void PrmsModuleChoiceDialog::ModuleChanged()
{
    const int chosen = cbModule->currentIndex();
    // Also covers an empty selection, index -1; the tabs then stay as they are.
    if (!m_moduleTabs.contains(chosen))
        return;
    for (auto tab = m_moduleTabs.cbegin(); tab != m_moduleTabs.cend(); ++tab)
        tabWidget->setTabEnabled(tab.value(), tab.key() == chosen);
    // Comes last because Qt leaves a current tab that gets disabled and picks another itself.
    tabWidget->setCurrentIndex(m_moduleTabs.value(chosen));
}

void PrmsModuleChoiceDialog::editRow(QTableWidget* table, const EditedRows& rows, int row, int column)
{
    if (column != 1)
        return;
    markProjectModified();
    // Rows with a negative data type have no model data to open.
    if (row >= 0 && row < rows.size() && rows.at(row).parameter.dataType >= 0)
        openEditor(rows.at(row), editorLabelText(table, row));
    updateMarks(table, rows);
}

void PrmsModuleChoiceDialog::openEditor(const EditedRow& row, const QString& labelText)
{
    const int dataType = row.parameter.dataType;
    const QString dataName = modelDataTypeName(dataType);
    const QStringList labels{tr("HRU Index"), row.parameter.name};
    // Integer and Choice editors truncate this default toward zero, so 1.9 becomes 1.
    const double fallback = GsflowParameterDefaults::of(dataType, m_settings);
    HRUDataSimple editor(hruModel(), settingsFilePath());
    switch (row.editor) {
    case Editor::Real:
        editor.EditRealData(this, dataName, fallback, {row.minimum, row.maximum}, labels, labelText);
        break;
    case Editor::Integer:
        editor.EditIntegerData(this, dataName, int(fallback), {int(row.minimum), int(row.maximum)}, labels,
                               labelText);
        break;
    case Editor::Choice:
        editor.EditStationData(this, dataName, int(fallback), row.choices, labels, labelText);
        break;
    }
}

void PrmsModuleChoiceDialog::placeRowButtons(QTableWidget* table, const EditedRows& rows)
{
    placeEditButtons(table, parameterRowsOf(rows));
}

void PrmsModuleChoiceDialog::updateMarks(QTableWidget* table, const EditedRows& rows)
{
    updateRowMarks(table, parameterRowsOf(rows));
}

QString PrmsModuleChoiceDialog::editorLabelText(QTableWidget* table, int row) const
{
    return editorLabel(table, row);
}

void PrmsModuleChoiceDialog::acceptModule(int& moduleSetting)
{
    // No selection (-1) is stored as module 0. Settings are written before the base class accepts
    // the dialog.
    moduleSetting = cbModule->currentIndex() >= 0 ? cbModule->currentIndex() : 0;
    if (m_settings)
        storeSettings(*m_settings);
    PrmsModuleDialog::accept();
}
