/*
 * Builds the Data menu and runs its tools on the package being edited in the active model. The
 * tool dialogs come from a table shared by all menus and keyed by Tool. Registration has to come
 * before setActionsEnabled, which keeps a dialog's action disabled while its entry is missing. A
 * click goes through runTool, which looks up model and dialog afresh, while Reset, Sum and Average
 * work on the package without that table. Afterwards some handlers redisplay the current cell or
 * switch off the cell copy mode of the map's tool menu.
 */
#include "gui/menus/DataMenu.h"

#include "gui/canvas/MapView.h"

#include "gui/dialogs/CopyDataDialog.h"
#include "gui/dialogs/ExportDataDialog.h"
#include "gui/dialogs/ImportDataDialog.h"
#include "gui/dialogs/MatrixDialog.h"
#include "gui/dialogs/ModifyDataDialog.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/PackageLayerSums.h"
#include "gui/model/PackageRecordEdits.h"
#include "core/model/ZModflowPackage.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QHash>
#include <QIcon>

namespace {

// Makes a table entry for a dialog whose constructor takes parent, model and settings file. The
// file name and flags are captured by value because the entry outlives this call. The dialog
// itself lives on the stack and is gone once exec returns.
template <class Dialog>
DataMenu::ToolDialog modalToolDialog(const QString& settingsFile, Qt::WindowFlags flags = Qt::WindowFlags())
{
    return [settingsFile, flags](QWidget* parent, ZModflowData* model) {
        Dialog dialog(parent, model, settingsFile);
        // Empty flags mean that the dialog keeps the window flags it set up itself.
        if (flags)
            dialog.setWindowFlags(flags);
        return dialog.exec();
    };
}

// A static inside the function exists from the first call on, so registering works however early
// it happens. The reference lets callers change the one shared table.
QHash<int, DataMenu::ToolDialog>& dataToolDialogs()
{
    static QHash<int, DataMenu::ToolDialog> dialogs;
    return dialogs;
}

ZModflowData* dataActiveModel(const ModelSelection& selection)
{
    XModflowItem* item = selection.activeModel();
    return item ? item->model() : nullptr;
}

// Gives the active model only while its editingData is set, and null otherwise; runTool and the
// handlers use it as their test for an edit in progress.
ZModflowData* dataModelWithEditedObject(const ModelSelection& selection)
{
    ZModflowData* model = dataActiveModel(selection);
    return model && packagesOf(model)->editingData ? model : nullptr;
}

// Doesn't look at editingData, unlike the function above, so callers that need a running edit have
// to test for that as well.
ZModflowPackage* dataEditedPackage(const ModelSelection& selection)
{
    ZModflowData* model = dataActiveModel(selection);
    return model ? packagesOf(model)->editedPackage() : nullptr;
}

// The layer sums of the package edited while the model edits data; null when it has none.
PackageLayerSums* editedLayerSums(const ModelSelection& selection)
{
    ZModflowPackage* package = dataModelWithEditedObject(selection) ? dataEditedPackage(selection) : nullptr;
    return package ? package->layerSums() : nullptr;
}

}  // namespace

void DataMenu::registerToolDialogs(const QString& settingsFile)
{
    // This dialog wants the package, grid, tree item and preferences instead of the model, so the
    // template above doesn't fit and the arguments are gathered each time it opens.
    registerToolDialog(Tool::Matrix, [settingsFile](QWidget* parent, ZModflowData* model) {
        MatrixDialog dialog(parent, model ? packagesOf(model)->editedPackage() : nullptr, gridOf(model), treeItemOf(model),
                            model ? sessionOf(model)->preferences() : nullptr, settingsFile);
        // setWindowFlags replaces the whole set, so each title bar button that is wanted has to be
        // listed.
        dialog.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                              | Qt::WindowCloseButtonHint);
        return dialog.exec();
    });
    registerToolDialog(Tool::Modify, [settingsFile](QWidget* parent, ZModflowData* model) {
        ModifyDataDialog dialog(parent, model ? packagesOf(model)->editedPackage() : nullptr, gridOf(model),
                                settingsFile);
        return dialog.exec();
    });
    registerToolDialog(Tool::Import, modalToolDialog<ImportDataDialog>(settingsFile));
    registerToolDialog(Tool::Copy, [settingsFile](QWidget* parent, ZModflowData* model) {
        CopyDataDialog dialog(parent, model ? packagesOf(model)->editedPackage() : nullptr, gridOf(model),
                              treeItemOf(model), settingsFile);
        return dialog.exec();
    });
    registerToolDialog(Tool::Export, [settingsFile](QWidget* parent, ZModflowData* model) {
        ExportDataDialog dialog(parent, model, settingsFile);
        return dialog.exec();
    });
}

