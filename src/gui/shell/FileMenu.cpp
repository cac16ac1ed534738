/*
 * Runs the project commands of the application: new, open, save, recent files, print, image export
 * and exit. Opening goes through askBeforeClosing, checkProjectFile, discardOrKeep and openProject
 * in that order, so a refused file leaves the current project untouched. The open project file is
 * written to while it is edited; the store copy made at each open or save is what a close without
 * saving puts back. Saves meet in saveProject, which also moves the lock file when the path
 * changes. The session's busy flag spans an open or a save, because both handle events while they
 * run.
 */
#include "gui/shell/FileMenu.h"

#include "gui/widgets/XStatusNotice.h"


#include "gui/app/LastFolder.h"
#include "gui/app/InterfaceSettings.h"
#include "core/app/SettingsFile.h"
#include "core/app/AppGlobals.h"
#include "core/app/ApplicationInfo.h"
#include "gui/app/GAppData.h"
#include "gui/app/InterfaceGlobals.h"
#include "core/files/FileFunctions.h"
#include "core/storage/ProjectFileAccess.h"
#include "core/project/ProjectFileInspection.h"
#include "core/storage/ProjectFileNames.h"
#include "core/storage/RecentFileList.h"
#include "core/storage/ZDatabase.h"
#include "core/storage/ZDatabaseHost.h"
#include "core/tree/ZObjectData.h"
#include "core/storage/ZProjectBackups.h"
#include "core/storage/ZProjectContents.h"
#include "core/project/ZProjectFile.h"
#include "core/storage/ZProjectFormat.h"
#include "core/storage/ZProjectLock.h"
#include "core/maps/ZWorldFile.h"
#include "core/values/GuidKey.h"
#include "gui/canvas/ImageExportSettings.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/MapViewGeoreference.h"
#include "gui/widgets/MessageFunctions.h"
#include "core/shapes/ShapefileExport.h"
#include "gui/dialogs/AnimationDialog.h"
#include "gui/dialogs/PrintPreviewDialog.h"
#include "gui/dialogs/SaveImageDialog.h"
#include "gui/maps/XOSMFolder.h"
#include "gui/maps/XCaptionFolder.h"
#include "gui/model/XModflowFolder.h"
#include "gui/shell/FileMenuPrompts.h"
#include "gui/tree/XFolder.h"
#include "gui/tree/XObjectList.h"
#include "gui/view/MapStyleMechanics.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace {

// The places are user, computer and time, in this order; showLockRefusal fills them so, although
// it receives the computer first.
const char* const kLockRefusal =
    "Could not open the selected file. It is being used by\nthe user \"%1\" on the computer \"%2\" \nsince %3\r\n";

// A project that stores a name or text the engines may not be given opens whole: the value is
// named, and no build writes a file while it stands.
const char* const kHeldValuesNote =
    "The file %1 is opened, but some of its stored values are not taken as they are: %2.\n\n"
    "A build that would write one of them writes nothing while it stands: set each anew where it is entered.";

// Keeps the project database's connection open for a batch of calls (an open or a save): the
// database's host while it lives, answering as the host it replaced does but for the closing.
class DatabaseBatch : public ZDatabaseHost
{
public:
    // m_outer must be declared before m_replaced: members are initialised in declaration order,
    // and the former host has to be read before this object takes its place.
    DatabaseBatch() : m_outer(ZDatabase::host()), m_replaced(ZDatabase::setHost(this)) {}
    // Batches have to end in the reverse order of their start, or a host that is already gone
    // would be put back.
    ~DatabaseBatch() override { ZDatabase::setHost(m_replaced); }
    DatabaseBatch(const DatabaseBatch&) = delete;
    DatabaseBatch& operator=(const DatabaseBatch&) = delete;

    // Answering false here is the whole purpose of the batch; the other calls go on to the host
    // that was there before.
    bool closeDatabaseAfterAccess() const override { return false; }
    void reportError(const QString& text) override { m_outer.reportError(text); }
    void beginWait() override { m_outer.beginWait(); }
    void endWait() override { m_outer.endWait(); }

private:
    ZDatabaseHost& m_outer;
    ZDatabaseHost* m_replaced;
};

}  // namespace

// The order matters: the menus take the actions made first, and the recent file entries and the
// texts are set on actions that must already exist.
FileMenu::FileMenu(const QString& title, QMainWindow* parent)
    : XMenu(title, parent), m_prompts(std::make_unique<FileMenuPrompts>(parent))
{
    createActions(parent);
    createMenusAndToolBar(parent);
    // The environment is read, changed in one field and stored again, so callbacks set by others
    // survive. The stored callback holds this menu, which is why the destructor has to clear it.
    ZObjectData::Environment environment = ZObjectData::environment();
    environment.setSaveActionsDisabled = [this](bool off) { setSaveActionsDisabled(off); };
    ZObjectData::setEnvironment(environment);
    updateRecentFileActions();
    languageChange();
}

FileMenu::~FileMenu()
{
    // Without this the environment would keep a callback into a destroyed menu.
    ZObjectData::Environment environment = ZObjectData::environment();
    environment.setSaveActionsDisabled = nullptr;
    ZObjectData::setEnvironment(environment);
}

