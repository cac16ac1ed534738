/*
 * Builds the tree item of one groundwater model, fills it from a new, imported or stored model,
 * and carries out the view and editing commands for that model. The constructors lay out the
 * folders first and then create the model object, whose constructor calls back into adoptModel to
 * set m_model and connect its notices. Stored child objects become tree items through
 * LoadChildItem, which needs those folders. An edit runs from StartPackageEditing to
 * EndPackageEditing, and the two share the package set's editingData and m_temporaryEditObject.
 * Single-shot timers gather bursts of cursor moves and project changes into one refresh.
 */
#include "gui/model/XModflowItem.h"
#include "core/runs/PestConnectionWatch.h"
#include "gui/widgets/FileOfferPrompt.h"
#include "gui/tree/EditFinishQuestion.h"
#include "gui/canvas/MapView.h"
#include "gui/model/ModelSelection.h"
#include "gui/tree/WindowUpdateHold.h"

#include "gui/model/ModelChildItemKinds.h"
#include "gui/model/XModflowGridItem.h"
#include "core/model/ZModflowGridData.h"
#include "gui/model/XModflowFolder.h"
#include "gui/model/XModflowPackageItem.h"
#include "gui/model/XModflowPropertyTable.h"
#include "gui/model/XModflowSettingTable.h"
#include "gui/runs/ModflowOutputDialog.h"
#include "gui/model/XContourFolder.h"
#include "gui/model/XFlowPathFolder.h"
#include "gui/model/XFlowVectorFolder.h"
#include "gui/model/XInputDataFolder.h"
#include "gui/model/XPackageFolder.h"
#include "gui/model/XParameterContourFolder.h"
#include "gui/model/XVisualizationFolder.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ZModflowPackageDisplay.h"
#include "core/model/ModelDataStore.h"
#include "gui/model/WorkingFilesPrompt.h"
#include "core/app/AppGlobals.h"
#include "gui/app/XMainWindow.h"
#include "core/app/XEnum.h"
#include "core/project/ProjectSession.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/widgets/XMenu.h"
#include "gui/app/XToolMenu.h"
#include "core/project/BusyScope.h"
#include "core/interaction/UserInteraction.h"
#include "gui/tree/XObjectList.h"
#include "platform/TextEditorLauncher.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

#include <vtkCamera.h>
#include <vtkRenderer.h>

#include <algorithm>

namespace {


// Lets pending paints and timers run while clicks and keys stay queued, so that no user command
// starts in the middle of the caller's work.
void processEventsWithoutInput()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

XMainWindow* mainform()
{
    return XItem::mainWindow();
}

// A refused or cancelled import leaves nothing in the project folder: the folder goes now, unless
// the person asked to read its log, when it waits for the next save.
void discardRefusedImportFolder(ZModflowData& model, const ProjectSession* session)
{
    // Without a session nothing can be waiting for a save, so the folder is removed at once.
    const bool awaitsSave = session && session->pendingFolderDeletions.contains(model.GetModelFolderPath(false));
    if (!awaitsSave)
        model.removeRefusedImportFolder(false);
}

}  // namespace

// Leaves an item with an empty model; createNewModel or importNameFile must follow before the item
// has a settings table or a grid item.
XModflowItem::XModflowItem(XModflowFolder* folder, const QString& caption, ToBeMade)
    : XItem(folder, caption), m_folder(folder)
{
    initialize();
    {
        const WindowUpdateHold treeBuild(dialogWindow());
        createFolders(true);
    }
    // The pointer is not lost: the model's constructor hands itself to adoptModel, which sets
    // m_model, so the next line can already read it. The destructor deletes the model.
    new ZModflowData(this, QString());
    m_objectId = m_model->m_id;
}