// A later registration for the same tool replaces the earlier one, and an empty function removes
// the entry. Actions already on screen don't follow until setActionsEnabled is called again.
void DataMenu::registerToolDialog(Tool tool, const ToolDialog& dialog)
{
    if (dialog)
        dataToolDialogs().insert(int(tool), dialog);
    else
        dataToolDialogs().remove(int(tool));
}

bool DataMenu::hasToolDialog(Tool tool) { return dataToolDialogs().contains(int(tool)); }

DataMenu::DataMenu(QWidget* parent, ModelSelection& selection, MapView& mapView, QWidget* dialogWindow)
    : XMenu(QCoreApplication::translate("DataMenu", "Data"), parent), m_selection(selection), m_mapView(mapView),
      m_dialogWindow(dialogWindow)
{
    matrixAction = addDataAction(parent, QStringLiteral("&Matrix..."), QStringLiteral("Ctrl+M"), QString(),
                                 &DataMenu::ViewClicked);
    matrixAction->setToolTip(QStringLiteral("Display matrix"));
    matrixAction->setStatusTip(matrixAction->toolTip());
    // Stays disabled until setActionsEnabled allows it. The other actions start enabled, so their
    // handlers have to cope with having no model or package.
    matrixAction->setEnabled(false);
    addSeparator();
    resetAction = addDataAction(parent, QStringLiteral("Reset..."), QStringLiteral("Ctrl+R"),
                                QStringLiteral(":/images/gv/refresh_32.png"), &DataMenu::ResetClicked);
    m_calculateMenu = new XMenu(QStringLiteral("Calculate"), this);
    sumAction = m_calculateMenu->addAction(QStringLiteral("Sum"), this, &DataMenu::CalculateSum);
    sumAction->setToolTip(QStringLiteral("Calculate the sum of cell values for each vertical column of\ncells, and "
                                         "put the results in the current layer."));
    averageAction = m_calculateMenu->addAction(QStringLiteral("Average"), this, &DataMenu::CalculateAverage);
    averageAction->setToolTip(QStringLiteral("Calculate the avarage cell values for each vertical column of\ncells, "
                                             "and put the results in the current layer."));
    addMenu(m_calculateMenu);
    modifyAction = addDataAction(parent, QStringLiteral("&Modify..."), QStringLiteral("Ctrl+D"), QString(),
                                 &DataMenu::ModifyClicked);
    addSeparator();
    importAction = addDataAction(parent, QStringLiteral("&Import..."), QStringLiteral("Ctrl+I"),
                                 QStringLiteral(":/images/import.png"), &DataMenu::ImportClicked);
    copyAction = addDataAction(parent, QStringLiteral("&Copy..."), QStringLiteral("Ctrl+C"),
                               QStringLiteral(":/images/import.png"), &DataMenu::CopyClicked);
    exportAction = addDataAction(parent, QStringLiteral("&Export..."), QStringLiteral("Ctrl+E"),
                                 QStringLiteral(":/images/export.png"), &DataMenu::ExportClicked);
}

// Creates an action, puts it into the menu and ties it to a member slot. The given widget owns the
// action, or the menu does when there is none. The menu is the receiver, so the connection ends
// with it.
QAction* DataMenu::addDataAction(QWidget* owner, const QString& text, const QString& shortcut, const QString& icon,
                                 void (DataMenu::*slot)())
{
    auto* action = new QAction(text, owner ? static_cast<QObject*>(owner) : this);
    // The key text is translated before it is parsed, so a translation can assign other keys. The
    // Latin-1 bytes are a temporary that lasts until the end of this statement, which is long
    // enough for translate.
    action->setShortcut(QKeySequence(QCoreApplication::translate("DataMenu", shortcut.toLatin1().constData())));
    if (!icon.isEmpty())
        action->setIcon(QIcon(icon));
    connect(action, &QAction::triggered, this, slot);
    addAction(action);
    return action;
}

