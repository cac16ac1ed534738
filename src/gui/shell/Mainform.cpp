#include "shell/Mainform.h"

#include "app/ApplicationInfo.h"
#include "app/ShellObjects.h"

#include "app/GAppData.h"
#include "app/InterfaceGlobals.h"
#include "app/InterfaceSettings.h"
#include "app/SettingsFile.h"
#include "app/XUpdateTimer.h"
#include "widgets/AboutDialog.h"
#include "canvas/AppDataElevationHost.h"
#include "widgets/DialogParent.h"
#include "canvas/MapView.h"
#include "widgets/MessageFunctions.h"
#include "widgets/StoredWindowGeometry.h"
#include "widgets/ToolBarTexts.h"
#include "canvas/XCanvas3D.h"
#include "widgets/XMenu.h"
#include "widgets/XProgressBar.h"
#include "widgets/XStatusBarLabels.h"
#include "widgets/XStatusNotice.h"
#include "maps/BasemapModel.h"
#include "maps/XOSMFolder.h"
#include "menus/DiscretizationMenu.h"
#include "menus/HelpMenu.h"
#include "menus/ModelMenu.h"
#include "menus/PackageMenu.h"
#include "menus/ParameterMenu.h"
#include "menus/ToolMenu.h"
#include "model/ModelSelection.h"
#include "model/XModflowItem.h"
#include "runs/ModflowRunDialog.h"
#include "shell/FileMenu.h"
#include "tree/PreferencesDialog.h"
#include "tree/XFolder.h"
#include "tree/XItem.h"
#include "tree/XObjectDockWindow.h"
#include "tree/XObjectList.h"
#include "tree/XObjectListContents.h"
#include "tree/XPropertyDockWindow.h"
#include "tree/XSettingDockWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QTimerEvent>

#include <vtkObject.h>
#include <vtkRenderWindow.h>

#include <utility>

namespace {
void flushEvents() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
}  // namespace

Mainform::Mainform(QWidget* parent, Qt::WindowFlags flags) : XMainWindow(parent, flags)
{
    setupForm();
    const int textHeight = QFontMetrics(font()).boundingRect(QStringLiteral("X")).height();
    statusBar()->setFixedHeight(std::max(textHeight + 4, 24));
    m_toolMenu = nullptr;
    toolMenuPointer = nullptr;
    discretizationMenuPointer = nullptr;
    init();
    m_noteTimerId = 0;
}

Mainform::~Mainform()
{
    XObjectList::saveAsHandler() = nullptr;
    ModflowRunDialog::projectSaver() = nullptr;
    if (gAppData && gAppData->mainWindow == this) {
        gAppData->updateTimer->watch(nullptr);
        setDialogParent(nullptr);
        XItem::setMainWindow(nullptr);
        XItem::setDocks(nullptr, nullptr);
        gAppData->objectTree = nullptr;
        gAppData->mainWindow = nullptr;
        gAppData->mainWindowWidget = nullptr;
        gAppData->mainWindowReady = false;
        gAppData->progressBar = nullptr;
        gAppData->statusLabels = nullptr;
        AppDataElevationHost::setMapView(nullptr);
        AppDataElevationHost::setStatusLabels(nullptr);
        gAppData->settingDock = gAppData->propertyDock = nullptr;
    }
    toolMenuPointer = nullptr;
    discretizationMenuPointer = nullptr;
}

void Mainform::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Mainform"));
    resize(898, 600);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    gridLayout_2 = new QGridLayout(widget);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    setCentralWidget(widget);
    menubar = new QMenuBar(this);
    menubar->setObjectName(QStringLiteral("menubar"));
    menubar->setGeometry(QRect(0, 0, 898, 26));
    setMenuBar(menubar);
    languageChange();
}

QString Mainform::settingsGroup() { return QStringLiteral("MainWindow"); }