void XModflowItem::createNewModel(const NewModelSettings& settings)
{
    if (!m_model)
        return;
    // On refusal both m_model and m_pData are cleared, because adoptModel pointed them at the same
    // object. A null model() afterwards tells the caller to delete the item.
    if (!m_model->InitializeNewModel(settings)) {
        delete m_model;
        m_model = nullptr;
        m_pData = nullptr;
        return;
    }
    WaitScope wait;
    setText(0, m_model->m_qsDisplayName);
    setOn(true);
    setExpanded(true);
    m_model->LoadCurrentLayerICBOUND();
    m_model->LoadCurrentLayerIBOUND();
    // The required packages come before the grid item, which draws nothing while the model has no
    // basic package.
    m_model->CreateRequiredPackages();
    CreateGridItem();
    CreateObservationItem();
    m_pSettingTable = new XModflowSettingTable(this, settingDock());
    m_bCreated = true;
    if (m_model)
        m_model->sessionLink().markProjectChanged();  // a new model is a change; the view that shows it is none
    zoomToModel(1);
}

void XModflowItem::importNameFile(const ImportSetup& setup, ProgressTick* tick)
{
    // Runs set-up, import and item building in that order. A missing or cancelled set-up gives an
    // empty ImportOutcome, so it takes the same path as an import that failed.
    if (!m_model)
        return;
    // The set-up dialog picks the name file and runs the first phase; the model does the rest.
    const bool setUp = setup && setup(*m_model);
    const ImportOutcome imported = setUp ? m_model->ImportModelFromNameFile(tick) : ImportOutcome{};
    if (!imported) {
        // A log shown to the person keeps its folder until the project is next saved.
        if (FileOfferPrompt::accepted(imported.log)) {
            // The log is opened first, then the folder is put on hold with the true argument. The
            // discard below finds it among the pending deletions and leaves it, where otherwise it
            // would remove the log being read.
            UserInteraction::current().showTextFile(imported.log.path);
            m_model->removeRefusedImportFolder(true);
        }
        // Must precede the delete, as the folder path is asked of the model.
        discardRefusedImportFolder(*m_model, session());
        delete m_model;
        m_model = nullptr;
        m_pData = nullptr;
        return;
    }
    // The transport part of a SEAWAT model offers its log when it was not read.
    FileOfferPrompt::offerModelLog(m_model->modelItem(), imported.log);
    // Taken again after the import; the constructor set it from the still empty model.
    m_objectId = m_model->m_id;
    // The window stays painted during the import's own steps; the model's items are built unseen.
    const WindowUpdateHold treeBuild(dialogWindow());
    WaitScope wait;
    if (m_model->grid().discretization)
        m_model->grid().discretization->UpdateGridPoints();
    setText(0, m_model->m_qsDisplayName);
    setOn(true);
    setExpanded(true);
    // The imported packages get their items before CreateRequiredPackages adds what the import did
    // not bring.
    createImportedPackageItems();
    m_model->LoadCurrentLayerICBOUND();
    m_model->LoadCurrentLayerIBOUND();
    m_model->CreateRequiredPackages();
    // Drawn only now that the model has its basic package.
    CreateGridItem();
    CreateObservationItem();
    m_pSettingTable = new XModflowSettingTable(this, settingDock());
    m_bCreated = true;
    if (m_model)
        m_model->sessionLink().markProjectChanged();  // a new model is a change; the view that shows it is none
    zoomToModel(1);
}

// The tree items of the imported boundary packages, in the order of their kinds' tree places.
void XModflowItem::createImportedPackageItems()
{
    using Kind = PackageKind;
    for (Kind kind : PackageKindTable::kindsByPlace(&PackageKindInfo::treePlace)) {
        // Kinds the model lacks give null and are passed over. The GetPackageItem test keeps a
        // data type that already has an item from getting a second one.
        ZModflowPackage* package = m_model->packageSet().typedPackage(kind);
        if (package && !GetPackageItem(package->m_Type))
            LoadChildItem(modelDataTypeName(package->m_Type), package->m_id);
    }
}

XModflowItem::XModflowItem(XModflowFolder* folder, const QString& key, const QString& caption)
    : XItem(folder, caption), m_folder(folder)
{
    initialize();
    // The folders must exist before the model is read, since LoadChildItem looks up its parent
    // among them and creates nothing without one. They are not switched on here, unlike those of a
    // new model.
    createFolders(false);
    new ZModflowData(this, key);
    m_objectId = m_model->m_id;
    // Replaces the caption passed in, which stood only until the stored name was known.
    setText(0, m_model->m_qsDisplayName);
    if (m_model->grid().discretization)
        m_model->m_endDateTime = m_model->grid().discretization->GetEndDateTime();
    const ProjectSession* session = m_model->sessionLink().session();
    // Data from a legacy project or an old data version has its time-related packages marked
    // modified. The old-version flag is then cleared, so the model no longer reports itself as
    // old.
    if ((session && session->legacyProject) || m_model->isOldDataVersion()) {
        m_model->MarkPackagesModified(XEnum::MDT_TIME);
        m_model->setOldDataVersion(false);
    }
    m_model->CreateRequiredPackages();
    m_pSettingTable = new XModflowSettingTable(this, settingDock());
    m_bCreated = true;
}