// Takes ownership and destroys the previous prompts. The new ones must not be null, since the
// commands use m_prompts without a test.
void FileMenu::setPrompts(std::unique_ptr<FileMenuPrompts> prompts)
{
    m_prompts = std::move(prompts);
}

// Once a capture is set here, useMapViewByDefault returns at once and installs none of its own
// three functions, so the three belong together.
void FileMenu::setViewCapture(std::function<QImage(int)> capture,
                              std::function<QPointF(double, double)> displayToMap,
                              std::function<QSize()> viewSize)
{
    m_capture = std::move(capture);
    m_displayToMap = std::move(displayToMap);
    m_viewSize = std::move(viewSize);
}

void FileMenu::createActions(QMainWindow* window)
{
    // Without a window the menu itself owns the actions, so they have a parent in either case.
    QObject* owner = window ? static_cast<QObject*>(window) : this;
    m_new = new QAction(QIcon(":/images/filenew.png"), QString(), owner);
    m_open = new QAction(QIcon(":/images/fileopen.png"), QString(), owner);
    m_save = new QAction(QIcon(":/images/gv/save32.png"), QString(), owner);
    m_saveAs = new QAction(QIcon(":/images/gv/save_as32.png"), QString(), owner);
    m_saveAsReducedSize = new QAction(owner);
    m_saveImage = new QAction(QIcon(":/images/camera128.png"), QString(), owner);
    m_print = new QAction(QIcon(":/images/gv/print32.png"), QString(), owner);
    m_preferences = new QAction(owner);
    m_exit = new QAction(owner);
    m_animation = new QAction(QIcon(":/images/animation.png"), tr("Animation"), owner);
    m_animation->setToolTip(tr("Click to open the Animation Dialog."));
    // The loop variable is a reference to the pointer, so the assignment fills m_recent itself.
    // The entries start hidden; updateRecentFileActions shows as many as there are files.
    for (QAction*& action : m_recent) {
        action = new QAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &FileMenu::openRecentFile);
    }
}

void FileMenu::createMenusAndToolBar(QMainWindow* window)
{
    if (window) {
        m_toolBar = window->addToolBar(tr("File"));
        m_toolBar->setObjectName("GVX_FileToolBar");
        m_toolBar->addAction(m_new);
        m_toolBar->addAction(m_open);
        m_toolBar->addAction(m_save);
        m_toolBar->addAction(m_saveImage);
        m_toolBar->addAction(m_animation);
        m_fileMenu = window->menuBar()->addMenu(tr("&File"));
    } else {
        // Without a window there is no menu bar and no tool bar, and m_toolBar is not assigned;
        // languageChange tests it for that reason.
        m_fileMenu = new QMenu(tr("&File"), this);
    }
    m_fileMenu->addAction(m_new);
    m_fileMenu->addAction(m_open);
    m_recentMenu = m_fileMenu->addMenu(tr("Recent Files"));
    for (QAction* action : m_recent)
        m_recentMenu->addAction(action);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_save);
    m_fileMenu->addAction(m_saveAs);
    m_fileMenu->addAction(m_saveAsReducedSize);
    m_fileMenu->addSeparator();
    m_createModel = m_fileMenu->addAction(QIcon(":/images/add.png"), tr("Create Model..."));
    m_importModel = m_fileMenu->addAction(QIcon(":/images/import.png"), tr("Import Model..."));
    m_createModel->setShortcut(QKeySequence());
    m_importModel->setShortcut(QKeySequence());
    m_createModel->setToolTip(tr("Create a new model."));
    m_importModel->setToolTip(tr("Import an existing model from its name file."));
    // The folder is looked up at each click, as the tree may not exist yet when the menu is built.
    // The method is called by its name, so renaming it in the folder class breaks this without a
    // compile error, and it must stay a slot or be invokable.
    connect(m_createModel, &QAction::triggered, this, [] {
        XFolder* models = gAppData->objectTree ? gAppData->objectTree->folderOfType("Modflow Model") : nullptr;
        if (models)
            QMetaObject::invokeMethod(models, "CreateModel");
    });
    connect(m_importModel, &QAction::triggered, this, [] {
        XFolder* models = gAppData->objectTree ? gAppData->objectTree->folderOfType("Modflow Model") : nullptr;
        if (models)
            QMetaObject::invokeMethod(models, "ImportFromNameFile");
    });
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_saveImage);
    m_fileMenu->addAction(m_animation);
    m_fileMenu->addAction(m_print);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_preferences);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_exit);

    connect(m_new, &QAction::triggered, this, &FileMenu::fileNew);
    connect(m_open, &QAction::triggered, this, &FileMenu::fileOpen);
    connect(m_save, &QAction::triggered, this, &FileMenu::fileSave);
    connect(m_saveAs, &QAction::triggered, this, &FileMenu::fileSaveAs);
    connect(m_saveAsReducedSize, &QAction::triggered, this, &FileMenu::fileSaveAsReducedSize);
    connect(m_saveImage, &QAction::triggered, this, &FileMenu::fileSaveImage);
    connect(m_print, &QAction::triggered, this, &FileMenu::filePrint);
    connect(m_preferences, &QAction::triggered, this, &FileMenu::filePreferences);
    connect(m_exit, &QAction::triggered, this, &FileMenu::fileExit);
    connect(m_animation, &QAction::triggered, this, &FileMenu::Animation_slot);
}