void Mainform::init()
{
    vtkObject::GlobalWarningDisplayOff();
    gAppData->mainWindow = this;
    gAppData->mainWindowWidget = this;
    setDialogParent(this);
    XItem::setMainWindow(this);

    m_canvas = new XCanvas3D(gAppData->mapView(), this);
    setCentralWidget(m_canvas);
    widget = nullptr;
    gridLayout_2 = nullptr;
    connect(m_canvas, &XCanvas3D::resized, this, [this] {
        if (m_ready)
            showResolutionNote();
    });
    connect(m_canvas, &XCanvas3D::mouseEntered, this, &Mainform::showNote);
    gAppData->session().projectFileName = QStringLiteral("untitled");

    auto* progress = new XProgressBar(this);
    gAppData->progressBar = progress;
    statusBar()->addPermanentWidget(progress, 300);
    progress->hide();
    statusBar()->addPermanentWidget(new XStatusNotice(this), 0);
    auto* labels = new XStatusBarLabels(this);
    statusBar()->addPermanentWidget(labels, 0);
    gAppData->statusLabels = labels;
    m_canvas->setStatusLabels(labels);
    AppDataElevationHost::setMapView(&gAppData->mapView());
    AppDataElevationHost::setStatusLabels(labels);

    m_tocDock = new XObjectDockWindow(tr("Table of Contents"), &gAppData->mapView(), &gAppData->folderStates, this);
    m_canvas->setObjectTree(m_tocDock->objectList());
    m_settingsDock = new XSettingDockWindow(tr("Settings"), this);
    m_propertiesDock = new XPropertyDockWindow(tr("Properties"), this);
    m_tocDock->setRefreshTimer(gAppData->updateTimer);
    m_settingsDock->setRefreshTimer(gAppData->updateTimer);
    m_propertiesDock->setRefreshTimer(gAppData->updateTimer);
    m_tocDock->setObjectName(QStringLiteral("TOC"));
    m_settingsDock->setObjectName(QStringLiteral("Settings"));
    m_propertiesDock->setObjectName(QStringLiteral("Properties"));
    for (QDockWidget* dock : {static_cast<QDockWidget*>(m_tocDock), static_cast<QDockWidget*>(m_settingsDock),
                              static_cast<QDockWidget*>(m_propertiesDock)})
        addDockWidget(Qt::LeftDockWidgetArea, dock);
    resizeDocks({m_tocDock, m_settingsDock, m_propertiesDock}, {280, 280, 280}, Qt::Horizontal);
    gAppData->settingDock = m_settingsDock;
    gAppData->propertyDock = m_propertiesDock;
    gAppData->objectTree = m_tocDock->objectList();
    XItem::setDocks(m_settingsDock, m_propertiesDock);

    m_fileMenu = new FileMenu(tr("&File"), this);
    m_toolMenu = new ToolMenu(tr("&Tools"), this, gAppData->mapView());
    toolMenuPointer = m_toolMenu;
    m_toolMenu->getPackageMenu()->setProgressBar(progress);
    m_discretizationMenu = new DiscretizationMenu(tr("&Discretization"), this);
    discretizationMenuPointer = m_discretizationMenu;
    m_parameterMenu = new ParameterMenu(tr("&Parameters"), this);
    m_modelMenu = new ModelMenu(tr("&Models"), this);
    m_helpMenu = new HelpMenu(tr("&Help"), this);
    // After the menu's own connections: the tool mode is set before the model item shows the
    // edited package's input of that kind.
    ModelSelection& selection = ModelSelection::instance();
    connect(&selection, &ModelSelection::modelMenusChanged, this, &Mainform::updateModelMenus);
    connect(m_toolMenu, &ToolMenu::editModeEndRequested, this, &Mainform::endEditMode);
    connect(&selection, &ModelSelection::editedDataNameChanged, labels, &XStatusBarLabels::SetDataName);
    connect(&selection, &ModelSelection::editedDataKindChanged, labels, &XStatusBarLabels::SetDataType);
    connect(m_toolMenu->cellByCellAction, &QAction::triggered, this, [&selection] {
        if (XModflowItem* item = selection.activeModel())
            item->setCBCMode();
    });
    connect(m_toolMenu->polylineAction, &QAction::triggered, this, [&selection] {
        if (XModflowItem* item = selection.activeModel())
            item->setPolylineMode();
    });
    connect(m_toolMenu->polygonAction, &QAction::triggered, this, [&selection] {
        if (XModflowItem* item = selection.activeModel())
            item->setPolygonMode();
    });

    connect(m_fileMenu, &FileMenu::noteRequested, this, &Mainform::showNote);
    connect(m_fileMenu, &FileMenu::windowTitleUpdateRequested, this, &Mainform::updateWindowTitle);
    connect(m_fileMenu, &FileMenu::editModeEndRequested, this, &Mainform::endEditMode);
    connect(m_fileMenu, &FileMenu::settingsWriteRequested, this, &Mainform::writeSettings);
    connect(m_fileMenu, &FileMenu::preferencesRequested, this, [this] {
        PreferencesDialog dialog(gAppData, this);
        if (dialog.exec() == QDialog::Accepted)
            m_canvas->UpdateView();
    });
    connect(m_fileMenu, &FileMenu::defaultConfigurationRequested, this, &Mainform::loadDefaultConfiguration);
    // The object tree is what a save stores and an opened project fills; its folders show their
    // stored open and on states before the view is drawn.
    XObjectList* objectList = m_tocDock->objectList();
    m_projectContents = std::make_unique<XObjectListContents>(objectList);
    m_fileMenu->setProjectContents(m_projectContents.get());
    XObjectList::saveAsHandler() = [this] {
        if (m_fileMenu)
            m_fileMenu->fileSaveAs();
    };
    ModflowRunDialog::projectSaver() = [this] { saveProject(); };
    connect(m_fileMenu, &FileMenu::projectLoaded, objectList, [objectList] { objectList->restoreFolderStates(); });
    connect(m_fileMenu, &FileMenu::projectLoaded, m_canvas, &XCanvas3D::UpdateView);
    connect(m_fileMenu, &FileMenu::progressChanged, progress, &XProgressBar::SetProgress);
    connect(gAppData, &GAppData::projectClosed, this, &Mainform::updateWindowTitle);
    // The window's modified state follows the project's change mark.
    connect(&gAppData->session(), &ProjectSession::changedStateChanged, this, &QWidget::setWindowModified);
    connect(gAppData->updateTimer, &XUpdateTimer::viewUpdateNeeded, m_canvas, &XCanvas3D::UpdateView);

    for (QToolBar* bar : findChildren<QToolBar*>())
        showTextsWhereNoPicture(*bar);
    m_canvas->render();
    readSettings();
    m_ready = true;
    gAppData->mainWindowReady = true;
    gAppData->updateTimer->watch(m_canvas);
    setMenusEnabled(false);
}

