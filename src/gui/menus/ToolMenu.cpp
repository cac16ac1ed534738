/*
 * Creates the tool actions once, shares them between the menu and two toolbars, and moves them
 * between a navigation, a data-edit and a grid-edit state. A click on a map tool reaches its slot,
 * which passes through activateTool to the map's style switch and to m_toolMode. Code that changes
 * the tool checks the action and then calls the slot itself, because setChecked emits toggled but
 * not triggered. The active model is looked up in the shared ModelSelection at each use, so no
 * model pointer is kept between calls.
 */
#include "gui/menus/ToolMenu.h"
#include "gui/canvas/MapView.h"
#include "gui/menus/DataMenu.h"

#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "gui/canvas/RulerDialog.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/model/ActiveModelAccess.h"
#include "gui/dialogs/LocationDialog.h"
#include "gui/menus/ModflowMenu.h"
#include "gui/menus/PackageMenu.h"
#include "gui/model/VModflowGridMask.h"
#include "gui/model/XModflowFolder.h"
#include "gui/model/XModflowGridItem.h"
#include "gui/model/ModelMapRotation.h"
#include "core/model/ModelGrid.h"
#include "core/model/PackageCurrentCell.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "gui/widgets/MessageFunctions.h"

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QIcon>
#include <QSpinBox>
#include <QTabWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QSignalBlocker>

#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <QToolBar>

namespace {

QAction* newAction(QMainWindow* parent, const QString& text, const QString& shortcut = QString(),
                   const QString& tip = QString())
{
    auto* action = new QAction(text, parent);
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
    if (!tip.isEmpty()) {
        action->setStatusTip(tip);
        action->setToolTip(tip);
    }
    return action;
}

// One opener serves every ToolMenu. It starts as an empty std::function, which tests false, and
// the section tools use that test to decide whether they are available.
ToolMenu::SectionWindowOpener& sectionWindowOpener()
{
    static ToolMenu::SectionWindowOpener opener;
    return opener;
}

// The discretization of the active model; null without one.
ZModflowDiscretization* activeDiscretization(const ModelSelection& selection)
{
    const ModelGrid* grid = ActiveModelAccess::grid(selection);
    return grid ? grid->discretization : nullptr;
}

}  // namespace