// Shared by both constructors and run before any model exists, so nothing here may read m_model.
// It sets up the timers, the engine's signals and the property table.
void XModflowItem::initialize()
{
    // The tree's recursive operations (redrawing the map after opening a project among them)
    // descend into the model as into a folder.
    m_bIsFolder = true;
    m_editRefreshTimer.setInterval(1000);
    m_editRefreshTimer.setSingleShot(true);
    connect(&m_editRefreshTimer, &QTimer::timeout, this, &XModflowItem::updateTimer_slot);
    // With a zero interval the timer fires when control returns to the event loop. Three changes
    // marked within one handler restart it three times but cause one refreshRunMarks.
    m_runMarkTimer.setSingleShot(true);
    m_runMarkTimer.setInterval(0);
    connect(&m_runMarkTimer, &QTimer::timeout, this, &XModflowItem::refreshRunMarks);
    connect(&m_engine, &EngineProcess::outputLine, this, &XModflowItem::engineOutput);
    connect(&m_engine, &EngineProcess::errorOccurred, this, &XModflowItem::processStartError);
    connect(&m_engine, &EngineProcess::finished, this, &XModflowItem::runFinished);
    setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    m_pPropertyTable = new XModflowPropertyTable(nullptr, this, settingsFilePath());
}

// The fixed sub-tree: "Input Data" with "Packages", and "Visualization" with its four folders.
void XModflowItem::createFolders(bool switchOn)
{
    // Each parent is made before its children: Packages hangs under Input Data, and the four layer
    // folders under Visualization.
    m_inputFolder = new XInputDataFolder(this, this, QStringLiteral("Input Data"));
    m_packageFolder = new XPackageFolder(this, m_inputFolder, QStringLiteral("Packages"));
    m_visualizationFolder = new XVisualizationFolder(this, this, QStringLiteral("Visualization"));
    m_parameterContourFolder =
        new XParameterContourFolder(this, m_visualizationFolder, QStringLiteral("Input Parameter Contours"));
    m_contourFolder = new XContourFolder(this, m_visualizationFolder, QStringLiteral("Result Contours"));
    m_flowVectorFolder = new XFlowVectorFolder(this, m_visualizationFolder, QStringLiteral("Flow Vectors"));
    m_flowPathFolder = new XFlowPathFolder(this, m_visualizationFolder, QStringLiteral("MODPATH"));
    // childFolders() reads all seven members, so this loop can only stand after the last of them
    // is made.
    for (XItem* folder : childFolders())
        folder->m_bIsFolder = true;
    if (!switchOn)
        return;
    // Only these three are switched on and opened; the four folders under Visualization stay as
    // they were made.
    for (XItem* folder : {static_cast<XItem*>(m_inputFolder), static_cast<XItem*>(m_packageFolder),
                          static_cast<XItem*>(m_visualizationFolder)}) {
        folder->setOn(true);
        folder->setExpanded(true);
    }
}

XModflowItem::~XModflowItem()
{
    // Set first, because showObject and refreshRunMarks test it and return when the teardown below
    // reaches them.
    m_bDestroying = true;
    m_editRefreshTimer.stop();
    m_runMarkTimer.stop();
    // Cut before anything is deleted, so that a late output line or end of run does not arrive at
    // a half-destroyed item.
    m_engine.disconnect(this);
    // The agents of a run the item no longer follows.
    stopAgents();
    delete m_console;
    if (m_showDataTimerId != 0)
        killTimer(m_showDataTimerId);
    deleteTables();
    if (m_model && m_temporaryEditObject && m_model->packageSet().editingData != m_temporaryEditObject)
        m_temporaryEditObject = nullptr;
    // The model deletes its packages: their items must not delete them a second time.
    for (const QPointer<XItem>& item : qAsConst(m_packageItems))
        if (auto* packageItem = qobject_cast<XModflowPackageItem*>(item.data()))
            packageItem->releasePackage();
    // The grid item also outlives this body and clears m_gridItem when it goes; it must let go of
    // this item before then.
    if (m_gridItem)
        m_gridItem->forgetModelItem();
    delete m_model;
    m_model = nullptr;
    m_pData = nullptr;
    if (ModelSelection* selection = modelSelection())
        selection->forget(this);
}

