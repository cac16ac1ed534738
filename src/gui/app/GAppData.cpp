#include "gui/app/GAppData.h"

#include "core/app/AppGlobals.h"
#include "core/app/ApplicationInfo.h"
#include "gui/app/InterfaceGlobals.h"
#include "core/app/OnlineCheck.h"
#include "gui/app/ProjectObjectsCloser.h"
#include "gui/app/XUpdateTimer.h"
#include "core/interaction/UserInteraction.h"
#include "core/storage/ZProjectLock.h"
#include "core/tree/ZObjectData.h"
#include "core/maps/ZTileCache.h"
#include "core/files/FileFunctions.h"
#include "core/files/ProjectPaths.h"
#include "platform/InstanceRegistry.h"
#include "platform/ProtectedData.h"
#include "core/runs/ModflowRunSteps.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>


GAppData::GAppData()
{
    gAppData = this;
    installObjectEnvironment();

    updateTimer = new XUpdateTimer(m_session, this);
    m_mapView = ApplicationMapView::maker()(m_session, m_preferences);
    adoptEarlierSettings(QDir::homePath() + "/AppData/" + QCoreApplication::organizationName() + "/"
                         + QCoreApplication::applicationName());

    m_preferences.numberOfAgents = 1;
    if (QThread::idealThreadCount() >= 2)
        m_preferences.numberOfAgents = QThread::idealThreadCount() / 2;

    m_instances = std::make_unique<InstanceRegistry>(InstanceRegistry::defaultFolder());
    ZTileCache::setSharedPath(dataFolder() + ZTileCache::fileName());
    m_onlineCheck = new OnlineCheck(this);
    connect(m_onlineCheck, &OnlineCheck::finished, this, [this](bool reachable) {
        if (!m_session.closing && !m_destroying)
            online = reachable;
    });
}

RememberedLocations& GAppData::rememberedLocations() const { return m_mapView->locations(); }

void GAppData::determineOnline(int timeoutMilliseconds)
{
    online = false;
    if (onlineCheckUrl.trimmed().isEmpty()) {
        m_onlineCheck->cancel();
        return;
    }
    m_onlineCheck->start(QUrl(onlineCheckUrl.trimmed()), timeoutMilliseconds);
}

GAppData::~GAppData()
{
    m_destroying = true;
    m_onlineCheck->cancel();
    m_mapView.reset();
    deleteTemporaryFiles(QString());
    if (gAppData == this)
        gAppData = nullptr;
    withdrawObjectEnvironment();
}

// The data objects read the open project's file and coordinate system from the session of the
// application data of the run, and whether the network answered (none once it is gone); an
// environment installed before (a test's project) stays. The File menu adds its part (the Save
// actions) when it is built.
void GAppData::installObjectEnvironment()
{
    ZObjectData::Environment environment = ZObjectData::environment();
    m_installedProjectPath = !environment.projectPath;
    if (m_installedProjectPath)
        environment.projectPath = [] { return gAppData ? gAppData->session().projectPath : QString(); };
    m_installedCoordinateSystem = !environment.coordinateSystemId;
    if (m_installedCoordinateSystem)
        environment.coordinateSystemId = [] { return gAppData ? gAppData->session().coordinateSystemId : 0; };
    m_installedOnline = !environment.online;
    if (m_installedOnline)
        environment.online = [] { return gAppData && gAppData->online; };
    ZObjectData::setEnvironment(environment);
}

void GAppData::withdrawObjectEnvironment()
{
    ZObjectData::Environment environment = ZObjectData::environment();
    if (m_installedProjectPath)
        environment.projectPath = nullptr;
    if (m_installedCoordinateSystem)
        environment.coordinateSystemId = nullptr;
    if (m_installedOnline)
        environment.online = nullptr;
    ZObjectData::setEnvironment(environment);
}

void GAppData::setDefaultEnginePaths()
{
    engines = EnginePaths();
}

QString GAppData::engineProblem(const QString& engineName, const QString& path)
{
    const QString where = QStringLiteral("\nSet its path in File > Preferences, on the Path tab.");
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("No program is set for %1.").arg(engineName) + where;
    if (!checkedExecutable(trimmed).isEmpty())
        return QString();
    if (!trimmed.contains('/'))
        return QStringLiteral("The %1 program \"%2\" was not found on the search path (PATH).").arg(engineName, trimmed)
            + where;
    if (!QFileInfo::exists(trimmed))
        return QStringLiteral("The %1 program \"%2\" does not exist.").arg(engineName, trimmed) + where;
    return QStringLiteral("The %1 program \"%2\" is not an executable file.").arg(engineName, trimmed) + where;
}