ToolMenu::ToolMenu(const QString& title, QMainWindow* mainWindow, ModelSelection& selection, ProjectSession& session,
                   MapView& view, Preferences& preferences, const QString& settingsFile, QWidget* dialogWindow)
    : XToolMenu(title, mainWindow), m_selection(selection), m_view(view), m_settingsFile(settingsFile),
      m_dialogWindow(dialogWindow), m_mainWindow(mainWindow)
{
    // The view is told of the menu first and the destructor takes the menu off again, so the view
    // has to outlive the menu.
    m_view.attachToolMenu(this);
    mainWindow->menuBar()->addMenu(this);
    m_ruler = new RulerDialog(session, preferences, settingsFile, mainWindow,
                              Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    m_ruler->initialize();
    if (m_view.canvas())
        m_ruler->setMeasureDisplay(m_view.canvas());
    createActions(mainWindow);
    // The Data sub-menu's commands come with the data menus; the Package sub-menu is complete.
    m_dataMenu = new DataMenu(this, m_selection, m_view, m_dialogWindow);
    m_packageMenu = new PackageMenu(this, m_selection, m_dialogWindow, m_settingsFile);
    // Both fill methods need the actions of createActions, and fillMenu also needs the Data and
    // Package sub-menus. enterNavigationMode then uses the model-editor toolbar, so it has to
    // follow fillToolBars.
    fillMenu(mainWindow);
    fillToolBars(mainWindow);
    // Runs before the connections below, so the check states set here call no slot. No style
    // switch can be set yet either: the Pan Tool is only recorded, and the map's style stays as it
    // is.
    enterNavigationMode();
    connect(panAction, &QAction::triggered, this, &ToolMenu::Navigation_slot);
    connect(rotationAction, &QAction::triggered, this, &ToolMenu::Rotation_slot);
    connect(locationAction, &QAction::triggered, this, &ToolMenu::ZoomToLocation_slot);
    connect(zoomAction, &QAction::triggered, this, &ToolMenu::Zoom_slot);
    connect(modpathAction, &QAction::triggered, this, &ToolMenu::Modpath_slot);
    connect(observationAction, &QAction::triggered, this, &ToolMenu::Observation_slot);
    connect(m_ruler, &RulerDialog::closed, this, &ToolMenu::rulerClosed);
    connect(clearMaskAction, &QAction::triggered, this, &ToolMenu::ClearMask_Slot);
    connect(rowSliceAction, &QAction::triggered, this, &ToolMenu::RowSlice_slot);
    connect(columnSliceAction, &QAction::triggered, this, &ToolMenu::ColumnSlice_slot);
    connect(finishEditAction, &QAction::triggered, this, &ToolMenu::FinishEdit_slot);
    connect(cellByCellAction, &QAction::triggered, this, &ToolMenu::CBC_slot);
    connect(polylineAction, &QAction::triggered, this, &ToolMenu::Polyline_slot);
    connect(polygonAction, &QAction::triggered, this, &ToolMenu::Polygon_slot);
    // The Measure Tool and the copy tools listen to toggled, not triggered, because they also have
    // work to do when they are switched off, whether by a click, by their action group or by
    // setChecked.
    connect(measureAction, &QAction::toggled, this, &ToolMenu::Measure_slot);
    connect(gridSizeCopyAction, &QAction::toggled, this, &ToolMenu::GridSize_Copy_slot);
    connect(gridSplitCopyAction, &QAction::toggled, this, &ToolMenu::GridSplit_Copy_slot);
    connect(cellCopyAction, &QAction::toggled, this, &ToolMenu::CBC_Copy_slot);
}

ToolMenu::~ToolMenu() { m_view.detachToolMenu(this); }

void ToolMenu::setSectionWindowOpener(const SectionWindowOpener& opener)
{
    // Replaces the shared opener but does not touch existing actions. They follow it the next time
    // setSectionToolsEnabled runs, for instance through one of the enter methods.
    sectionWindowOpener() = opener;
}


// The cast also gives null when the object registered at the view is not a ToolMenu.
ToolMenu* ToolMenu::of(const MapView& view) { return qobject_cast<ToolMenu*>(view.toolMenu()); }

void ToolMenu::createActions(QMainWindow* mainWindow)
{
    panAction = newAction(mainWindow, tr("Pan Tool"), QStringLiteral("Ctrl+P"));
    zoomAction = newAction(mainWindow, tr("Zoom Tool"), QStringLiteral("Ctrl+Z"));
    observationAction = newAction(mainWindow, tr("Observation Tool"));
    // The Observation and Modpath tools start disabled and no method of this class enables them;
    // that is left to the code that has something for them to work on.
    observationAction->setEnabled(false);
    modpathAction = newAction(mainWindow, tr("Modpath Tool"));
    modpathAction->setEnabled(false);
    measureAction = newAction(mainWindow, tr("Measure Tool"));
    rowSliceAction = newAction(mainWindow, tr("Row Cross-Section Tool"));
    rowSliceAction->setEnabled(false);
    columnSliceAction = newAction(mainWindow, tr("Column Cross-Section Tool"));
    columnSliceAction->setEnabled(false);
    pinAction = newAction(mainWindow, tr("Pin Tool."), QString(),
                          tr("Push down to disable map pan and zoom with the mouse."));
    rotationAction = newAction(mainWindow, tr("Rotation Tool."), QString(),
                               tr("Push down to orientate the display of\nthe active model grid horizontally."));
    locationAction = newAction(mainWindow, tr("Location Tool"), QString(), tr("Zoom to a model cell or location."));
    clearMaskAction = new QAction(tr("Remove highlight"), this);
    clearMaskAction->setStatusTip(tr("Remove highlight"));
    clearMaskAction->setToolTip(tr("Remove highlight"));
    finishEditAction = newAction(mainWindow, tr("Finish Edit"), QStringLiteral("Ctrl+F"));
    cellByCellAction = newAction(mainWindow, tr("Cell-By-Cell Tool"), QStringLiteral("Ctrl+1"));
    polygonAction = newAction(mainWindow, tr("Polygon Tool"), QStringLiteral("Ctrl+3"));
    polylineAction = newAction(mainWindow, tr("Polyline Tool"), QStringLiteral("Ctrl+2"));
    cellCopyAction = newAction(mainWindow, tr("Copy Cell Data"), QStringLiteral("Ctrl+B"));
    layerCopyAction = newAction(mainWindow, tr("Copy Layer Data"), QStringLiteral("Ctrl+L"));
    gridSizeCopyAction = newAction(mainWindow, tr("Copy Grid Size"));
    gridSplitCopyAction = newAction(mainWindow, tr("Copy Grid Split Factor"));

    const QList<QPair<QAction*, const char*>> icons{
        {panAction, ":/images/handpan32.png"},          {zoomAction, ":/images/zoom32.png"},
        {observationAction, ":/images/target.png"},     {modpathAction, ":/images/gv/particletool.png"},
        {measureAction, ":/images/ruler.png"},          {rowSliceAction, ":/images/gv/RowSlice.png"},
        {columnSliceAction, ":/images/gv/ColumnSlice.png"}, {pinAction, ":/images/gv/pin32.png"},
        {rotationAction, ":/images/gv/rotate.png"},     {locationAction, ":/images/goto.png"},
        {finishEditAction, ":/images/gv/exit.png"},     {clearMaskAction, ":/images/gv/refresh_96.png"},
        {cellByCellAction, ":/images/gv/cellbycell.png"}, {polylineAction, ":/images/gv/polyline.png"},
        {polygonAction, ":/images/gv/polygon.png"},     {cellCopyAction, ":/images/gv/cellcopy.png"},
        {layerCopyAction, ":/images/gv/layercopy.png"}, {gridSizeCopyAction, ":/images/gv/gridsizecopy.png"},
        {gridSplitCopyAction, ":/images/gv/gridsplitcopy.png"}};
    for (const auto& [action, icon] : icons)
        action->setIcon(QIcon(QLatin1String(icon)));

    // The actions left out of this list (row and column section, location, Finish Edit, Remove
    // highlight) are single commands without an on state. The pin and Copy Layer Data actions are
    // checkable but have no slot in this class, so their checked state is all they offer.
    for (QAction* action : {panAction, zoomAction, observationAction, modpathAction, measureAction, pinAction,
                            rotationAction, cellByCellAction, polygonAction, polylineAction, cellCopyAction,
                            layerCopyAction, gridSizeCopyAction, gridSplitCopyAction})
        action->setCheckable(true);

    // A QActionGroup is exclusive by default: checking one member unchecks the others. The map
    // tools and the input methods have separate groups, so one of each is on at the same time, at
    // first Pan and Cell-By-Cell.
    m_toolsGroup = new QActionGroup(this);
    for (QAction* action : {panAction, zoomAction, observationAction, modpathAction, measureAction})
        m_toolsGroup->addAction(action);
    m_inputGroup = new QActionGroup(this);
    for (QAction* action : {cellByCellAction, polygonAction, polylineAction})
        m_inputGroup->addAction(action);
    panAction->setChecked(true);
    cellByCellAction->setChecked(true);
}

void ToolMenu::fillMenu(QMainWindow* mainWindow)
{
    addActions({panAction, zoomAction, observationAction, modpathAction, measureAction});
    addSeparator();
    addActions({rowSliceAction, columnSliceAction});
    addSeparator();
    addActions({pinAction, rotationAction, locationAction});
    addSeparator();
    addAction(finishEditAction);
    addSeparator();
    addAction(clearMaskAction);
    addSeparator();
    addActions({cellByCellAction, polylineAction, polygonAction});
    addSeparator();
    addActions({cellCopyAction, layerCopyAction});
    addSeparator();
    addActions({gridSizeCopyAction, gridSplitCopyAction});
    addSeparator();
    addMenu(m_dataMenu);
    addMenu(m_packageMenu);
    addSeparator();
    // Takes the docks that are direct children of the window at this moment. A dock added after
    // the menu is built gets no toggle here.
    for (QDockWidget* dock : mainWindow->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
        addAction(dock->toggleViewAction());
}

void ToolMenu::fillToolBars(QMainWindow* mainWindow)
{
    m_navigationToolBar = mainWindow->addToolBar(QStringLiteral("Navigation"));
    // QMainWindow finds toolbars by object name when it saves and restores a layout, so changing
    // this string would cut the toolbar off from layouts stored under it.
    m_navigationToolBar->setObjectName(QStringLiteral("GVX_NatigationToolBar"));
    m_navigationToolBar->addActions({panAction, zoomAction, observationAction, modpathAction, measureAction});
    m_navigationToolBar->addSeparator();
    m_navigationToolBar->addActions({rowSliceAction, columnSliceAction});
    m_navigationToolBar->addSeparator();
    m_navigationToolBar->addActions({pinAction, rotationAction, locationAction});

    m_modelEditorToolBar = mainWindow->addToolBar(tr("Model Editor"));
    m_modelEditorToolBar->setObjectName(QStringLiteral("GVX_ModelEditorToolBar"));
    m_modelEditorToolBar->addAction(finishEditAction);
    m_modelEditorToolBar->addSeparator();
    m_modelEditorToolBar->addAction(clearMaskAction);
    m_modelEditorToolBar->addSeparator();
    m_modelEditorToolBar->addActions({cellByCellAction, polylineAction, polygonAction});
    m_modelEditorToolBar->addSeparator();
    m_modelEditorToolBar->addActions({cellCopyAction, layerCopyAction});
    m_modelEditorToolBar->addSeparator();
    m_modelEditorToolBar->addActions({gridSizeCopyAction, gridSplitCopyAction});
}

// The three input methods only record their mode. They leave the style switch alone, so the map
// keeps the style of the checked map tool while toolMode() reports the input method, for example 6
// after Cell-By-Cell although Pan is still checked.
void ToolMenu::CBC_slot() { m_toolMode = CellByCellMode; }
void ToolMenu::Polyline_slot() { m_toolMode = PolylineMode; }
void ToolMenu::Polygon_slot() { m_toolMode = PolygonMode; }

void ToolMenu::activateTool(ToolMode mode)
{
    // The switch runs before the mode is stored, so during the call toolMode() still returns the
    // previous tool.
    if (m_styleSwitch)
        m_styleSwitch(mode);
    m_toolMode = mode;
}

void ToolMenu::Navigation_slot() { activateTool(PanMode); }
void ToolMenu::Zoom_slot() { activateTool(ZoomMode); }
void ToolMenu::Modpath_slot() { activateTool(ModpathMode); }
void ToolMenu::Observation_slot() { activateTool(ObservationMode); }

void ToolMenu::Measure_slot(bool on)
{
    if (!on) {
        // Another tool took over: the window closes without handing the map back to the Pan Tool.
        const QSignalBlocker blocker(m_ruler);
        // The blocked signals keep closed from reaching rulerClosed, which would check the Pan
        // Tool over the one just chosen.
        m_ruler->close();
        return;
    }
    m_ruler->setWindowTitle(tr("Measure"));
    m_ruler->SetUnit();
    m_ruler->show();
    activateTool(MeasureMode);
}

void ToolMenu::rulerClosed()
{
    // Checking Pan unchecks Measure through the group, which runs Measure_slot(false); its close
    // is silent, so this does not loop. The call below is still needed, as setChecked does not
    // trigger Navigation_slot.
    panAction->setChecked(true);
    Navigation_slot();
}

void ToolMenu::setEditActionsEnabled(bool on)
{
    for (QAction* action : {cellByCellAction, polylineAction, polygonAction, cellCopyAction, layerCopyAction})
        action->setEnabled(on);
    // The tip an edit gave a tool it turned off goes with it: the tools' tips are their names.
    for (QAction* action : {polylineAction, polygonAction})
        action->setToolTip(QString());
    setSectionToolsEnabled(on);
    m_dataMenu->setEnabled(on);
    m_packageMenu->setEnabled(on);
}

void ToolMenu::setSectionToolsEnabled(bool on)
{
    // Without section windows the tools would do nothing.
    const bool available = on && sectionWindowOpener();
    rowSliceAction->setEnabled(available);
    columnSliceAction->setEnabled(available);
}

namespace {

// The model item shows the edited object's cell-by-cell input.
void showCellByCellInput(const ModelSelection& selection)
{
    if (XModflowItem* item = selection.activeModel())
        item->setCBCMode();
}

}  // namespace

void ToolMenu::enterNavigationMode()
{
    m_modelEditorToolBar->setEnabled(false);
    // This also turns off the section tools and the Package sub-menu. The section tools come back
    // further down if a model is active, so that call has to stay after this one.
    setEditActionsEnabled(false);
    gridSizeCopyAction->setEnabled(false);
    gridSplitCopyAction->setEnabled(false);

    // The check marks are set without a triggered signal, so CBC_slot does not run and the
    // recorded mode comes from Navigation_slot below.
    cellByCellAction->setChecked(true);
    panAction->setChecked(true);
    for (QAction* action : {cellCopyAction, layerCopyAction, gridSizeCopyAction, gridSplitCopyAction})
        action->setChecked(false);

    finishEditAction->setEnabled(false);
    clearMaskAction->setEnabled(false);
    m_dataMenu->setEnabled(false);

    const bool modelActive = m_selection.activeModel();
    for (QAction* action : {pinAction, rotationAction, locationAction})
        action->setEnabled(modelActive);
    setSectionToolsEnabled(modelActive);

    // Records the Pan Tool before disableModpathTool looks at the mode, so that call only has to
    // disable the action.
    Navigation_slot();
    disableModpathTool();
}

void ToolMenu::enterDataEditMode()
{
    m_modelEditorToolBar->setEnabled(true);
    setEditActionsEnabled(true);
    gridSizeCopyAction->setEnabled(false);
    gridSplitCopyAction->setEnabled(false);

    panAction->setChecked(true);
    Navigation_slot();

    finishEditAction->setEnabled(true);
    cellByCellAction->setChecked(true);
    clearMaskAction->setEnabled(true);
    m_dataMenu->setEnabled(true);
    // Brings the model item's input in line with the Cell-By-Cell action checked above; without an
    // active model nothing happens.
    showCellByCellInput(m_selection);
}

void ToolMenu::enterGridEditMode()
{
    m_modelEditorToolBar->setEnabled(true);
    // The section tools go off here as well and, unlike in navigation, stay off for as long as the
    // grid is edited.
    setEditActionsEnabled(false);  // the Data and Package sub-menus with them
    gridSizeCopyAction->setEnabled(true);
    gridSplitCopyAction->setEnabled(true);

    panAction->setChecked(true);
    Navigation_slot();

    finishEditAction->setEnabled(true);
    clearMaskAction->setEnabled(false);
    m_dataMenu->setEnabled(false);
    m_dataMenu->setActionsEnabled(false, false, false);
    cellByCellAction->setChecked(true);
    showCellByCellInput(m_selection);
}

void ToolMenu::disableModpathTool()
{
    modpathAction->setEnabled(false);
    // Falls back to Pan only if Modpath was the tool recorded last; any other tool stays active.
    if (m_toolMode == ModpathMode) {
        panAction->setChecked(true);
        Navigation_slot();
    }
}

void ToolMenu::resetTools()
{
    m_ruler->clearClicked();
    enterNavigationMode();
}

void ToolMenu::FinishEdit_slot()
{
    XModflowItem* model = ActiveModelAccess::item(m_selection);
    ZObjectData* edited = ActiveModelAccess::editingData(m_selection);
    if (!model || !edited)
        return;
    // The edit may refuse to end. Everything below is then skipped, and the highlight, the picked
    // object and the edit mode stay as they were.
    if (!model->EndPackageEditing(edited, true))
        return;
    ClearMask_Slot();
    // Forgets the last picked object before the map is drawn again, so no later step starts from a
    // pick made during the edit.
    m_view.lastPickedVisual = nullptr;
    m_view.lastPickedId.clear();
    if (m_view.mainRenderer())
        m_view.mainRenderer()->ResetCameraClippingRange();
    if (m_view.canvas())
        m_view.canvas()->render();
    m_selection.announceModelMenusChanged(model);
    emit editModeEndRequested();
    m_selection.announceEditedDataName(QString());
    m_selection.announceEditedDataKind(QString());
    // Set here directly, so the command is off even if no receiver of editModeEndRequested changes
    // the menu's state.
    finishEditAction->setEnabled(false);
}

void ToolMenu::ClearMask_Slot()
{
    XModflowItem* item = m_selection.activeModel();
    // The mask is reached through the active item and its grid item; if either is null there is
    // nothing to clear.
    VModflowGridMask* mask = item && item->gridItem() ? item->gridItem()->mask() : nullptr;
    if (!mask)
        return;
    mask->RemoveHighlight(true);
    mask->markedCells.clear();
}

void ToolMenu::GridSize_Copy_slot(bool on)
{
    ZModflowDiscretization* dis = activeDiscretization(m_selection);
    if (!dis)
        return;
    if (on) {
        dis->UpdateCurrentWidths();
        return;
    }
    // Switching off sets both widths to 0.0, so the values taken from the earlier cell do not
    // linger.
    dis->currentRowWidth = 0.0;
    dis->currentColumnWidth = 0.0;
}

void ToolMenu::GridSplit_Copy_slot(bool on)
{
    ZModflowDiscretization* dis = activeDiscretization(m_selection);
    if (!dis)
        return;
    if (on) {
        dis->UpdateCurrentRefinements();
        return;
    }
    // The split factors go back to 1, not to 0 as the widths do.
    dis->currentRowRefinement = 1;
    dis->currentColumnRefinement = 1;
}

void ToolMenu::CBC_Copy_slot(bool on)
{
    // Only switching on does anything: the value is read once from the edited package's current
    // cell. Without an edited package or a current cell the call has no effect.
    if (!on)
        return;
    ZModflowPackage* package = m_selection.editedPackage();
    if (PackageCurrentCell* cell = package ? package->currentCell() : nullptr)
        cell->GetCurrentCellValue();
}

void ToolMenu::RowSlice_slot()
{
    // The opener is tested here as well, because setUpArrayEditing enables the section actions by
    // the array's dimensions alone, and calling an empty std::function throws.
    if (m_selection.activeModel() && sectionWindowOpener())
        sectionWindowOpener()(m_selection, false, m_dialogWindow);
}

void ToolMenu::ColumnSlice_slot()
{
    if (m_selection.activeModel() && sectionWindowOpener())
        sectionWindowOpener()(m_selection, true, m_dialogWindow);
}

void ToolMenu::Rotation_slot()
{
    XModflowItem* active = m_selection.activeModel();
    if (!active || !active->model())
        return;
    const bool waitSet = setWaitCursor();
    // Stored before the items are refreshed, so whatever reads it during the refresh finds the new
    // state.
    m_view.rotationToolChecked = rotationAction->isChecked();
    QList<XModflowItem*> items{active};
    // Models in one folder are turned together: with an XModflowFolder as tree parent, its model
    // items replace the single active one. At the top level, or under another kind of parent, the
    // cast gives null and only the active model is handled.
    if (auto* folder = dynamic_cast<XModflowFolder*>(active->QTreeWidgetItem::parent()))
        items = folder->GetModelItems();
    for (XModflowItem* item : items)
        if (ZModflowData* model = item->model()) {
            ModelMapRotation::applyGeoreference(*model);
            item->RefreshGridView();
        }
    // Cursor and zoom follow the active model only, after its grid view has been rebuilt.
    active->UpdateGridCursor();
    active->ZoomTo();
    m_view.render();
    bool setByMe = waitSet;
    restoreWaitCursor(setByMe);
}

void ToolMenu::ZoomToLocation_slot()
{
    XModflowItem* item = m_selection.activeModel();
    ZModflowDiscretization* dis = activeDiscretization(m_selection);
    // The dialog opens only when both a model item and its discretization exist, as the cell
    // search below needs them.
    if (!item || !dis)
        return;
    LocationDialog dialog(m_mainWindow, item->model(), &m_view, m_settingsFile);
    dialog.setModal(true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const bool waitSet = setWaitCursor();
    double x = 0.0, y = 0.0;
    bool found = true;
    if (dialog.tabWidget->currentIndex() == LocationDialog::ModelCellTab) {
        // The spin boxes count from 1 and GetCellCenter from 0, with the column first: column 5
        // and row 3 become (4, 2). A false result means no zoom.
        found = dis->GetCellCenter(dialog.sbColumn->value() - 1, dialog.sbRow->value() - 1, x, y);
    } else {
        const ZPoint2D point = dialog.getLocation(&found);
        x = point.x;
        y = point.y;
    }
    if (found) {
        // The point is in map coordinates up to here and has to be converted to those of the view
        // before the zoom.
        const ZPoint2D view = m_view.mapToView(ZPoint2D(x, y));
        item->ZoomToLocation(view.x, view.y, true);
    }
    bool setByMe = waitSet;
    restoreWaitCursor(setByMe);
}

void ToolMenu::setUpArrayEditing(bool twoDimensional)
{
    if (DataMenu* data = getDataMenu()) {
        data->setActionsEnabled(true, true, true);
        data->calculateMenu()->setEnabled(true);
    }
    ModflowMenu::PackageMenuState packageMenu;
    // The Package sub-menu is switched off through the handler the Modflow menu holds, if one is
    // set, and not through m_packageMenu.
    packageMenu.enabled = false;
    if (ModflowMenu::packageMenuHandler())
        ModflowMenu::packageMenuHandler()(packageMenu);
    // For a two-dimensional array the three actions go off; otherwise they go on, also when an
    // earlier call had disabled them.
    for (QAction* action : {layerCopyAction, rowSliceAction, columnSliceAction})
        if (action)
            action->setEnabled(!twoDimensional);
}
