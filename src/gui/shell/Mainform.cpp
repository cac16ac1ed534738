/*
 * Builds the main window around the 3D canvas and joins its docks, menus and status bar to the
 * shared application data. init creates the parts and publishes them in m_data, in the shell's
 * parts and in static handlers; the destructor withdraws them, because those places can outlive
 * the window. Signals from the file menu, the tool menu and the model selection come back here to
 * change titles, notes, settings and edit modes. m_ready stays false until init is nearly done and
 * holds back work that needs the finished window.
 */
#include "gui/shell/Mainform.h"

#include "core/app/ApplicationInfo.h"

#include "gui/app/GAppData.h"
#include "gui/app/InterfaceGlobals.h"
#include "gui/app/InterfaceSettings.h"
#include "core/app/SettingsFile.h"
#include "gui/app/ShellParts.h"
#include "gui/app/XUpdateTimer.h"
#include "gui/widgets/AboutDialog.h"
#include "gui/canvas/AppDataElevationHost.h"
#include "gui/canvas/MapView.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/StoredWindowGeometry.h"
#include "gui/widgets/ToolBarTexts.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/widgets/XMenu.h"
#include "gui/widgets/MessageBoxInteraction.h"
#include "gui/widgets/XProgressBar.h"
#include "gui/widgets/XStatusBarLabels.h"
#include "gui/widgets/XStatusNotice.h"
#include "gui/app/OwnBaseMapList.h"
#include "gui/maps/XCaptionFolder.h"
#include "gui/maps/XOSMFolder.h"
#include "gui/menus/DiscretizationMenu.h"
#include "gui/menus/HelpMenu.h"
#include "gui/menus/ModelMenu.h"
#include "gui/menus/PackageMenu.h"
#include "gui/menus/ParameterMenu.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/ModelSelection.h"
#include "gui/modpath/MapToolStyles.h"
#include "gui/model/XModflowItem.h"
#include "gui/runs/ModflowRunDialog.h"
#include "gui/shell/FileMenu.h"
#include "gui/shell/Shell.h"
#include "gui/tree/PreferencesDialog.h"
#include "gui/tree/XFolder.h"
#include "gui/tree/XItem.h"
#include "gui/tree/XObjectDockWindow.h"
#include "gui/tree/XObjectList.h"
#include "gui/tree/XObjectListContents.h"
#include "gui/tree/XPropertyDockWindow.h"
#include "gui/tree/XSettingDockWindow.h"
#include "core/observations/ZObservation.h"
#include "gui/view/MapInteraction.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>
#include <QTimerEvent>

#include <vtkObject.h>
#include <vtkRenderWindow.h>

#include <utility>

namespace {
// User input stays queued while paints, timers and posted calls are delivered, so a click cannot
// start another command halfway through the step that flushes. Code after a call must still expect
// timer and queued slots to have run.
void flushEvents() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
}  // namespace

// setupForm must come first: init replaces the central widget made there and adds to the status
// bar.
Mainform::Mainform(Shell& shell, QWidget* parent, Qt::WindowFlags flags)
    : XMainWindow(parent, flags), m_shell(shell), m_data(shell.data())
{
    setupForm();
    const int textHeight = QFontMetrics(font()).boundingRect(QStringLiteral("X")).height();
    // The height follows the font but never drops below 24 pixels: a letter 12 high gives 16 and
    // so 24, a letter 30 high gives 34.
    statusBar()->setFixedHeight(std::max(textHeight + 4, 24));
    m_toolMenu = nullptr;
    init();
    m_noteTimerId = 0;
}