void Mainform::saveProject()
{
    if (m_fileMenu)
        m_fileMenu->fileSave();
}

QList<QMenu*> Mainform::modelMenus() const { return {m_discretizationMenu, m_parameterMenu, m_modelMenu}; }

void Mainform::languageChange() { setWindowTitle(tr("Gravale")); }

void Mainform::readSettings()
{
    if (!StoredWindowGeometry(settingsGroup()).restore(this))
        setWindowState(windowState() | Qt::WindowMaximized);
    {
        SettingsFile settings(GAppData::settingsFile());
        if (settings.contains(InterfaceSettings::mainWindowDocks, settingsGroup())) {
            restoreState(settings.value(InterfaceSettings::mainWindowDocks, settingsGroup()), 0);
            holdBackFloatingDocks();
        }
    }
    gAppData->readSettings();
}

void Mainform::holdBackFloatingDocks()
{
    if (isVisible())
        return;
    // A floating dock is a window of its own for the main window: shown before the main window
    // is mapped, a window manager may leave it unmapped while Qt takes it for shown.
    for (QDockWidget* dock : findChildren<QDockWidget*>())
        if (dock->isFloating() && !dock->isHidden()) {
            dock->hide();
            m_heldBackDocks << dock;
        }
}

void Mainform::showEvent(QShowEvent* event)
{
    XMainWindow::showEvent(event);
    // The show event comes before the window is mapped: the docks follow once it is.
    if (!m_heldBackDocks.isEmpty())
        QMetaObject::invokeMethod(this, &Mainform::showHeldBackDocks, Qt::QueuedConnection);
}

void Mainform::showHeldBackDocks()
{
    for (QDockWidget* dock : std::exchange(m_heldBackDocks, {}))
        dock->show();
}

void Mainform::writeSettings()
{
    StoredWindowGeometry(settingsGroup()).store(this);
    SettingsFile(GAppData::settingsFile()).setValue(InterfaceSettings::mainWindowDocks, saveState(0), settingsGroup());
    gAppData->writeSettings();
}

void Mainform::loadDefaultConfiguration()
{
    if (!m_ready)
        return;
    gAppData->session().coordinateSystemId = gAppData->preferences().defaultCoordinateSystemId;
    bool cursorSet = setWaitCursor();
    gAppData->session().busy = true;
    gAppData->session().pendingFileDeletions.clear();
    gAppData->session().pendingFolderDeletions.clear();
    gAppData->mapView().setRotation(PlaneRotation());
    gAppData->mapView().rotationToolChecked = false;
    gAppData->mapView().setBaseMapRefresh(1);
    flushEvents();
    m_canvas->ResetCamera();
    m_canvas->ShowLastSavedLocation();
    applyBaseMapFolderState();
    m_fileMenu->setSaveActionsDisabled(false);
    endEditMode();
    setProjectChanged(false);
    gAppData->session().projectPath.clear();
    gAppData->session().projectFileName = QStringLiteral("untitled");
    updateWindowTitle();
    gAppData->session().busy = false;
    restoreWaitCursor(cursorSet);
}

