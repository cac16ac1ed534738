/*
 * Ties a model's observation set to a tree entry, its map drawing and its settings table. Both
 * constructors follow one path: the set is created and handed to the model, then the drawing and
 * table are built from it, so the set must exist first. Menu commands change the set or pass it to
 * a workbook or shapefile writer, and those that change points finish with updateObject to bring
 * the display up to date. The model owns the set and may delete it before this item, which is why
 * commands test the pointer before using it.
 */
#include "gui/observations/XObservationItem.h"

#include "gui/app/GAppData.h"
#include "gui/widgets/FileChoices.h"
#include "core/shapes/ShapefileExport.h"
#include "core/interaction/UserInteraction.h"
#include "gui/widgets/XMenu.h"
#include "gui/model/ModelChildItemKinds.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "gui/observations/ObservationDialog.h"
#include "core/observations/ObservationShapefile.h"
#include "core/observations/ObservationWorkbook.h"
#include "gui/observations/VObservation.h"
#include "gui/observations/XObservationSettingTable.h"
#include "core/observations/ZObservation.h"
#include "platform/TextEditorLauncher.h"

#include <QAction>
#include <QCursor>
#include <QIcon>

namespace {

// The desktop's opener: the workbook opens in the spreadsheet program.
void openWithDesktop(const QString& path)
{
    TextEditorLauncher::openInTextEditor(path, QString());
}

// The function-local static is built on first use and returned by reference, so the setter and the
// Excel export share one opener across all items.
std::function<void(const QString&)>& workbookOpener()
{
    static std::function<void(const QString&)> open = openWithDesktop;
    return open;
}

}  // namespace

// Without a model the constructor stops before any set, drawing or table exists, and the pointers
// stay null. Commands and accessors have to cope with that state.
XObservationItem::XObservationItem(XModflowItem* modelItem, XItem* parent, const QString& text)
    : XItem(parent, text), m_modelItem(modelItem), m_model(modelItem ? modelItem->model() : nullptr)
{
    if (!m_model)
        return;
    WaitScope wait;
    createSet();
    createVisualAndTables(true);
    if (parent)
        parent->setExpanded(true);
    setOnUpwards(true);
    m_bCreated = true;
}

// Differs from the constructor for a new model in reading stored settings between creating the set
// and building the drawing. The first drawing is therefore already made from the stored points.
XObservationItem::XObservationItem(XModflowItem* modelItem, XItem* parent, const QString&, const QString& text)
    : XItem(parent, text), m_modelItem(modelItem), m_model(modelItem ? modelItem->model() : nullptr)
{
    if (!m_model)
        return;
    WaitScope wait;
    createSet();
    observation->GetBasicSettingsXML();
    // Points stored before layer proportions existed lie wholly in their layer.
    const int layers = std::max(0, m_model->grid().GetNumberOfLayers());
    // Points that already carry proportions are skipped, so stored values are not overwritten.
    for (ObservationPoint& point : observation->points) {
        if (!point.TierBlend.isEmpty())
            continue;
        // Appends one entry per layer. With three layers and Layer equal to 1 the list becomes 0,
        // 1, 0. A Layer outside the range gives zeros only, and a grid without layers leaves the
        // list empty.
        for (int i = 0; i < layers; ++i)
            point.TierBlend.append(i == point.Layer ? 1.0 : 0.0);
    }
    // The drawing is created in either case; visibility in the tree only decides whether it is
    // shown at once.
    createVisualAndTables(isVisibleInTree());
    m_bCreated = true;
}

XObservationItem::~XObservationItem()
{
    // Raised before anything is torn down, so code that runs during the deletions below can tell
    // that the item is going away.
    m_bDestroying = true;
    m_pPropertyTable = nullptr;  // the model item's
    deleteTables();
    // m_visual and m_pVisual point to the same object. It is deleted once and both are cleared, so
    // the base class destructor finds no dangling pointer.
    delete m_visual;
    m_visual = nullptr;
    m_pVisual = nullptr;
    // The model deletes its observation set; when the set outlives the item it forgets it.
    if (observation)
        observation->m_pItem = nullptr;
    // Only the link is dropped here, because the set belongs to the model.
    m_pData = nullptr;
}