// Child widgets still exist while this body runs, since Qt deletes them in the base class
// destructor, so the dock and menu pointers can still be used here.
Mainform::~Mainform()
{
    // Both handlers are static and capture this window, so a call after its end would go through a
    // dangling pointer.
    XObjectList::saveAsHandler() = nullptr;
    ModflowRunDialog::projectSaver() = nullptr;
    // The shared pointers are cleared only while they still name this window; if another has
    // registered since, its entries stay as they are.
    if (m_data.mainWindow == this) {
        m_data.updateTimer->watch(nullptr);
        m_shell.parts().window = nullptr;
        XItem::setMainWindow(nullptr);
        XItem::setDocks(nullptr, nullptr);
        m_data.objectTree = nullptr;
        m_data.mainWindow = nullptr;
        m_data.mainWindowWidget = nullptr;
        m_data.mainWindowReady = false;
        m_data.progressBar = nullptr;
        m_data.statusLabels = nullptr;
        ZObservation::setElevationFactory({});
        // The message boxes' object is static in InterfaceServices and outlives the window. It is
        // detached only if it still uses this window's engines.
        if (auto* boxes = dynamic_cast<MessageBoxInteraction*>(&UserInteraction::current()))
            if (boxes->engines() == &m_data.engines) {
                boxes->setEngines(nullptr);
                boxes->setWindow(nullptr);
            }
        m_data.settingDock = m_data.propertyDock = nullptr;
    }
    // The switch reaches m_toolStyles through this, and members are destroyed before Qt deletes
    // the child widgets, so it is dropped while both still exist.
    if (m_toolMenu)
        m_toolMenu->setStyleSwitch({});
    // Comparing the pointers first keeps an entry that another window has put in its place.
    if (m_shell.parts().discretizationMenu == m_discretizationMenu)
        m_shell.parts().discretizationMenu = nullptr;
    if (m_tocDock && m_shell.parts().objectTree == m_tocDock->objectList())
        m_shell.parts().objectTree = nullptr;
}

// The central widget and layout made here are only placeholders until init puts the canvas there.
// languageChange gives a plain title that stands until updateWindowTitle runs.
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

// The window geometry and the dock layout are read and written under this one group, so a changed
// name would lose both stored values.
QString Mainform::settingsGroup() { return QStringLiteral("MainWindow"); }