namespace {

// A standard location with "/" appended and created; a folder of this user's own in the
// temporary folder when the desktop names none (no home folder).
QString standardFolder(QStandardPaths::StandardLocation location)
{
    QString folder = QStandardPaths::writableLocation(location);
    if (folder.isEmpty()) {
        // Made once a run: a fresh one each time would scatter the files.
        static const QString own = privateUserFolder(QDir::tempPath(), QCoreApplication::applicationName());
        folder = own;
    }
    folder += "/";
    makePath(folder);
    return folder;
}

}  // namespace

QString GAppData::settingsFolder()
{
    return standardFolder(QStandardPaths::AppConfigLocation);
}

QString GAppData::dataFolder()
{
    return standardFolder(QStandardPaths::AppDataLocation);
}

void GAppData::adoptEarlierSettings(const QString& earlierFolder)
{
    const QString folder = settingsFolder();
    if (QFileInfo::exists(folder + settingsFileName) || !QFileInfo(earlierFolder + "/" + settingsFileName).isFile())
        return;
    QFile::copy(earlierFolder + "/" + settingsFileName, folder + settingsFileName);
    // The key of the protected proxy password; the copy keeps its owner-only rights.
    const QString key = ProtectedData(earlierFolder, false).keyFilePath();
    if (QFileInfo(key).isFile())
        QFile::copy(key, ProtectedData(folder, false).keyFilePath());
}

QString GAppData::settingsFile() { return settingsFolder() + settingsFileName; }

QString GAppData::getSettingsFolder() const { return settingsFolder(); }

QString GAppData::settingsFilePath() const { return settingsFile(); }



bool GAppData::isModelRunning()
{
    if (!m_session.modelRunning)
        return false;
    UserInteraction::warning(QStringLiteral("A model is currently running.\nPlease wait until the model run is complete."));
    return true;
}

void GAppData::closeProject()
{
    m_mapView->beginProjectClose();
    WaitScope wait;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 15000);

    m_mapView->forgetProject();
    m_session.activeModelId.clear();

    if (projectObjectsCloser()) {
        projectObjectsCloser()(*this);
    } else {
        folderStates = TreeFolderStates();
    }
    m_mapView->clearProjectObjects();

    if (!m_session.projectPath.isEmpty())
        ZProjectLock::removeLockFile(m_session.projectPath);
    m_session.projectFileName = QStringLiteral("untitled");
    emit projectClosed();

    wait.end();
    m_mapView->endProjectClose();
}

void GAppData::deletePendingFiles()
{
    // Only what lies in the project's folder goes, whatever a stored name made of the list.
    const QString projectFolder = m_session.projectPath.isEmpty() ? QString() : QFileInfo(m_session.projectPath).absolutePath();
    for (const QString& file : qAsConst(m_session.pendingFileDeletions))
        if (ProjectPaths::liesInside(projectFolder, file))
            QFile::remove(file);
    m_session.pendingFileDeletions.clear();
    for (const QString& folder : qAsConst(m_session.pendingFolderDeletions))
        if (ProjectPaths::liesInside(projectFolder, folder))
            removeFolder(folder);
    m_session.pendingFolderDeletions.clear();
}

void GAppData::registerTemporaryFile(const QString& path)
{
    QFile list(dataFolder() + "TemporaryFilesToBeDeleted.txt");
    if (!list.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    list.write((path + "\r\n").toUtf8());
}

void GAppData::deleteTemporaryFiles(const QString& listFile)
{
    const QString path = listFile.simplified().isEmpty() ? dataFolder() + "TemporaryFilesToBeDeleted.txt" : listFile;
    QFile list(path);
    if (!list.exists() || !list.open(QIODevice::ReadWrite))
        return;
    while (!list.atEnd()) {
        QString line = QString::fromUtf8(list.readLine());
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        // Only files are listed; a folder named here is never removed.
        if (!line.isEmpty() && QFileInfo(line).isFile())
            QFile::remove(line);
    }
    list.close();
    list.remove();
}

void GAppData::startCanvasResizeTimer(int milliseconds, bool singleShot)
{
    if (!mainWindowWidget || !mainWindowReady)
        return;
    updateTimer->stop();
    updateTimer->setSingleShot(singleShot);
    updateTimer->start(milliseconds);
}

QStringList GAppData::runningWindowTitles() const
{
    QStringList titles = m_instances->otherTitles();
    if (m_instances->isRegistered())
        titles << QStringLiteral("%1 - [%2]").arg(ApplicationInfo::applicationName(), m_session.projectFileName);
    return titles;
}

void GAppData::publishWindowTitle(const QString& title)
{
    if (m_instances->isRegistered())
        m_instances->setTitle(title);
    else
        m_instances->registerSelf(title);
}

QString GAppData::checkedExecutable(const QString& path)
{
    return ModflowRunSteps::resolvedExecutable(path);
}

QWidget* GAppData::mainWidget() const { return mainWindowWidget; }