// Called from inside the model's constructor, so m_model is valid as soon as "new ZModflowData"
// returns. Map view, session and preferences are passed on here, and the view and session may be
// null.
void XModflowItem::adoptModel(ZModflowData* model)
{
    m_model = model;
    m_pData = model;
    model->setMapRotation(mapView() ? &mapView()->rotation() : nullptr);
    model->sessionLink().setSession(session());
    model->sessionLink().setPreferences(preferencesToChange());
    listenTo(model->notices());
    // The session outlives a single model, so an item that adopts again would connect a second
    // time; the unique connection prevents that. QOverload picks the start() without an interval.
    if (ProjectSession* projectSession = session())
        connect(projectSession, &ProjectSession::changeMarked, &m_runMarkTimer, QOverload<>::of(&QTimer::start),
                Qt::UniqueConnection);
    // The result layers of a project just opened show what their stored model says.
    m_runMarkTimer.start();
}

void XModflowItem::listenTo(const ModelNotices& notices)
{
    // ShowData also has an overload without arguments, so the one taking the cell index is named
    // explicitly.
    connect(&notices, &ModelNotices::cellDataChanged, this, qOverload<int>(&XModflowItem::ShowData),
            Qt::UniqueConnection);
    connect(&notices, &ModelNotices::arrayChanged, this, &XModflowItem::CellDataChangedSignal, Qt::UniqueConnection);
    connect(&notices, &ModelNotices::gridChanged, this, &XModflowItem::RefreshGridView, Qt::UniqueConnection);
    connect(&notices, &ModelNotices::editDataLoaded, this, &XModflowItem::UpdateGridCursor, Qt::UniqueConnection);
    connect(&notices, &ModelNotices::gridRefined, this, &XModflowItem::dropResultsOfOldGrid, Qt::UniqueConnection);
}

void XModflowItem::refreshRunMarks()
{
    // A call that comes during a run is dropped, not postponed; the marks are looked at again when
    // the timer is next started or the slot is called.
    if (m_bDestroying || !m_model || IsRunning())
        return;
    for (XItem* item : subtreeItems())
        item->refreshRunMark();
}

QList<ZItemLink*> XModflowItem::subtreeLinks() const
{
    QList<ZItemLink*> links;
    for (XItem* item : subtreeItems())
        links << item;
    return links;
}

// The order must match folderKeys(), because childFolder uses a key's index directly in this list.
// It differs from the order of creation: the flow path folder is fifth here but made last.
QList<XItem*> XModflowItem::childFolders() const
{
    return {m_inputFolder,          m_packageFolder,  m_visualizationFolder, m_parameterContourFolder,
            m_flowPathFolder, m_contourFolder, m_flowVectorFolder};
}

XItem* XModflowItem::childFolder(const QString& key) const
{
    const int index = folderKeys().indexOf(key);
    // An unknown key gives index -1 and so null; the fourth key, index 3, gives the parameter
    // contour folder.
    return index < 0 ? nullptr : childFolders()[index];
}

QList<XItem*> XModflowItem::subtreeItems() const
{
    QList<XItem*> items;
    // A lambda cannot name itself, hence the std::function captured by reference. An item is added
    // before its children are walked, which gives pre-order, and an entry that is no XItem is left
    // out while its children are still visited.
    std::function<void(const QTreeWidgetItem*)> walk = [&](const QTreeWidgetItem* entry) {
        for (int i = 0; i < entry->childCount(); ++i) {
            if (XItem* child = XItem::fromTreeItem(entry->child(i)))
                items << child;
            walk(entry->child(i));
        }
    };
    walk(this);
    return items;
}