// The order matters: the canvas and status bar parts exist before the docks, the docks before the
// menus that use their object list, and the stored layout is read when everything it can place is
// there.
void Mainform::init()
{
    // This switch is global to VTK in the whole process, not just to this window's canvas.
    vtkObject::GlobalWarningDisplayOff();
    m_data.mainWindow = this;
    m_data.mainWindowWidget = this;
    m_shell.parts().window = this;
    XItem::setMainWindow(this);

    m_canvas = new XCanvas3D(m_data.mapView(), this);
    // QMainWindow deletes the central widget it replaces, and the placeholder's layout goes with
    // it, so both pointers are nulled below.
    setCentralWidget(m_canvas);
    widget = nullptr;
    gridLayout_2 = nullptr;
    // The canvas can be resized while the window is still being built, when m_data.progressBar,
    // which showResolutionNote uses without a check, may not be set yet.
    connect(m_canvas, &XCanvas3D::resized, this, [this] {
        if (m_ready)
            showResolutionNote();
    });
    connect(m_canvas, &XCanvas3D::mouseEntered, this, &Mainform::showNote);
    m_data.session().projectFileName = QStringLiteral("untitled");

    auto* progress = new XProgressBar(this);
    m_data.progressBar = progress;
    // The stretch of 300 against 0 for the notice and the labels gives the spare width of the
    // status bar to the progress bar, which also shows the notes.
    statusBar()->addPermanentWidget(progress, 300);
    progress->hide();
    statusBar()->addPermanentWidget(new XStatusNotice(this), 0);
    auto* labels = new XStatusBarLabels(this);
    statusBar()->addPermanentWidget(labels, 0);
    m_data.statusLabels = labels;
    m_canvas->setStatusLabels(labels);
    ShellParts& parts = m_shell.parts();
    // Another kind of UserInteraction may be installed, for which the cast gives null and the
    // engines and window are simply not set.
    if (auto* boxes = dynamic_cast<MessageBoxInteraction*>(&UserInteraction::current()))
    {
        boxes->setEngines(&m_data.engines);
        boxes->setWindow(this);
    }
    ZObservation::setElevationFactory(
        [&parts] { return std::unique_ptr<ZElevation>(AppDataElevationHost::createElevation(parts)); });

    m_tocDock = new XObjectDockWindow(tr("Table of Contents"), m_shell.parts(), &m_data.folderStates, this);
    parts.objectTree = m_tocDock->objectList();
    // QPointer turns null when the tree is deleted, so a redraw that the canvas asks for during
    // teardown does nothing.
    m_canvas->setObjectRedraw([tree = QPointer<XObjectList>(m_tocDock->objectList())] {
        if (tree)
            tree->redrawShownObjects();
    });
    auto interaction = std::make_unique<MapInteraction>(*m_canvas, parts);
    // The styles take their reference before the move below, which empties the local pointer. The
    // move passes ownership to the canvas without relocating the object.
    m_toolStyles = std::make_unique<MapToolStyles>(*interaction);
    m_canvas->setInteraction(std::move(interaction));
    m_settingsDock = new XSettingDockWindow(tr("Settings"), this);
    m_propertiesDock = new XPropertyDockWindow(tr("Properties"), this);
    m_tocDock->setRefreshTimer(m_data.updateTimer);
    m_settingsDock->setRefreshTimer(m_data.updateTimer);
    m_propertiesDock->setRefreshTimer(m_data.updateTimer);
    // saveState and restoreState recognise docks by object name, so these names are part of the
    // stored layout: changing one loses that dock's saved place.
    m_tocDock->setObjectName(QStringLiteral("TOC"));
    m_settingsDock->setObjectName(QStringLiteral("Settings"));
    m_propertiesDock->setObjectName(QStringLiteral("Properties"));
    for (QDockWidget* dock : {static_cast<QDockWidget*>(m_tocDock), static_cast<QDockWidget*>(m_settingsDock),
                              static_cast<QDockWidget*>(m_propertiesDock)})
        addDockWidget(Qt::LeftDockWidgetArea, dock);
    resizeDocks({m_tocDock, m_settingsDock, m_propertiesDock}, {280, 280, 280}, Qt::Horizontal);
    m_data.settingDock = m_settingsDock;
    m_data.propertyDock = m_propertiesDock;
    m_data.objectTree = m_tocDock->objectList();
    XItem::setDocks(m_settingsDock, m_propertiesDock);

    m_fileMenu = new FileMenu(tr("&File"), this);
    m_toolMenu = new ToolMenu(tr("&Tools"), this, parts.selection, parts.session, parts.mapView, parts.preferences,
                              parts.settingsFile, parts.window);
    m_toolMenu->setStyleSwitch([this](ToolMenu::ToolMode mode) { m_toolStyles->activate(mode); });
    m_toolMenu->getPackageMenu()->setProgressBar(progress);
    auto* captions = dynamic_cast<XCaptionFolder*>(m_tocDock->objectList()->folderOfType(QStringLiteral("Caption")));
    // Made before the model menu, which takes it as an argument.
    m_discretizationMenu = new DiscretizationMenu(tr("&Discretization"), this, parts.selection, parts.session,
                                                  parts.mapView, parts.preferences, parts.settingsFile, captions);
    parts.discretizationMenu = m_discretizationMenu;
    m_parameterMenu = new ParameterMenu(tr("&Parameters"), this, parts.selection, parts.mapView, parts.preferences);
    m_modelMenu = new ModelMenu(tr("&Models"), this, parts.selection,
                                {parts.session, parts.mapView, parts.engines, parts.settingsFile, parts.window,
                                 m_discretizationMenu});
    m_helpMenu = new HelpMenu(tr("&Help"), this, m_shell.parts().settingsFile);
    // After the menu's own connections: the tool mode is set before the model item shows the
    // edited package's input of that kind.
    ModelSelection& selection = m_shell.selection();
    connect(&selection, &ModelSelection::modelMenusChanged, this, &Mainform::updateModelMenus);
    connect(m_toolMenu, &ToolMenu::editModeEndRequested, this, &Mainform::endEditMode);
    connect(&selection, &ModelSelection::editedDataNameChanged, labels, &XStatusBarLabels::SetDataName);
    connect(&selection, &ModelSelection::editedDataKindChanged, labels, &XStatusBarLabels::SetDataType);
    // The three input actions ask the selection for the model at the moment of the click, so a
    // change of model needs no new connection, and without an active model nothing happens.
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
        PreferencesDialog dialog(&m_data, this);
        if (dialog.exec() == QDialog::Accepted)
            m_canvas->UpdateView();
    });
    connect(m_fileMenu, &FileMenu::defaultConfigurationRequested, this, &Mainform::loadDefaultConfiguration);
    // The object tree is what a save stores and an opened project fills; its folders show their
    // stored open and on states before the view is drawn.
    XObjectList* objectList = m_tocDock->objectList();
    m_projectContents = std::make_unique<XObjectListContents>(objectList);
    m_fileMenu->setProjectContents(m_projectContents.get());
    // A save asked for by the object tree goes to the save-as command, while the run dialog's
    // request below is a plain save.
    XObjectList::saveAsHandler() = [this] {
        if (m_fileMenu)
            m_fileMenu->fileSaveAs();
    };
    ModflowRunDialog::projectSaver() = [this] { saveProject(); };
    // Qt calls directly connected slots in the order they were connected, so this line has to stay
    // ahead of the UpdateView connection for the folder states to be back before drawing.
    connect(m_fileMenu, &FileMenu::projectLoaded, objectList, [objectList] { objectList->restoreFolderStates(); });
    connect(m_fileMenu, &FileMenu::projectLoaded, m_canvas, &XCanvas3D::UpdateView);
    connect(m_fileMenu, &FileMenu::progressChanged, progress, &XProgressBar::SetProgress);
    connect(&m_data, &GAppData::projectClosed, this, &Mainform::updateWindowTitle);
    // The window's modified state follows the project's change mark.
    connect(&m_data.session(), &ProjectSession::changedStateChanged, this, &QWidget::setWindowModified);
    connect(m_data.updateTimer, &XUpdateTimer::viewUpdateNeeded, m_canvas, &XCanvas3D::UpdateView);

    // Follows the creation of the menus because they add tool bars of their own; a bar added after
    // this loop would be passed over.
    for (QToolBar* bar : findChildren<QToolBar*>())
        showTextsWhereNoPicture(*bar);
    m_canvas->render();
    readSettings();
    // From here on resizes show their note and loadDefaultConfiguration does its work; before this
    // it returns at once.
    m_ready = true;
    m_data.mainWindowReady = true;
    m_data.updateTimer->watch(m_canvas);
    // Starts with the model menus off, as no model is active yet. The call also flushes events, so
    // pending ones are delivered with m_ready already true.
    setMenusEnabled(false);
}