// Leaves three references to the new set: the model's, the QPointer and m_pData. The QPointer
// turns null by itself when the set is deleted, while m_pData relies on the destroyed connection
// below. That connection has this item as its context, so it ends with the item if the item goes
// first.
void XObservationItem::createSet()
{
    // A set made earlier for this model (a rebuilt item) gives way to the new one.
    delete m_model->observationSet();
    observation = new ZObservation(m_model, this);
    m_model->setObservationSet(observation);
    m_pData = observation;
    // The model deletes the set before the tree deletes this item.
    connect(observation, &QObject::destroyed, this, [this] { m_pData = nullptr; });
}

// Expects createSet to have run, since the drawing takes the set and the settings table fetches it
// through observationSet. The property table is borrowed from the model item, whereas the settings
// table is made here.
void XObservationItem::createVisualAndTables(bool show)
{
    m_visual = new VObservation(this, observation);
    m_pVisual = m_visual;
    m_visual->Create();
    if (show)
        m_visual->Show(true);
    m_pPropertyTable = m_modelItem ? m_modelItem->propertyTable() : nullptr;
    m_pSettingTable = new XObservationSettingTable(this, settingDock());
}

// The two kinds lead to different constructors: a stored set passes key and caption and reads its
// settings, while a new one passes the caption alone and starts from a fresh set.
void XObservationItem::registerFactory()
{
    registerModelChildItemFactory(ModelChildItemKind::ObservationPoints, [](const ModelChildItemRequest& request) -> XItem* {
        return new XObservationItem(request.modelItem, request.parent, request.key, request.caption);
    });
    registerModelChildItemFactory(ModelChildItemKind::NewObservationPoints, [](const ModelChildItemRequest& request) -> XItem* {
        return new XObservationItem(request.modelItem, request.parent, request.caption);
    });
}

void XObservationItem::setWorkbookOpener(const std::function<void(const QString&)>& open)
{
    // An empty std::function tests as false, so it selects the default opener instead of being
    // stored and throwing when called.
    workbookOpener() = open ? open : openWithDesktop;
}

XObservationSettingTable* XObservationItem::observationSettingTable() const
{
    return qobject_cast<XObservationSettingTable*>(m_pSettingTable);
}

// ---- Menu ----

QList<QAction*> XObservationItem::contextMenuActions(QObject* parent)
{
    // The given parent owns the actions, so their lifetime is that of the menu or other object
    // passed in. The list depends on the state of the set at this moment and has to be built anew
    // for each popup.
    QList<QAction*> actions;
    // Returns the action so that the caller can adjust it afterwards, as the shapefile entry does
    // when it is disabled.
    auto add = [&](const QString& icon, const QString& text, const QString& tip, void (XObservationItem::*slot)()) {
        auto* action = new QAction(QIcon(icon), text, parent);
        action->setToolTip(tip);
        connect(action, &QAction::triggered, this, slot);
        actions << action;
        return action;
    };
    auto separator = [&] {
        auto* action = new QAction(parent);
        action->setSeparator(true);
        actions << action;
    };
    add(QStringLiteral(":/images/edit.png"), QStringLiteral("Edit Data..."),
        tr("Open the Observation Dialog for editing data."), &XObservationItem::EditData);
    separator();
    add(QStringLiteral(":/images/import.png"), QStringLiteral("Import Observation Points and Data"),
        tr("Import observation points and observation data\nfrom an Excel file."), &XObservationItem::ImportFromExcelFile);
    separator();
    add(QStringLiteral(":/images/export.png"), QStringLiteral("Export to Excel File"),
        tr("Save all observation points and observations to an Excel file."), &XObservationItem::ExportToExcelFile);
    // Without points the menu ends here, leaving editing, import and Excel export. Shapefile
    // export and deletion need at least one point.
    if (!observation || observation->points.isEmpty())
        return actions;
    QAction* shapefile =
        add(QStringLiteral(":/images/export.png"), QStringLiteral("Export to Shapefile"),
            tr("Save the observation points at the current layer\nin the Shapefile format."), &XObservationItem::ExportToShapefile);
    // Disabled only when both parts are invisible: a radius of 0 with visible labels keeps the
    // entry enabled. The negated comparison also counts a NaN radius as not visible.
    if (!(observation->ObservationPointRadius > 0) && !observation->LabelVisible) {
        shapefile->setEnabled(false);
        shapefile->setToolTip(tr("This function is disabled because observation points and \nlabels are not visible."));
    }
    separator();
    add(QStringLiteral(":/images/delete.png"), QStringLiteral("Delete All Observation Points"), QString(),
        &XObservationItem::deleteAllObservationPoints);
    return actions;
}