QStringList XModflowItem::siblingModelIds() const
{
    QStringList ids;
    if (!m_folder)
        return ids;
    // Items that hold no model yet, or none after a refused import, contribute no id.
    for (XModflowItem* item : m_folder->GetModelItems())
        if (item != this && item->model())
            ids << item->model()->m_id;
    return ids;
}

// Looks up the row of the type key, then the factory of its kind and the parent folder, and gives
// up quietly when one is missing. The factory receives everything in the request, so it needs no
// knowledge of the row.
void XModflowItem::LoadChildItem(const QString& typeKey, const QString& key)
{
    const std::optional<ModelChildItemRow> row = modelChildItemRow(typeKey);
    if (!row)
        return;
    const ModelChildItemFactory& create = modelChildItemFactory(row->kind);
    XItem* parent = childFolder(row->folderKey);
    if (!create || !parent)
        return;
    ModelChildItemRequest request;
    request.modelItem = this;
    request.parent = parent;
    request.key = key;
    request.typeKey = typeKey;
    request.caption = row->caption;
    request.dataType = XEnum::modelDataTypeFromKey(typeKey);
    request.ownerType = row->ownerType;
    XItem* item = create(request);
    if (!item)
        return;
    // Kinds flagged this way are pointless without their data, so the fresh item is deleted again
    // when its object could not be loaded.
    if (row->dropWithoutData && !item->getData()) {
        delete item;
        return;
    }
    // Only packages are registered by data type; GetPackageItem and the destructor's release loop
    // rely on this entry.
    if (row->kind == ModelChildItemKind::Package)
        SetPackageItem(request.dataType, item);
}

void XModflowItem::CreateObservationItem()
{
    // A model that already has an observation set, for instance from its import, keeps it and no
    // second item is made.
    if (!m_inputFolder || !m_model || m_model->observationSet())
        return;
    const ModelChildItemFactory& create = modelChildItemFactory(ModelChildItemKind::NewObservationPoints);
    if (!create)
        return;
    UserInteraction::current().statusNote(tr("Building Model (Observation Points)..."));
    ModelChildItemRequest request;
    request.modelItem = this;
    request.parent = m_inputFolder;
    request.caption = tr("Observation Points");
    create(request);
}

// ---------------------------------------------------------------------------------------------
// Active model and view

ZFDModel* XModflowItem::modelObject() const
{
    return m_model;
}

ModelGrid* XModflowItem::modelGrid() const
{
    return m_model ? &m_model->grid() : nullptr;
}

ModelPackageSet* XModflowItem::modelPackages() const
{
    return m_model ? &m_model->packageSet() : nullptr;
}

bool XModflowItem::isActiveModel() const
{
    const ModelSelection* selection = modelSelection();
    return selection && selection->isActive(this);
}

void XModflowItem::setAsActiveModel()
{
    // Has an effect only while the item hangs directly under its model folder, not when it was
    // taken out of the tree.
    if (!m_folder || QTreeWidgetItem::parent() != m_folder)
        return;
    if (mapView() && mapView()->canvas())
        mapView()->canvas()->UpdateView();
    m_folder->SetActiveModel(this);
    if (XMainWindow* window = mainform())
        window->setMenusEnabled(isVisibleInTree());
    if (mapView() && mapView()->canvas())
        mapView()->canvas()->UpdateView();
}

void XModflowItem::ZoomTo()
{
    zoomToModel(20);
}