void Mainform::saveProject()
{
    if (m_fileMenu)
        m_fileMenu->fileSave();
}

// The menus that need an active model; setMenusEnabled and endEditMode switch them as one group.
QList<QMenu*> Mainform::modelMenus() const { return {m_discretizationMenu, m_parameterMenu, m_modelMenu}; }

void Mainform::languageChange() { setWindowTitle(tr("Gravale")); }

void Mainform::readSettings()
{
    // With no geometry to restore, as on a first start, the window opens maximized. The geometry
    // comes before the dock layout so that the docks are fitted into the final size.
    if (!StoredWindowGeometry(m_shell.parts().settingsFile, settingsGroup()).restore(this))
        setWindowState(windowState() | Qt::WindowMaximized);
    {
        SettingsFile settings(GAppData::settingsFile());
        if (settings.contains(InterfaceSettings::mainWindowDocks, settingsGroup())) {
            // The version 0 must equal the one given to saveState in writeSettings, or Qt rejects
            // the stored layout and leaves the docks as they are.
            restoreState(settings.value(InterfaceSettings::mainWindowDocks, settingsGroup()), 0);
            holdBackFloatingDocks();
        }
    }
    m_data.readSettings();
}

void Mainform::holdBackFloatingDocks()
{
    // A window already on screen can show its floating docks directly, so only a restore before
    // the first show holds them back.
    if (isVisible())
        return;
    // A floating dock is a window of its own for the main window: shown before the main window
    // is mapped, a window manager may leave it unmapped while Qt takes it for shown.
    for (QDockWidget* dock : findChildren<QDockWidget*>())
        if (dock->isFloating() && !dock->isHidden()) {
            // Only docks that are floating and not hidden get here, so one that was stored closed
            // is not opened later by showHeldBackDocks.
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
    // The list is emptied before the first dock is shown, so a second queued call finds nothing,
    // and a dock closed by the user later is not reopened when the window is shown again.
    for (QDockWidget* dock : std::exchange(m_heldBackDocks, {}))
        dock->show();
}

// The counterpart of readSettings, with the same group and keys. It runs on closing and whenever
// the file menu asks for it.
void Mainform::writeSettings()
{
    StoredWindowGeometry(m_shell.parts().settingsFile, settingsGroup()).store(this);
    SettingsFile(GAppData::settingsFile()).setValue(InterfaceSettings::mainWindowDocks, saveState(0), settingsGroup());
    m_data.writeSettings();
}

// Brings the session back to an empty, unnamed project. busy stays set from the first resets to
// the last, because the event flush in between lets other code run while the state is half reset.
void Mainform::loadDefaultConfiguration()
{
    if (!m_ready)
        return;
    // Set first, since applyBaseMapFolderState decides from this id whether the project has base
    // maps.
    m_data.session().coordinateSystemId = m_data.preferences().defaultCoordinateSystemId;
    bool cursorSet = setWaitCursor();
    m_data.session().busy = true;
    // The waiting deletions are dropped here, not carried out.
    m_data.session().pendingFileDeletions.clear();
    m_data.session().pendingFolderDeletions.clear();
    m_data.mapView().setRotation(PlaneRotation());
    m_data.mapView().rotationToolChecked = false;
    m_data.mapView().setBaseMapRefresh(1);
    flushEvents();
    m_canvas->ResetCamera();
    m_canvas->ShowLastSavedLocation();
    applyBaseMapFolderState();
    m_fileMenu->setSaveActionsDisabled(false);
    endEditMode();
    // Comes after the view, folder and mode resets, so that a change mark set by one of them does
    // not survive. The signal behind it also clears the window's modified state.
    m_data.session().setChanged(false);
    m_data.session().projectPath.clear();
    m_data.session().projectFileName = QStringLiteral("untitled");
    updateWindowTitle();
    m_data.session().busy = false;
    restoreWaitCursor(cursorSet);
}

void Mainform::applyBaseMapFolderState()
{
    XFolder* folder = nullptr;
    // The folder is found by its displayed text, so a changed caption would leave it unfound and
    // its state untouched. There is no break: with several matches the last one counts.
    if (m_data.objectTree)
        for (XFolder* candidate : m_data.objectTree->folders())
            if (candidate->text(0) == QLatin1String("Base Maps"))
                folder = candidate;
    // Id 0 counts as geographic: the folder is switched on, opened and enabled, and the user's own
    // list is read. With id 1 it is switched off, closed and disabled, and the baseMaps list stays
    // as it was.
    const bool geographic = m_data.session().coordinateSystemId == 0;
    if (folder) {
        // Base maps lie under a georeferenced map only: a Cartesian project has none.
        folder->setOn(geographic);
        folder->setExpanded(geographic);
        folder->setDisabled(!geographic);
    }
    if (geographic) {
        m_data.mapView().baseMaps = OwnBaseMapList::read();
        emit m_data.defaultBaseMapsRequested();
    }
}

void Mainform::showResolutionNote()
{
    // The scale factors depend on the size of the view, so they are renewed along with the note. A
    // canvas of 800 by 600 reads "Map Viewer Resolution: 800 x 600".
    m_data.mapView().updateViewScaleFactors();
    m_data.progressBar->ShowText(
        QStringLiteral("Map Viewer Resolution: %1 x %2").arg(m_canvas->width()).arg(m_canvas->height()));
    restartNoteTimer();
}

void Mainform::restartNoteTimer()
{
    // A running timer is stopped so that the new note gets its full 5000 ms: a note that follows
    // another after 4 seconds would otherwise vanish after 1.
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
    // QObject timers repeat, so the timer is killed at its first shot. Its id is zeroed as well,
    // because Qt may reuse the number and restartNoteTimer would then stop a timer that is not its
    // own.
    if (event->timerId() == m_noteTimerId) {
        killTimer(m_noteTimerId);
        m_noteTimerId = 0;
        m_data.progressBar->hide();
    }
    QMainWindow::timerEvent(event);
}

void Mainform::showNote(const QString& text)
{
    XProgressBar* progress = m_data.progressBar;
    // A note never hides a running progress bar, but it takes the place of an older note.
    if (!progress || progress->isShowingProgress())
        return;
    progress->ShowText(text);
    restartNoteTimer();
}

void Mainform::hideNote()
{
    if (XProgressBar* progress = m_data.progressBar)
        progress->hide();
}

// Besides the model menus this switches the three tools that need a model and leaves the other
// tool actions alone.
void Mainform::setMenusEnabled(bool on)
{
    for (QMenu* menu : modelMenus())
        menu->setEnabled(on);
    for (QAction* action : m_toolMenu->actions()) {
        // The tools are recognised by their exact text, so a renamed or translated action would no
        // longer be switched here.
        const QString text = action->text();
        if (text == QLatin1String("Observation Tool") || text == QLatin1String("Row Cross-Section Tool")
            || text == QLatin1String("Column Cross-Section Tool"))
            action->setEnabled(on);
    }
    flushEvents();
}

// interactionMode is 1 for editing data, 2 for editing the grid and 0 for navigation; the tool and
// discretization menus are told of each change so that they agree with the map. Data editing
// starts at the first period, which is chosen before the mode changes.
void Mainform::beginEditMode()
{
    if (m_discretizationMenu)
        m_discretizationMenu->goToFirstPeriod();
    m_data.mapView().interactionMode = 1;
    if (m_toolMenu)
        m_toolMenu->enterDataEditMode();
    if (m_discretizationMenu)
        m_discretizationMenu->enterDataEditMode();
}

void Mainform::beginGridEditMode()
{
    m_data.mapView().interactionMode = 2;
    if (m_toolMenu)
        m_toolMenu->enterGridEditMode();
    if (m_discretizationMenu)
        m_discretizationMenu->enterGridEditMode();
}

// Returns to navigation from either edit mode. The file menu and the tool menu request it, and
// loadDefaultConfiguration uses it, so it also has to work when no model is active.
void Mainform::endEditMode()
{
    m_data.mapView().interactionMode = 0;
    if (m_toolMenu)
        m_toolMenu->enterNavigationMode();
    XModflowItem* active = m_shell.selection().activeModel();
    const bool modelActive = active != nullptr;
    // The menus follow the active model, so leaving edit mode in a project without one disables
    // them.
    for (QMenu* menu : modelMenus())
        menu->setEnabled(modelActive);
    if (m_discretizationMenu)
        m_discretizationMenu->enterNavigationMode();
    statusBar()->clearMessage();
    // Puts the model item back to the input that cellByCellAction sets, so a polyline or polygon
    // mode does not carry over.
    if (active)
        active->setCBCMode();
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
    // An empty file name is shown as "untitled", giving a title that ends in "- [untitled]".
    const QString name = m_data.session().projectFileName.isEmpty() ? QStringLiteral("untitled") : m_data.session().projectFileName;
    const QString title = QStringLiteral("%1 - [%2]").arg(ApplicationInfo::applicationName(), name);
    setWindowTitle(title);
    m_data.publishWindowTitle(title);
}

void Mainform::closeEvent(QCloseEvent* event)
{
    const auto* baseMaps = dynamic_cast<const XOSMFolder*>(m_tocDock->objectList()->folderOfType(QStringLiteral("Base Map")));
    // While tiles are loading the close is refused without a question, and the user has to close
    // again afterwards.
    if (baseMaps && baseMaps->IsLoadingTiles()) {
        event->ignore();
        return;
    }
    const int answer = [this] {
        m_data.mapView().setBaseMapRefresh(1);
        return m_fileMenu->askToSave();
    }();
    // Cancel keeps the project open, so the base-map refresh value set before the question is put
    // back to 0 and the view is redrawn.
    if (answer == QMessageBox::Cancel) {
        event->ignore();
        m_data.mapView().setBaseMapRefresh(0);
        m_canvas->UpdateView();
        return;
    }
    // Set before the flush, so that whatever the pending events run can already see that the
    // program is closing.
    m_data.session().closing = true;
    flushEvents();
    // The layout is stored while the window is still whole, before the project is closed. The
    // answer then goes on to discardOrKeep, where No returns the project file to its last saved
    // state.
    writeSettings();
    m_fileMenu->discardOrKeep(answer);
    event->accept();
}