// Reset follows the edit flag alone because it needs no dialog from the table. The other five also
// require a registered one: with edit true but no Import entry, Reset is enabled and Import is
// not.
void DataMenu::setActionsEnabled(bool edit, bool matrix, bool copy)
{
    resetAction->setEnabled(edit);
    modifyAction->setEnabled(edit && hasToolDialog(Tool::Modify));
    importAction->setEnabled(edit && hasToolDialog(Tool::Import));
    exportAction->setEnabled(edit && hasToolDialog(Tool::Export));
    matrixAction->setEnabled(matrix && hasToolDialog(Tool::Matrix));
    copyAction->setEnabled(copy && hasToolDialog(Tool::Copy));
}

// Returns the dialog's result, or -1 when no edit is running or no dialog is registered. Qt's
// Rejected is 0 and Accepted is 1, so callers can tell a cancelled dialog from one that never
// opened.
int DataMenu::runTool(Tool tool)
{
    ZModflowData* model = dataModelWithEditedObject(m_selection);
    const auto found = dataToolDialogs().constFind(int(tool));
    if (!model || found == dataToolDialogs().constEnd())
        return -1;
    return found.value()(m_dialogWindow, model);
}

void DataMenu::switchCellCopyOff()
{
    // The tool menu is looked up at each call and may be absent, in which case there is no mode to
    // switch off.
    ToolMenu* tools = ToolMenu::of(m_mapView);
    if (tools && tools->cellCopyAction->isChecked())
        tools->cellCopyAction->setChecked(false);
}

void DataMenu::showCurrentCell()
{
    if (XModflowItem* item = m_selection.activeModel())
        item->ShowData(-1);
}

void DataMenu::ViewClicked()
{
    // Any result from 0 up counts, so the cell is shown again even when the matrix dialog was
    // cancelled; -1 means that it never opened.
    if (runTool(Tool::Matrix) >= 0)
        showCurrentCell();
}

void DataMenu::ResetClicked()
{
    // Passes the dialog window on to the reset code and needs only an edited package, whether or
    // not editingData is set.
    if (ZModflowPackage* package = dataEditedPackage(m_selection))
        PackageRecordEdits::reset(*package, m_dialogWindow);
}

void DataMenu::CalculateSum()
{
    // Does nothing unless an edit is running and its package offers layer sums; the average below
    // follows the same rule.
    if (PackageLayerSums* sums = editedLayerSums(m_selection))
        sums->SumOverLayers();
}

void DataMenu::CalculateAverage()
{
    if (PackageLayerSums* sums = editedLayerSums(m_selection))
        sums->AverageOverLayers();
}

void DataMenu::ModifyClicked()
{
    if (!dataEditedPackage(m_selection))
        return;
    // Unlike the matrix, a cancelled Modify doesn't redisplay the cell.
    if (runTool(Tool::Modify) == QDialog::Accepted)
        showCurrentCell();
    // Runs after the dialog whatever its result was, but the return above leaves the copy mode
    // alone when no package is edited.
    switchCellCopyOff();
}

void DataMenu::ImportClicked()
{
    if (!dataModelWithEditedObject(m_selection))
        return;
    // Import ends the cell copy mode before its dialog opens, so the mode is already off while
    // data is imported. The test above keeps the click from changing the mode when no edit is
    // running.
    switchCellCopyOff();
    runTool(Tool::Import);
}

void DataMenu::CopyClicked()
{
    if (!dataModelWithEditedObject(m_selection))
        return;
    runTool(Tool::Copy);
    // Here the mode stays as it was while the dialog is open and ends after it closes, whether
    // accepted or cancelled.
    switchCellCopyOff();
}

// Needs no test of its own, since runTool does nothing without a running edit, and the result is
// ignored because no cell is redisplayed afterwards.
void DataMenu::ExportClicked() { runTool(Tool::Export); }