// A new or imported model is shown at once: an animation would draw twenty frames of a map
// still being built.
void XModflowItem::zoomToModel(int steps)
{
    MapView* view = mapView();
    if (!view || !m_model || !m_model->grid().discretization)
        return;
    const QList<ZPoint2D> corners = m_model->grid().discretization->GetModelCorners(false);
    if (corners.isEmpty())
        return;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    // The corners are mapped to view coordinates before the box is taken, so a rotated map is
    // still enclosed. The first corner seeds the limits; starting from zero would stretch the box
    // to the origin for distant coordinates.
    for (int i = 0; i < corners.size(); ++i) {
        const ZPoint2D p = view->mapToView(corners[i]);
        xmin = i == 0 ? p.x : std::min(xmin, p.x);
        xmax = i == 0 ? p.x : std::max(xmax, p.x);
        ymin = i == 0 ? p.y : std::min(ymin, p.y);
        ymax = i == 0 ? p.y : std::max(ymax, p.y);
    }
    if (!view->canvas())
        return;
    view->updateViewScaleFactors();
    const double w = view->worldWidthPerScale();
    const double h = view->worldHeightPerScale();
    // A view without size would cause a division by zero in the scale.
    if (w <= 0 || h <= 0)
        return;
    // The larger of the two ratios makes both directions fit, with 5 % margin. A box of 2000 by
    // 900 with w = 4 and h = 3 gives max(500, 300) * 1.05 = 525.
    const double scale = std::max((xmax - xmin) / w, (ymax - ymin) / h) * 1.05;
    if (scale <= 0)
        return;
    view->canvas()->AnimateCamera((xmin + xmax) / 2, (ymin + ymax) / 2, scale, steps, 1000);
    view->updateInteractorStyle();  // the map style's read-outs follow the new view
}

void XModflowItem::showSettings()
{
    dropHighlight(true);
    if (isVisibleInTree())
        showOwnTables();
    else
        showDefaultTables();
    // While an object is in edit the menus stay locked as ReloadModelData left them, so selecting
    // the item must not enable them.
    if (isActiveModel() && m_model && !m_model->packageSet().editingData)
        if (XMainWindow* window = mainform())
            window->setMenusEnabled(isVisibleInTree());
    if (XToolMenu* tools = toolMenu())
        tools->disableModpathTool();
}

void XModflowItem::showObject(bool render)
{
    if (m_bDestroying)
        return;
    // The edited package's polylines belong to the package display, not to the base item, so they
    // are shown and hidden separately. They appear only if the item is visible in the tree, while
    // hideObject removes them without that test.
    if (ZModflowPackage* edited = editedPackage(); edited && isVisibleInTree())
        edited->display().showPolylines(render);
    XItem::showObject(render);
}

void XModflowItem::hideObject(bool render)
{
    if (ZModflowPackage* edited = editedPackage())
        edited->display().hidePolylines(render);
    XItem::hideObject(render);
}

void XModflowItem::setVisible(bool on, bool render)
{
    if (!m_model)
        return;
    if (isActiveModel() && !m_model->packageSet().editingData)
        if (XMainWindow* window = mainform())
            window->setMenusEnabled(isVisibleInTree());
    // The base is called only on a real change, which saves showing or hiding the whole item again
    // for the same state.
    if (on != m_bOn)
        XItem::setVisible(on, render);
}

void XModflowItem::showContextMenu()
{
    QMenu menu(treeWidget());
    // Changing the active model or removing one is offered only in interaction mode 0; a missing
    // map view counts as that mode.
    const bool navigating = !mapView() || mapView()->interactionMode == 0;
    menu.addAction(QIcon(":/images/goto.png"), "Zoom to Model", this, &XModflowItem::ZoomTo);
    QAction* active = menu.addAction("Set as Active Model", this, &XModflowItem::setAsActiveModel);
    active->setEnabled(!isActiveModel() && navigating);
    QAction* remove = menu.addAction(QIcon(":/images/remove.png"), "Remove Model", [this] {
        if (auto* tree = qobject_cast<XObjectList*>(treeWidget())) {
            // removeObject takes no argument, so this item is made the current one first.
            tree->setCurrentItem(this);
            tree->removeObject();
        }
    });
    remove->setEnabled(navigating);
    if (previousSibling() || nextSibling())
        menu.addSeparator();
    if (previousSibling())
        menu.addAction(QIcon(":/images/northarrow.png"), "Move Up", this, &XItem::moveUp);
    if (nextSibling())
        menu.addAction(QIcon(":/images/southarrow.png"), "Move Down", this, &XItem::moveDown);
    XObjectList::execMenu(menu);
}

// ---------------------------------------------------------------------------------------------
// Editing

ZModflowPackage* XModflowItem::editedPackage() const
{
    return m_model ? m_model->packageSet().editedPackage() : nullptr;
}