void XObservationItem::showContextMenu()
{
    // The menu lives on the stack and parents its actions, so they are destroyed with it once exec
    // returns.
    XMenu menu;
    menu.addActions(contextMenuActions(&menu));
    menu.exec(QCursor::pos());
}

// ---- Commands ----

void XObservationItem::EditData()
{
    if (!m_model)
        return;
    // The dialog receives the text last picked on the map, or an empty string when there is no
    // drawing. The display is updated only if the dialog is accepted.
    ObservationDialog dialog(dialogWindow(), m_model, m_visual ? m_visual->pickedText : QString(), settingsFilePath());
    if (dialog.exec() == QDialog::Accepted)
        updateObject(false);
}

void XObservationItem::deleteAllObservationPoints()
{
    if (!observation)
        return;
    // No is the default button, and any answer other than Yes leaves the points untouched.
    if (UserInteraction::current().question(tr("Do you want to delete all observation points\nand their data?"),
                                            UserInteraction::Yes | UserInteraction::No, UserInteraction::No)
        != UserInteraction::Yes)
        return;
    observation->DeleteAllPoints();
    updateObject(false);
}

void XObservationItem::ExportToExcelFile()
{
    if (!observation)
        return;
    // Trimming makes a name of blanks count as empty, so it ends the command just as a cancelled
    // dialog does.
    const QString fileName =
        UserInteraction::current().saveFileName(tr("Save As"), tr("Observation Files (*.xlsx)")).trimmed();
    if (fileName.isEmpty())
        return;
    WaitScope wait;
    QString error;
    ObservationWorkbook workbook(*observation);
    // The wait state is ended before the opener or the error message runs, so neither appears
    // while the application still signals that it is busy.
    if (workbook.exportToFile(fileName, &error)) {
        wait.end();
        workbookOpener()(fileName);
    } else if (!error.isEmpty()) {
        wait.end();
        UserInteraction::error(error);
    }
}

// Checks a workbook before import and returns true only if the log could be opened and the check
// passed. The log is written to the model folder, so a folder that may not be written ends the
// check before the workbook is read.
bool XObservationItem::VerifyExcelFile(const QString& fileName)
{
    if (!observation || !m_model || !m_model->ModelFolderMayBeWritten())
        return false;
    const QString logPath = ObservationWorkbook::newImportLogPath(m_model->GetModelFolderPath(true));
    bool logOpened = false;
    ObservationWorkbook workbook(*observation);
    const bool passed = workbook.verify(fileName, logPath, &logOpened);
    // Tested before the result, because without a log there is nothing to show the user; the
    // import is then refused whatever verify returned.
    if (!logOpened) {
        UserInteraction::warning(tr("Could not open the following file for writing import log.\n%1\n").arg(logPath));
        return false;
    }
    if (session())
        GAppData::registerTemporaryFile(logPath);
    if (passed)
        return true;
    if (UserInteraction::current().question(
            tr("The selected Excel workbook contains error(s).\nDo you want to review the error log?"),
            UserInteraction::Yes | UserInteraction::No, UserInteraction::No)
        == UserInteraction::Yes)
        TextEditorLauncher::openInTextEditor(logPath, enginePaths().textEditor);
    return false;
}

void XObservationItem::ImportFromExcelFile()
{
    if (!observation)
        return;
    const QString fileName =
        UserInteraction::current().openFileName(tr("Open File"), tr("Observation Files (*.xlsx)")).trimmed();
    // The order matters: an empty name is not verified, and importFile is reached only after
    // verification has passed.
    if (fileName.isEmpty() || !VerifyExcelFile(fileName))
        return;
    WaitScope wait;
    ObservationWorkbook workbook(*observation);
    if (!workbook.importFile(fileName)) {
        wait.end();
        UserInteraction::warning(tr("Failed to open the Excel workbook."));
        return;
    }
    // Switches the item on before the update, so imported points are displayed even if the item
    // was off.
    setOn(true);
    updateObject(false);
}

void XObservationItem::ExportToShapefile()
{
    const QString fileName = FileChoices::saveShapefile();
    if (!fileName.isEmpty())
        exportToShapefile(fileName);
}

// Exports for the grid's current layer and passes the map rotation along. The result is the
// exporter's own, or false when the set or model is gone.
bool XObservationItem::exportToShapefile(const QString& fileName)
{
    if (!observation || !m_model)
        return false;
    return exportObservationShapefile(*observation, fileName, m_model->grid().currentLayer, m_model->mapRotation());
}
