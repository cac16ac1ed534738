#include "menus/ToolMenu.h"
#include "menus/DataMenu.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "app/Mainform.h"
#include "common/XStatusBarLabels.h"
#include "model/XModflowItem.h"
#include "common/RulerDialog.h"
#include "common/XCanvas3D.h"
#include "view/ActiveModelAccess.h"
#include "view/XInteractorStyleRubberBandZoom.h"
#include "view/XInteractorStyleTrackball.h"
#include "view/XInteractorStyle_MeasureTool.h"

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QSignalBlocker>

#include <vtkRenderWindowInteractor.h>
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

bool checked(QAction* ToolMenu::*member)
{
    ToolMenu* menu = ToolMenu::instance();
    return menu && (menu->*member) && (menu->*member)->isChecked();
}

}  // namespace

ToolMenu::ToolMenu(const QString& title, QMainWindow* mainWindow) : QMenu(title, mainWindow)
{
    mainWindow->menuBar()->addMenu(this);
    m_ruler = new RulerDialog(mainWindow, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    m_ruler->initialize();
    if (gAppData && gAppData->canvas)
        m_ruler->setMeasureDisplay(gAppData->canvas);
    createActions(mainWindow);
    fillMenu(mainWindow);
    fillToolBars(mainWindow);
    enterNavigationMode();
    connect(panAction, &QAction::triggered, this, &ToolMenu::Navigation_slot);
    connect(zoomAction, &QAction::triggered, this, &ToolMenu::Zoom_slot);
    connect(m_ruler, &RulerDialog::closed, this, &ToolMenu::rulerClosed);
    connect(finishEditAction, &QAction::triggered, this, &ToolMenu::FinishEdit_slot);
    connect(cellByCellAction, &QAction::triggered, this, &ToolMenu::CBC_slot);
    connect(polylineAction, &QAction::triggered, this, &ToolMenu::Polyline_slot);
    connect(polygonAction, &QAction::triggered, this, &ToolMenu::Polygon_slot);
    connect(measureAction, &QAction::toggled, this, &ToolMenu::Measure_slot);
}

ToolMenu* ToolMenu::instance() { return qobject_cast<ToolMenu*>(toolMenuPointer); }

bool ToolMenu::isCellByCellChecked() { return checked(&ToolMenu::cellByCellAction); }
bool ToolMenu::isPolylineChecked() { return checked(&ToolMenu::polylineAction); }
bool ToolMenu::isPolygonChecked() { return checked(&ToolMenu::polygonAction); }
bool ToolMenu::isPinChecked() { return checked(&ToolMenu::pinAction); }

void ToolMenu::createActions(QMainWindow* mainWindow)
{
    panAction = newAction(mainWindow, tr("Pan Tool"), QStringLiteral("Ctrl+P"));
    zoomAction = newAction(mainWindow, tr("Zoom Tool"), QStringLiteral("Ctrl+Z"));
    observationAction = newAction(mainWindow, tr("Observation Tool"));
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

    for (QAction* action : {panAction, zoomAction, observationAction, modpathAction, measureAction, pinAction,
                            rotationAction, cellByCellAction, polygonAction, polylineAction, cellCopyAction,
                            layerCopyAction, gridSizeCopyAction, gridSplitCopyAction})
        action->setCheckable(true);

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
    m_dataMenu = new DataMenu(this);
    addMenu(m_dataMenu);
    addSeparator();
    for (QDockWidget* dock : mainWindow->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
        addAction(dock->toggleViewAction());
}

void ToolMenu::fillToolBars(QMainWindow* mainWindow)
{
    m_navigationToolBar = mainWindow->addToolBar(QStringLiteral("Navigation"));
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

void ToolMenu::CBC_slot() { m_toolMode = CellByCellMode; }
void ToolMenu::Polyline_slot() { m_toolMode = PolylineMode; }
void ToolMenu::Polygon_slot() { m_toolMode = PolygonMode; }

template <class Style>
void ToolMenu::activateStyle(Style* style, int toolMode)
{
    XCanvas3D* canvas = gAppData ? gAppData->canvas : nullptr;
    if (canvas && style) {
        canvas->m_interactor->SetInteractorStyle(style);
        style->State = 99;
        style->OnMouseMove();
    }
    m_toolMode = toolMode;
}

void ToolMenu::Navigation_slot()
{
    XCanvas3D* canvas = gAppData ? gAppData->canvas : nullptr;
    activateStyle(canvas ? canvas->m_trackballStyle : nullptr, PanMode);
}

void ToolMenu::Zoom_slot()
{
    XCanvas3D* canvas = gAppData ? gAppData->canvas : nullptr;
    activateStyle(canvas ? canvas->m_zoomStyle : nullptr, ZoomMode);
}

void ToolMenu::Measure_slot(bool on)
{
    if (!on) {
        // Another tool took over: the window closes without handing the map back to the Pan Tool.
        const QSignalBlocker blocker(m_ruler);
        m_ruler->close();
        return;
    }
    m_ruler->setWindowTitle(tr("Measure"));
    m_ruler->SetUnit();
    m_ruler->show();
    XCanvas3D* canvas = gAppData ? gAppData->canvas : nullptr;
    activateStyle(canvas ? canvas->m_measureStyle : nullptr, MeasureMode);
}

void ToolMenu::rulerClosed()
{
    panAction->setChecked(true);
    Navigation_slot();
}

void ToolMenu::setEditActionsEnabled(bool on)
{
    for (QAction* action : {cellByCellAction, polylineAction, polygonAction, cellCopyAction, layerCopyAction,
                            rowSliceAction, columnSliceAction})
        action->setEnabled(on);
}

namespace {

// The model item shows the edited object's cell-by-cell input.
void showCellByCellInput()
{
    if (gAppData)
        gAppData->CBC_slot();
}

}  // namespace

void ToolMenu::enterNavigationMode()
{
    m_modelEditorToolBar->setEnabled(false);
    setEditActionsEnabled(false);
    gridSizeCopyAction->setEnabled(false);
    gridSplitCopyAction->setEnabled(false);

    cellByCellAction->setChecked(true);
    panAction->setChecked(true);
    for (QAction* action : {cellCopyAction, layerCopyAction, gridSizeCopyAction, gridSplitCopyAction})
        action->setChecked(false);

    finishEditAction->setEnabled(false);
    clearMaskAction->setEnabled(false);
    m_dataMenu->setEnabled(false);

    const bool modelActive = gAppData && gAppData->activeModel;
    for (QAction* action : {rowSliceAction, columnSliceAction, pinAction, rotationAction, locationAction})
        action->setEnabled(modelActive);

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
    showCellByCellInput();
}

void ToolMenu::enterGridEditMode()
{
    m_modelEditorToolBar->setEnabled(true);
    setEditActionsEnabled(false);
    gridSizeCopyAction->setEnabled(true);
    gridSplitCopyAction->setEnabled(true);

    panAction->setChecked(true);
    Navigation_slot();

    finishEditAction->setEnabled(true);
    clearMaskAction->setEnabled(false);
    m_dataMenu->setEnabled(false);
    m_dataMenu->setActionsEnabled(false, false, false);
    cellByCellAction->setChecked(true);
    showCellByCellInput();
}

void ToolMenu::disableModpathTool()
{
    modpathAction->setEnabled(false);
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
    XModflowItem* model = ActiveModelAccess::item();
    ZObjectData* edited = ActiveModelAccess::editingData();
    if (!model || !edited)
        return;
    if (!model->EndPackageEditing(edited, true))
        return;
    // The equal-value highlight of the grid view is not drawn yet, so there is none to remove.
    gAppData->lastPickedVisual = nullptr;
    gAppData->lastPickedId.clear();
    if (gAppData->canvas)
        gAppData->canvas->render();
    if (gAppData->mainWindow) {
        gAppData->mainWindow->updateModelMenus(model);
        gAppData->mainWindow->endEditMode();
    }
    if (XStatusBarLabels* labels = gAppData->statusLabels) {
        labels->SetDataName(QString());
        labels->SetDataType(QString());
    }
    finishEditAction->setEnabled(false);
}