// The order matters: the object is registered as edited, the window changes mode, the tools are
// set up, and only then does the package start its edit. Returns false only without a model or
// package; a missing tree or selection just skips the steps that need it.
bool XModflowItem::StartPackageEditing(ZModflowPackage* package, bool temporary,
                                       const std::function<void()>& setUpTools)
{
    if (!m_model || !package)
        return false;
    m_model->packageSet().editingData = package;
    m_temporaryEditObject = temporary ? package : nullptr;
    if (XMainWindow* window = mainform())
        window->beginEditMode();
    if (setUpTools)
        setUpTools();
    WorkingFilesPrompt::askBeforeEdit(*m_model);
    // The layer buffers are reloaded and the menus locked only if the package reports that its
    // edit started.
    if (package->StartEdit())
        ReloadModelData();
    // Data whose item is the model item itself has no tree entry of its own to select.
    if (XItem* packageItem = XItem::of(package->m_pItem); packageItem && packageItem != this)
        if (auto* tree = qobject_cast<XObjectList*>(treeWidget())) {
            tree->setCurrentItem(packageItem);
            packageItem->showSettings();
        }
    ModelSelection* selection = modelSelection();
    if (!selection)
        return true;
    selection->announceEditedDataName(package->m_qsDisplayName);
    const QString extent = package->is2D || package->isTwoDimensional() ? QStringLiteral("2D") : QStringLiteral("3D");
    // The stored period counts from 0, so currentStressPeriod 0 in a three-dimensional,
    // time-dependent package is announced as "[3D, Stress Period 1]".
    const QString time = package->isTimeDependent || package->isPeriodDependent()
                             ? QStringLiteral("Stress Period %1").arg(m_model->grid().currentStressPeriod + 1)
                             : QStringLiteral("Time-independent");
    selection->announceEditedDataKind(QStringLiteral("[%1, %2]").arg(extent, time));
    return true;
}

bool XModflowItem::ReloadModelData()
{
    WaitScope wait;
    // Paints what is pending before the loading starts; the second call below shows the result and
    // the disabled menus.
    processEventsWithoutInput();
    if (m_model) {
        ShowData(m_model->grid().GetCurrentCellIndex3D());
        m_model->LoadCurrentLayerICBOUND();
        m_model->LoadCurrentLayerIBOUND();
    }
    if (XMainWindow* window = mainform())
        for (QMenu* menu : window->modelMenus())
            menu->setEnabled(false);
    processEventsWithoutInput();
    return true;
}

bool XModflowItem::EndPackageEditing(ZObjectData* object, bool askToSave)
{
    if (!object)
        return true;
    // Copied before anything else, since the object may be deleted below while the signal at the
    // end still needs its id.
    const bool announceFinish = m_editFinishedIds.contains(object);
    const int finishedId = m_editFinishedIds.value(object);
    // An edit that kept its changes marked the project itself; an edit left unchanged or
    // discarded changes nothing, however much is drawn again.
    XItem::RedrawOnly redraw;
    // When the user cancels, editingData, the temporary object and the announcement id all stay,
    // so the edit goes on and can be ended later.
    if (!EditFinishQuestion::finish(*object, askToSave))
        return false;
    m_editFinishedIds.remove(object);
    if (object->m_qsObjectType == modelDataTypeName(XEnum::MDT_Grid)) {
        if (ZModflowDiscretization* dis = m_model ? m_model->grid().discretization : nullptr) {
            // Edges, corners and points are derived from the edited grid and must be renewed
            // before RefreshGridView draws from them.
            dis->UpdateEdgeCoordinates();
            dis->UpdateModelCorners();
            dis->UpdateGridPoints();
        }
        RefreshGridView();
    } else {
        // Data counts as stored when the project holds its basic settings, under the type name
        // followed by "_BasicSettingsXML".
        const bool stored = m_model
            && ModelDataStore::modelDataExists(m_model->m_id, QStringLiteral("ModelData"),
                                                object->m_qsObjectType + QStringLiteral("_BasicSettingsXML"));
        // The test against this item matters for arrays that have the model item as their own:
        // without it, ending such an edit would delete the whole model item.
        if (!stored && object->m_pItem && object->m_pItem != this) {
            delete object->m_pItem;  // a package made for this edit and never saved
        } else if (object == m_temporaryEditObject) {
            // The model must drop its pointer before the object is deleted. From here on the
            // object may be gone in either branch and must not be read.
            if (m_model && m_model->packageSet().editingData == object)
                m_model->packageSet().editingData = nullptr;
            delete object;
        }
    }
    m_temporaryEditObject = nullptr;
    if (m_model)
        m_model->packageSet().editingData = nullptr;
    refreshShownChildren();
    processEventsWithoutInput();
    if (mapView())
        mapView()->render();
    // Sent last, when the edit is closed and the map drawn, so that a receiver finds no object in
    // edit.
    if (announceFinish)
        emit EditFinished(finishedId);
    return true;
}