void Mainform::applyBaseMapFolderState()
{
    XFolder* folder = nullptr;
    if (gAppData->objectTree)
        for (XFolder* candidate : gAppData->objectTree->folders())
            if (candidate->text(0) == QLatin1String("Base Maps"))
                folder = candidate;
    const bool geographic = gAppData->session().coordinateSystemId == 0;
    if (folder) {
        // Base maps lie under a georeferenced map only: a Cartesian project has none.
        folder->setOn(geographic);
        folder->setExpanded(geographic);
        folder->setDisabled(!geographic);
    }
    if (geographic) {
        gAppData->mapView().baseMaps = BasemapModel::readOwnMaps();
        emit gAppData->defaultBaseMapsRequested();
    }
}

void Mainform::showResolutionNote()
{
    gAppData->mapView().updateViewScaleFactors();
    gAppData->progressBar->ShowText(
        QStringLiteral("Map Viewer Resolution: %1 x %2").arg(m_canvas->width()).arg(m_canvas->height()));
    restartNoteTimer();
}

void Mainform::restartNoteTimer()
{
    if (m_noteTimerId != 0)
        killTimer(m_noteTimerId);
    m_noteTimerId = startTimer(5000);
}

void Mainform::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (m_ready)
        showResolutionNote();
}

void Mainform::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_noteTimerId) {
        killTimer(m_noteTimerId);
        m_noteTimerId = 0;
        gAppData->progressBar->hide();
    }
    QMainWindow::timerEvent(event);
}

void Mainform::showNote(const QString& text)
{
    XProgressBar* progress = gAppData->progressBar;
    // A note never hides a running progress bar, but it takes the place of an older note.
    if (!progress || progress->isShowingProgress())
        return;
    progress->ShowText(text);
    restartNoteTimer();
}

void Mainform::hideNote()
{
    if (XProgressBar* progress = gAppData->progressBar)
        progress->hide();
}

void Mainform::setMenusEnabled(bool on)
{
    for (QMenu* menu : modelMenus())
        menu->setEnabled(on);
    for (QAction* action : m_toolMenu->actions()) {
        const QString text = action->text();
        if (text == QLatin1String("Observation Tool") || text == QLatin1String("Row Cross-Section Tool")
            || text == QLatin1String("Column Cross-Section Tool"))
            action->setEnabled(on);
    }
    flushEvents();
}

void Mainform::beginEditMode()
{
    if (m_discretizationMenu)
        m_discretizationMenu->goToFirstPeriod();
    gAppData->mapView().interactionMode = 1;
    if (m_toolMenu)
        m_toolMenu->enterDataEditMode();
    if (m_discretizationMenu)
        m_discretizationMenu->enterDataEditMode();
}

void Mainform::beginGridEditMode()
{
    gAppData->mapView().interactionMode = 2;
    if (m_toolMenu)
        m_toolMenu->enterGridEditMode();
    if (m_discretizationMenu)
        m_discretizationMenu->enterGridEditMode();
}

void Mainform::endEditMode()
{
    gAppData->mapView().interactionMode = 0;
    if (m_toolMenu)
        m_toolMenu->enterNavigationMode();
    const bool modelActive = ModelSelection::instance().activeModel() != nullptr;
    for (QMenu* menu : modelMenus())
        menu->setEnabled(modelActive);
    if (m_discretizationMenu)
        m_discretizationMenu->enterNavigationMode();
    statusBar()->clearMessage();
    if (ModelSelection::instance().activeModel())
        ModelSelection::instance().activeModel()->setCBCMode();
}

void Mainform::updateModelMenus(XModflowItem* item)
{
    if (m_parameterMenu)
        m_parameterMenu->updateActions(item);
    if (m_discretizationMenu)
        m_discretizationMenu->updateMenu(item);
    if (m_modelMenu)
        m_modelMenu->updateMenu(item);
}

void Mainform::updateWindowTitle()
{
    const QString name = gAppData->session().projectFileName.isEmpty() ? QStringLiteral("untitled") : gAppData->session().projectFileName;
    const QString title = QStringLiteral("%1 - [%2]").arg(ApplicationInfo::applicationName(), name);
    setWindowTitle(title);
    gAppData->publishWindowTitle(title);
}

void Mainform::closeEvent(QCloseEvent* event)
{
    if (const XOSMFolder* baseMaps = XOSMFolder::instance(); baseMaps && baseMaps->IsLoadingTiles()) {
        event->ignore();
        return;
    }
    const int answer = [this] {
        gAppData->mapView().setBaseMapRefresh(1);
        return m_fileMenu->askToSave();
    }();
    if (answer == QMessageBox::Cancel) {
        event->ignore();
        gAppData->mapView().setBaseMapRefresh(0);
        m_canvas->UpdateView();
        return;
    }
    gAppData->session().closing = true;
    flushEvents();
    writeSettings();
    m_fileMenu->discardOrKeep(answer);
    event->accept();
}