// Can be called again after a change of language; it sets texts and shortcuts on the existing
// actions and creates nothing. It must not run before createActions.
void FileMenu::languageChange()
{
    if (m_toolBar)
        m_toolBar->setWindowTitle(tr("File"));
    m_new->setText(tr("&New"));
    m_new->setShortcut(QKeySequence(tr("Ctrl+N")));
    m_new->setToolTip(tr("New"));
    m_open->setText(tr("&Open..."));
    m_open->setShortcut(QKeySequence(tr("Ctrl+O")));
    m_save->setText(tr("&Save"));
    m_save->setShortcut(QKeySequence(tr("Ctrl+S")));
    m_saveAs->setText(tr("Save &As..."));
    m_saveAsReducedSize->setText(tr("Save As &Reduced Size..."));
    m_saveImage->setText(tr("Save &Image..."));
    m_print->setText(tr("Print..."));
    m_preferences->setText(tr("Preferences..."));
    m_exit->setText(tr("E&xit"));
}

void FileMenu::setSaveActionsDisabled(bool off)
{
    m_save->setDisabled(off);
    m_saveAs->setDisabled(off);
}

// ---- Recent files ----

QString FileMenu::settingsFile() const
{
    return gAppData->settingsFilePath();
}

// Writes the filtered list back at once, so a file that has gone also leaves the settings. With
// two files left, entries 1 and 2 are shown and the others are hidden, keeping their old text
// unseen.
void FileMenu::updateRecentFileActions()
{
    SettingsFile settings(settingsFile());
    const QStringList files = RecentFileList::existingFiles(settings.value(InterfaceSettings::recentFiles));
    settings.setValue(InterfaceSettings::recentFiles, files);
    for (int i = 0; i < int(m_recent.size()); ++i) {
        QAction* action = m_recent[i];
        if (i < files.size()) {
            action->setText(RecentFileList::actionText(i + 1, files[i]));
            action->setStatusTip(files[i]);
            // The full path travels in the action's data, where openRecentFile reads it; the
            // visible text is for display.
            action->setData(files[i]);
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
}

void FileMenu::addRecentFile(const QString& path)
{
    {
        // The block ends the life of this settings object before updateRecentFileActions opens the
        // same settings file with its own.
        SettingsFile settings(settingsFile());
        const QStringList files = settings.value(InterfaceSettings::recentFiles);
        settings.setValue(InterfaceSettings::recentFiles, RecentFileList::withFileAdded(files, path));
    }
    updateRecentFileActions();
}

// Kept both in memory and in the settings, and called at the end of an open as well as after a
// save.
void FileMenu::storeMostRecentProject(const QString& path)
{
    gAppData->mostRecentProjectFile = path;
    SettingsFile(settingsFile()).setValue(InterfaceSettings::mostRecentProject, path);
}

// ---- Lock file ----

void FileMenu::writeLockFile(const QString& projectPath)
{
    ZProjectLock::writeLockFile(projectPath, ZProjectLock::ownIdentity());
}

bool FileMenu::removeLockFile(const QString& projectPath)
{
    return ZProjectLock::removeLockFile(projectPath);
}

bool FileMenu::isLockedByOther(const QString& projectPath, QString& computer, QString& machineId,
                               QString& user, QString& since)
{
    // The four references serve as input and output: their values fill the holder, and whatever
    // the lock check leaves there is copied back, whether or not the file is locked.
    ZProjectLock::Holder holder{computer, machineId, user, since};
    const bool locked = ZProjectLock::isLockedByOther(
        projectPath, gAppData->session().projectPath, ZProjectLock::ownIdentity(),
        [] { return gAppData->runningWindowTitles(); }, holder);
    computer = holder.computer;
    machineId = holder.machineId;
    user = holder.user;
    since = holder.since;
    return locked;
}

void FileMenu::showLockRefusal(const QString& computer, const QString& user, const QString& since)
{
    // All three values go in with one arg call, so a percent sign and digit inside a user name is
    // not taken for a place to fill.
    m_prompts->message(QString(kLockRefusal).arg(user, computer, since));
}

// ---- Opening ----

void FileMenu::enterProjectFolder(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    LastFolder(settingsFile()).remember(folder);
}

// Opening and starting anew pass true, and saving passes false, so a project can be saved while
// its model runs. A missing tree or base map folder counts as not loading.
bool FileMenu::refusedByRunOrBusy(bool checkRun)
{
    if (checkRun && gAppData->isModelRunning())
        return true;
    // Project commands wait while a base map is loading its tiles.
    const auto* baseMaps = gAppData->objectTree
                               ? dynamic_cast<const XOSMFolder*>(gAppData->objectTree->folderOfType(QStringLiteral("Base Map")))
                               : nullptr;
    return gAppData->session().busy || (baseMaps && baseMaps->IsLoadingTiles());
}

// Goes from the file's presence and lock to its content, and stops at the first refusal. With
// report false, shared or damaged files are refused without a question, and an older format passes
// without one. The lock refusal and the read-only question appear in either case.
bool FileMenu::checkProjectFile(const QString& path, bool report)
{
    if (!QFileInfo::exists(path)) {
        if (report)
            m_prompts->message(QString("The file %1 does not exist.").arg(path));
        return false;
    }
    QString computer, machineId, user, since;
    if (isLockedByOther(path, computer, machineId, user, since)) {
        showLockRefusal(computer, user, since);
        return false;
    }
    // Comes before the permission change and the inspection: both should meet the project's own
    // copy, which by then lies at the same path.
    if (!ownProjectFile(path, report))
        return false;
    if (!ProjectFileAccess::isWritableFile(path)) {
        const auto answer = m_prompts->question(
            "The selected file is read-only and must be \nchanged to writable.\n\nDo you want to proceed with the change?",
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        if (answer != QMessageBox::Yes)
            return false;
        // Adds the owner's write permission and keeps the others. The file is tested again,
        // because the change can fail or may not be enough, for instance in a folder of another
        // user.
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
        if (!ProjectFileAccess::isWritableFile(path)) {
            m_prompts->message(QString("%1 does not have the permission to make \nthe selected file writable.")
                                   .arg(ApplicationInfo::applicationName()));
            return false;
        }
    }
    // The file is inspected once, and format, damage, version and held values are all taken from
    // this one result.
    const ProjectFileInspection inspection(path);
    const ZProjectFile::Format format = inspection.format();
    if (format == ZProjectFile::Format::Damaged) {
        if (report)
            m_prompts->message(QString("The file %1 is damaged and cannot be opened (%2).").arg(path, inspection.unreadable()));
        return false;
    }
    if (format == ZProjectFile::Format::Refused) {
        if (report)
            m_prompts->message(QString("The file %1 is not opened: %2.").arg(path, inspection.unreadable()));
        return false;
    }
    if (format == ZProjectFile::Format::InvalidTables) {
        if (report)
            m_prompts->message(QString("The format of the selected file %1 is not valid.").arg(path));
        return false;
    }
    if (format == ZProjectFile::Format::NotProject) {
        if (report)
            m_prompts->message("The selected file is not a Gravale project file.");
        return false;
    }
    if (!acceptDamage(path, inspection.damage(), report))
        return false;
    // An older project is converted by the opening, so the question has to come here, before
    // openProject touches the file.
    if (format == ZProjectFile::Format::OlderProject && report) {
        const auto answer = m_prompts->question(
            "The format of selected file will be modified and \nwill not be backward compatible with older version\nof Gravale.\n\nDo you want to proceed?",
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return false;
    }
    if (!inspection.heldValues().isEmpty() && report)
        m_prompts->message(QString(kHeldValuesNote).arg(path, inspection.heldValues().join(QStringLiteral(";\n"))));
    // Set when every check has passed and valid for the opening that follows; the callers reset it
    // to false once openProject has returned.
    gAppData->session().legacyProject = ZProjectFormat::isLegacyVersion(inspection.version(), ApplicationInfo::versionText());
    return true;
}

// Leaves a record for mayWriteOver: a file without damage clears it, and an accepted damaged file
// sets its path and findings. A refusal does not change the record.
bool FileMenu::acceptDamage(const QString& path, const QStringList& damage, bool report)
{
    if (damage.isEmpty()) {
        m_damagedPath.clear();
        m_damageFound.clear();
        return true;
    }
    if (!report)
        return false;
    // Findings A and B become "A;", a line break and "B". The same text is shown again when a save
    // would write over the file.
    const QString found = damage.join(QStringLiteral(";\n"));
    if (!askYesNo(QString("The file %1 is damaged:\n%2.\n\nOpen it all the same? It will not be saved over "
                          "without asking first.").arg(path, found)))
        return false;
    m_damagedPath = path;
    m_damageFound = found;
    return true;
}

// An empty text from sharedFileAt means the file is the project's own. Otherwise the copy takes
// the place of the file at the same path, so the caller goes on with the path it has.
bool FileMenu::ownProjectFile(const QString& path, bool report)
{
    const QString shared = sharedFileAt(path);
    if (shared.isEmpty())
        return true;
    if (!report)
        return false;
    if (!askYesNo(QString("The project file %1 is %2. Gravale writes into the project it has open, and the file "
                          "it shares would change as well.\n\nOpen a copy of it in its place? The file it shares "
                          "stays as it is.").arg(path, shared)))
        return false;
    if (!makeOwnCopy(path)) {
        m_prompts->message(QString("The project could not be copied to %1.").arg(path));
        return false;
    }
    return true;
}

// No is the preset button, and every answer other than Yes counts as a refusal, so an accidental
// key press does not agree to the risk described in the text.
bool FileMenu::askYesNo(const QString& text)
{
    return m_prompts->question(text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Asks once for each damaged file opened: agreeing clears the record, and later saves to that path
// go through. A save to another path is not asked about, since the damaged file stays as it is.
bool FileMenu::mayWriteOver(const QString& path)
{
    if (m_damagedPath.isEmpty() || path != m_damagedPath)
        return true;
    if (!askYesNo(QString("The file %1 was damaged when it was opened:\n%2.\n\nSaving writes over it, and what "
                          "could not be read is lost. Save over it all the same?").arg(path, m_damageFound)))
        return false;
    m_damagedPath.clear();
    m_damageFound.clear();
    return true;
}

// Deletes the copy and clears its path together; discardOrKeep then finds nothing to put back. An
// empty path is skipped, so calling it twice does no harm.
void FileMenu::forgetStoreCopy()
{
    if (!m_storeCopyPath.isEmpty())
        QFile::remove(m_storeCopyPath);
    m_storeCopyPath.clear();
}

// The path of the copy before goes along with the call. On failure m_storeCopyPath keeps its old
// value, so the member changes only when a new copy was reported.
bool FileMenu::makeStoreCopy(const QString& path)
{
    const QString store = ZProjectFile::makeStoreCopy(path, m_storeCopyPath, createGuidKey);
    if (store.isEmpty())
        return false;
    m_storeCopyPath = store;
    return true;
}

// Expects that checkProjectFile has accepted the path and that discardOrKeep has closed the
// project before it.
void FileMenu::openProject(const QString& path)
{
    bool cursorSet = setWaitCursor();
    enterProjectFolder(path);
    // Stays set until the load ends. The loop below handles events, and refusedByRunOrBusy turns
    // away a command that arrives in between.
    gAppData->session().busy = true;
    gAppData->session().pendingFileDeletions.clear();
    gAppData->session().pendingFolderDeletions.clear();
    gAppData->mapView().setRotation(PlaneRotation());
    gAppData->session().opening = true;
    gAppData->session().stopOpening = false;
    // Declared ahead of the database object, so it is destroyed after it: the connection stays
    // under this host for the whole opening, early return included.
    DatabaseBatch batch;
    emit noteRequested("Opening file...");

    ZDatabase database(path);
    const ZProjectFile::VersionRows rows = ZProjectFile::readVersionRows(database);
    // Tested before the lock file, the store copy and the session paths are written, so flags and
    // cursor are all that this exit has to put back.
    if (rows.magic != ZProjectFormat::magicText()) {
        m_prompts->critical("The selected file is not a Gravale project file.");
        gAppData->session().busy = false;
        gAppData->session().opening = false;
        restoreWaitCursor(cursorSet);
        return;
    }

    writeLockFile(path);
    // Has to precede prepareForEditing, which works on the project file: closing without saving
    // then returns the file as it was before the opening.
    makeStoreCopy(path);
    gAppData->session().projectFileName = QFileInfo(path).fileName();
    gAppData->session().projectPath = path;
    // The contents stay silent while they are filled; the signals are released near the end, after
    // the last round of events.
    if (m_contents)
        m_contents->setSignalsBlocked(true);
    gAppData->loadGlobalData();
    // The state of the first folder is taken right after the global data is loaded and put back
    // after the load, so nothing that happens while objects are added can alter it.
    const bool modelsOpen = gAppData->folderStates.open[0];
    const bool modelsOn = gAppData->folderStates.on[0];

    ZProjectFile::prepareForEditing(database);
    const auto objects = ZProjectFile::storedObjects(database);
    int done = 0;
    emit progressChanged(done, objects.size());
    // Progress for three objects runs 0, 1, 2, 3 of 3. User input is held back, but other events
    // are handled, and one of them may set stopOpening; the loop then ends after the object just
    // added, and the steps below still run.
    for (const auto& [key, type] : objects) {
        if (m_contents)
            m_contents->addObject(key, type);
        emit progressChanged(++done, objects.size());
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (gAppData->session().stopOpening)
            break;
    }
    gAppData->session().stopOpening = false;

    emit projectLoaded();
    emit noteRequested("Ready");
    emit windowTitleUpdateRequested();
    gAppData->mapView().clearBaseMapStop();
    gAppData->session().busy = false;
    // Follows projectLoaded, so that changes marked while the objects were loaded do not make a
    // freshly opened project look modified.
    gAppData->session().setChanged(false);
    gAppData->session().opening = false;

    addRecentFile(path);
    gAppData->folderStates.open[0] = modelsOpen;
    gAppData->folderStates.on[0] = modelsOn;
    emit editModeEndRequested();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    storeMostRecentProject(path);
    if (m_contents)
        m_contents->setSignalsBlocked(false);
    restoreWaitCursor(cursorSet);
}

// A path that is no project path is ignored without a message. A project file that is refused
// leads to the default configuration, so the application does not start without one.
void FileMenu::openFromCommandLine(const QString& path)
{
    if (!ProjectFileNames::isProjectPath(path))
        return;
    if (checkProjectFile(path, true))
        openProject(path);
    else
        emit defaultConfigurationRequested();
    gAppData->session().legacyProject = false;
}

// Expects the result of askBeforeClosing, with Cancel already handled by the caller. No puts the
// store copy back over the project; Yes and -1 (nothing changed) delete the copy, because the
// project file is then the state to keep.
void FileMenu::discardOrKeep(int answer)
{
    // Read before closeProject, after which the session may no longer hold the path.
    const QString project = gAppData->session().projectPath;
    gAppData->closeProject();
    if (XStatusNotice* notice = XStatusNotice::of(parentWidget()))
        notice->clearAll();
    const QString store = m_storeCopyPath;
    if (!store.isEmpty() && QFileInfo::exists(store)) {
        // The store copy goes only once it is back in place; a failed restore keeps both files.
        if (answer == QMessageBox::No && !project.isEmpty())
            ZProjectFile::restoreStoreCopy(project, store);
        else
            QFile::remove(store);
    }
    // Cleared in every case, so the next project cannot be restored from a copy of this one.
    m_storeCopyPath.clear();
}

// The question about saving comes before the file dialog, but the current project is closed only
// after a file has been chosen and accepted.
void FileMenu::fileOpen()
{
    if (refusedByRunOrBusy(true))
        return;
    const int answer = askBeforeClosing();
    if (answer == QMessageBox::Cancel)
        return;
    const QString file = m_prompts->openFileName(tr("Open Gravale File"), LastFolder(settingsFile()).path(),
                                                 tr(ProjectFileNames::kFilter));
    if (file.isEmpty()) {
        // Giving up the file dialog keeps the current project, so the value set by
        // askBeforeClosing is taken back here as on Cancel.
        gAppData->mapView().setBaseMapRefresh(0);
        return;
    }
    bool cursorSet = beginLongStep();
    if (checkProjectFile(file, true)) {
        discardOrKeep(answer);
        enterProjectFolder(file);
        openProject(file);
        gAppData->session().legacyProject = false;
    }
    restoreWaitCursor(cursorSet);
}

void FileMenu::openRecentFile()
{
    if (gAppData->isModelRunning())
        return;
    // Works through sender(), so the slot needs a direct connection to the action; called any
    // other way it finds no action and returns.
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    // A copy of the path is needed: openProject updates the recent files and with them the data of
    // these actions.
    const QString path = action->data().toString();
    if (!QFileInfo::exists(path)) {
        m_prompts->message(QString("The file '%1' does not exist.").arg(path));
        return;
    }
    const int answer = askBeforeClosing();
    if (answer == QMessageBox::Cancel)
        return;
    bool cursorSet = beginLongStep();
    enterProjectFolder(path);
    if (checkProjectFile(path, true)) {
        discardOrKeep(answer);
        openProject(path);
        gAppData->session().legacyProject = false;
        enterProjectFolder(path);
    }
    restoreWaitCursor(cursorSet);
}

// Handles pending events, repaints among them, before the work blocks the window. The result has
// to go to restoreWaitCursor when the step ends.
bool FileMenu::beginLongStep()
{
    const bool cursorSet = setWaitCursor();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return cursorSet;
}

// ---- Saving ----

int FileMenu::askBeforeClosing()
{
    // Set before the question and the round of events, and put back to 0 when the user cancels,
    // since the project then stays open.
    gAppData->mapView().setBaseMapRefresh(1);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const int answer = askToSave();
    if (answer == QMessageBox::Cancel)
        gAppData->mapView().setBaseMapRefresh(0);
    return answer;
}

// Returns -1 when nothing has changed, otherwise the answer. A save that fails or is given up
// turns Yes into Cancel, so the callers stop and the unsaved work is not closed.
int FileMenu::askToSave()
{
    if (!gAppData->session().isChanged())
        return -1;
    const auto answer = m_prompts->question("Save the changes to the current session?",
                                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                            QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        return fileSave() ? QMessageBox::Yes : QMessageBox::Cancel;
    if (answer == QMessageBox::No)
        return QMessageBox::No;
    return QMessageBox::Cancel;
}

bool FileMenu::saveProject(const QString& path, bool compact)
{
    // Comes first, so that a refusal leaves neither the busy flag nor a wait cursor behind.
    if (!mayWriteOver(path))
        return false;
    gAppData->session().busy = true;
    if (QFileInfo::exists(path)) {
        if (!ProjectFileAccess::isWritableFile(path)) {
            m_prompts->message("The selected file is not writable!");
            gAppData->session().busy = false;
            return false;
        }
        // A foreign file chosen as the target is replaced; the open project itself never is,
        // since its arrays live in it.
        const bool openProjectFile = path == gAppData->session().projectPath;
        if (!openProjectFile && ZProjectFile::checkFormat(path) != ZProjectFile::Format::Project)
            QFile::remove(path);
    }
    bool cursorSet = setWaitCursor();
    enterProjectFolder(path);
    // Rotated ahead of the write, while the file still holds its earlier state.
    ZProjectBackups::rotate(path, gAppData->preferences().numberOfBackups);

    // After Save As the session moves on to the new path: the old lock goes first, then the new
    // one is written. A plain save keeps its lock.
    if (path != gAppData->session().projectPath) {
        if (!gAppData->session().projectPath.isEmpty())
            removeLockFile(gAppData->session().projectPath);
        gAppData->session().projectFileName = QFileInfo(path).fileName();
        gAppData->session().projectPath = path;
        writeLockFile(path);
    }
    emit noteRequested("Saving file...");

    // Declared outside the block, which ends the batch as soon as the writing is done; messages
    // and the store copy follow under the usual host.
    ZProjectFile::SaveResult result;
    {
        DatabaseBatch batch;
        ZProjectFile::SaveRequest request;
        request.versionText = ApplicationInfo::versionText();
        request.folders = m_contents ? m_contents->storedFolders() : QList<QList<ZObjectData*>>();
        request.compact = compact;
        // The database argument is not used; the global data is saved through gAppData, and the
        // step reports success in every case.
        request.writeGlobalData = [](ZDatabase&) {
            gAppData->saveGlobalData();
            return true;
        };
        request.progress = [this](int done, int total) {
            emit progressChanged(done, total);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        result = ZProjectFile::writeDescriptions(path, request);
    }
    for (const QString& name : result.failedObjects)
        m_prompts->message(QString("failed to save %1").arg(name));
    // Renewed after a successful save only, so that a failed one does not replace the last good
    // state with a half-written file.
    if (result.saved)
        makeStoreCopy(path);

    restoreWaitCursor(cursorSet);
    emit noteRequested("Ready");
    gAppData->session().busy = false;
    gAppData->mapView().clearBaseMapStop();
    storeMostRecentProject(path);
    if (result.saved) {
        // Files waiting for deletion go once the save has succeeded; after a failed save they stay
        // in the queue for the next one.
        addRecentFile(path);
        gAppData->deletePendingFiles();
        gAppData->session().setChanged(false);
    } else if (result.failedObjects.isEmpty()) {
        // The work is not in the file: it stays marked as modified, so closing asks again.
        m_prompts->message(QString("The project could not be saved to %1.").arg(path));
    }
    emit windowTitleUpdateRequested();
    return result.saved;
}

bool FileMenu::fileSave()
{
    if (refusedByRunOrBusy(false))
        return false;
    // A session that has never been saved has an empty or "untitled" path and goes through the
    // dialog, whose result becomes the result of this save.
    if (gAppData->session().projectPath.isEmpty() || gAppData->session().projectPath == QLatin1String("untitled"))
        return fileSaveAs();
    enterProjectFolder(gAppData->session().projectPath);
    if (!ProjectFileAccess::isWritableFile(gAppData->session().projectPath)) {
        m_prompts->message(QString("Save file failed. The file \"%1\" is not writable.\n\n").arg(gAppData->session().projectPath));
        return false;
    }
    return saveProject(gAppData->session().projectPath, false);
}

bool FileMenu::fileSaveAs()
{
    return saveAsWithDialog(false);
}

bool FileMenu::fileSaveAsReducedSize()
{
    return saveAsWithDialog(true);
}

// With project A open and B chosen, A is copied to B, A returns to its last save from the store
// copy, that copy is dropped, and saveProject writes the current descriptions into B and moves the
// session and the lock there.
bool FileMenu::saveAsWithDialog(bool compact)
{
    if (refusedByRunOrBusy(false))
        return false;
    const QString proposed = QDir(LastFolder(settingsFile()).path()).filePath(gAppData->session().projectFileName);
    QString name = m_prompts->saveFileName(tr("Save As"), proposed, tr(ProjectFileNames::kFilter));
    if (name.isEmpty())
        return false;
    enterProjectFolder(name);
    if (QFileInfo::exists(name) && !ProjectFileAccess::isWritableFile(name)) {
        m_prompts->message(QString("The file \"%1\" is not writable.\n\n").arg(name));
        return false;
    }
    // The lock check, the comparison and the removal below need the final name, so the suffix is
    // added before them.
    name = ProjectFileNames::withProjectSuffix(name);

    const QString current = gAppData->session().projectPath;
    // A name that differs from the open project in case alone counts as the same file. The
    // session's own spelling is passed on, because saveProject compares paths exactly and would
    // otherwise treat it as another file.
    if (!current.isEmpty() && name.compare(current, Qt::CaseInsensitive) == 0) {
        forgetStoreCopy();
        return saveProject(current, compact);
    }
    QString computer, machineId, user, since;
    if (isLockedByOther(name, computer, machineId, user, since)) {
        showLockRefusal(computer, user, since);
        return false;
    }
    if (QFileInfo::exists(name) && !QFile::remove(name)) {
        m_prompts->message("The selected file is read-only!");
        return false;
    }
    // A session without a file on disk has nothing to copy, and saveProject then creates the new
    // file from nothing.
    if (!current.isEmpty() && QFileInfo::exists(current)) {
        // The unsaved work moves to the new file before the old one returns to its last save.
        if (!ProjectFileAccess::copyOver(current, name)) {
            m_prompts->message(QString("The project could not be copied to %1.").arg(name));
            return false;
        }
        if (!m_storeCopyPath.isEmpty())
            ZProjectFile::restoreStoreCopy(current, m_storeCopyPath);
    }
    forgetStoreCopy();
    return saveProject(name, compact);
}

// ---- Other commands ----

void FileMenu::fileNew()
{
    if (refusedByRunOrBusy(true))
        return;
    const int answer = askBeforeClosing();
    if (answer == QMessageBox::Cancel)
        return;
    // The settings are written while the project is still open; discardOrKeep closes it.
    emit settingsWriteRequested();
    discardOrKeep(answer);
    emit defaultConfigurationRequested();
}

void FileMenu::fileExit()
{
    if (gAppData->isModelRunning())
        return;
    const int answer = askBeforeClosing();
    if (answer == QMessageBox::Cancel)
        return;
    // Set ahead of the signals and the closing of the project, so code that runs in between can
    // tell an exit from a change of project.
    gAppData->session().closing = true;
    emit settingsWriteRequested();
    discardOrKeep(answer);
    // Lets work queued by the closing finish before the event loop is told to end.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::quit();
}

void FileMenu::filePreferences()
{
    emit preferencesRequested();
}

void FileMenu::Animation_slot()
{
    XFolder* models = gAppData->objectTree ? gAppData->objectTree->folderOfType("Modflow Model") : nullptr;
    auto* captions = gAppData->objectTree ? dynamic_cast<XCaptionFolder*>(gAppData->objectTree->folderOfType(QStringLiteral("Caption")))
                                          : nullptr;
    AnimationDialog dialog(gAppData->mapView(), dynamic_cast<XModflowFolder*>(models), captions, parentWidget(),
                           settingsFile());
    // With CustomizeWindowHint the title bar gets the listed parts only, and no close button is
    // among them.
    dialog.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint);
    dialog.exec();
}

void FileMenu::filePrint()
{
    useMapViewByDefault();
    // If no capture can be set up, the preview still opens, with a null image.
    const QImage picture = m_capture ? m_capture(1) : QImage();
    PrintPreviewDialog dialog(picture, settingsFile(), parentWidget(), Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint);
    dialog.exec();
}

// ---- Image export ----

void FileMenu::fileSaveImage()
{
    SaveImageDialog dialog(parentWidget(), settingsFile());
    dialog.setMagnification(gAppData->mapView().magnification);
    dialog.setFileName(ImageExportSettings::lastFileName());
    dialog.setSelectedFilter(ImageExportSettings::lastFilter());
    if (dialog.exec() != QDialog::Accepted)
        return;
    useMapViewByDefault();
    if (!m_capture)
        return;
    bool cursorSet = setWaitCursor();
    const int magnification = dialog.magnification();
    // Kept in the map view, from which the next export dialog takes its proposal.
    gAppData->mapView().magnification = magnification;
    QImage picture;
    {
        // The factor applies for the life of this object, which covers the scale bar and the
        // capture. The second refresh has to wait until the block has ended, or the scale bar on
        // screen would keep its export size.
        const ImageExportSettings::Magnified magnified(magnification);
        MapStyleMechanics::refreshScaleBar(gAppData->mapView());  // drawn in proportion to the magnified picture
        picture = m_capture(magnification);
    }
    MapStyleMechanics::refreshScaleBar(gAppData->mapView());
    if (!dialog.fileName().isEmpty())
        saveImageFiles(picture, dialog.fileName(), dialog.selectedFilter(), magnification);
    restoreWaitCursor(cursorSet);
}

// Needs both a render window and a main renderer, and tries again at the next call if one is
// absent. The functions ask the map view for them at each use and hold no pointers of their own.
void FileMenu::useMapViewByDefault()
{
    if (m_capture || !gAppData->mapView().renderWindow() || !gAppData->mapView().mainRenderer())
        return;
    m_capture = [](int magnification) {
        const QImage picture = MapViewGeoreference::capture(gAppData->mapView().renderWindow(), magnification);
        gAppData->mapView().render();  // back to the view at its normal size
        return picture;
    };
    m_displayToMap = [](double x, double y) {
        return MapViewGeoreference::displayToMap(gAppData->mapView().mainRenderer(), gAppData->mapView().rotation(), x, y);
    };
    m_viewSize = [] { return MapViewGeoreference::viewSize(gAppData->mapView().renderWindow()); };
}

bool FileMenu::saveImageFiles(const QImage& picture, const QString& fileName, const QString& filter,
                              int magnification)
{
    const ZWorldFile::PictureFormat format = ZWorldFile::formatForFilter(filter);
    // A null picture or a failed write ends here, so the settings are not updated and no companion
    // files are written for an image that does not exist.
    if (picture.isNull() || !picture.save(fileName, format.format.toLatin1().constData(), format.quality)) {
        m_prompts->message("Failed to save the image.");
        return false;
    }
    ImageExportSettings::rememberSaved(fileName, filter);
    if (m_displayToMap && m_viewSize) {
        const QSize view = m_viewSize();
        // The two sizes differ by the magnification: a view of 800 x 600 at factor 2 gives a
        // picture of 1600 x 1200, so each picture pixel covers half a view pixel. The world file
        // needs both, since m_displayToMap takes view coordinates.
        const QSize pictureSize = picture.size().isEmpty() ? view * magnification : picture.size();
        ZWorldFile::fromView(view.width(), view.height(), pictureSize.width(), pictureSize.height(),
                             m_displayToMap)
            .write(ZWorldFile::companionPath(fileName, format.worldFileSuffix));
    }
    if (gAppData->session().coordinateSystemId == 0) {
        const QString projection = ZWorldFile::companionPath(fileName, ".prj");
        // An existing projection file is kept. Otherwise the one beside the application is copied,
        // and if that fails the text is written directly.
        if (!QFileInfo::exists(projection)) {
            const QString shipped = QCoreApplication::applicationDirPath() + "/mercator_wgs84.prj";
            if (!QFile::copy(shipped, projection)) {
                QFile file(projection);
                if (file.open(QIODevice::WriteOnly))
                    file.write(worldMercatorProjectionText().toLatin1());
            }
        }
    }
    // The result speaks for the picture alone; trouble with a companion file does not change it.
    return true;
}