void XModflowItem::RequestShowData()
{
    // Restarting the wait means that moves at 0, 50 and 100 ms lead to one ShowData, at about 220
    // ms.
    if (m_showDataTimerId != 0)
        killTimer(m_showDataTimerId);
    m_showDataTimerId = startTimer(120);
}

void XModflowItem::timerEvent(QTimerEvent* event)
{
    if (!event || event->timerId() != m_showDataTimerId || m_showDataTimerId == 0)
        return;
    // A timer from startTimer repeats until killed. The id is reset before ShowData, so
    // isShowDataPending is already false while the data is shown.
    killTimer(m_showDataTimerId);
    m_showDataTimerId = 0;
    ShowData(-1);
}

void XModflowItem::updateTimer_slot()
{
    // A package returned here also proves that m_model is set, so it is used below without a test.
    ZModflowPackage* package = editedPackage();
    if (!package)
        return;
    const int type = package->m_Type;
    // A grid edit reloads both boundary buffers of the current layer. Edits of the boundary, top
    // and bottom arrays refresh nothing here, and other packages have their own tree item updated.
    if (type == XEnum::MDT_Grid) {
        m_model->LoadCurrentLayerICBOUND();
        m_model->LoadCurrentLayerIBOUND();
    } else if (type != XEnum::MDT_IBOUND && type != XEnum::MDT_ICBOUND && type != XEnum::MDT_CellTop
               && type != XEnum::MDT_CellBottom && package->m_pItem) {
        package->m_pItem->updateObject(false);
    }
}

// ---------------------------------------------------------------------------------------------
// Input modes of the edited package

void XModflowItem::finishModeSwitch()
{
    if (!mapView() || !mapView()->mainRenderer())
        return;
    // Shapes just shown may lie outside the camera's near and far planes and would be cut off
    // without new clipping planes.
    mapView()->mainRenderer()->ResetCameraClippingRange();
    mapView()->render();
}

void XModflowItem::showShapeInput(bool polygons, bool polylines)
{
    if (ZModflowPackage* package = editedPackage())
        package->display().showShapeInput(polygons, polylines);
}

// The three input modes follow one pattern: set the model's cell-by-cell flag, choose the shape
// visual, redraw. Here neither polygons nor polylines take input, and without an edited package
// only the flag and the redraw remain.
void XModflowItem::setCBCMode()
{
    if (m_model)
        m_model->setCellByCellMode(true);
    showShapeInput(false, false);
    finishModeSwitch();
}

void XModflowItem::setPolygonMode()
{
    if (m_model)
        m_model->setCellByCellMode(false);
    showShapeInput(true, false);
    finishModeSwitch();
}

void XModflowItem::setPolylineMode()
{
    if (m_model)
        m_model->setCellByCellMode(false);
    showShapeInput(false, true);
    finishModeSwitch();
}

// ---------------------------------------------------------------------------------------------
// Current cell

void XModflowItem::DeleteFolderChildren(const QString& folderKey)
{
    // The folder itself stays in the tree, ready for new items; an unknown key does nothing.
    if (XItem* folder = childFolder(folderKey))
        folder->deleteAllChildren();
}

// Runs on the model's gridRefined notice, as these layers were drawn for the cells of the former
// grid. Input data and packages are not touched.
void XModflowItem::dropResultsOfOldGrid()
{
    for (const char* folder : {"FlowVectorFolder", "FlowPathFolder", "ContourFolder", "ParameterContourFolder"})
        DeleteFolderChildren(QString::fromLatin1(folder));
}
