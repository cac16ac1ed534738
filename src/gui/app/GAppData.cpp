#include "app/GAppData.h"

#include "app/AppGlobals.h"
#include "app/InterfaceGlobals.h"
#include "app/OnlineCheck.h"
#include "app/ProjectObjectsCloser.h"
#include "app/XToolMenu.h"
#include "app/XUpdateTimer.h"
#include "app/ZProjectLock.h"
#include "app/ZTileCache.h"
#include "common/FileFunctions.h"
#include "common/MessageFunctions.h"
#include "common/ProjectPaths.h"
#include "common/VPushPin.h"
#include "common/VtkFunctions.h"
#include "common/XCanvas3D.h"
#include "platform/InstanceRegistry.h"
#include "platform/ProtectedData.h"
#include "platform/SystemInfo.h"
#include "runs/ModflowRunSteps.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkInteractorObserver.h>
#include <vtkPropCollection.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <cmath>


namespace {


QCursor cursorFromImage(const QString& image, int hotX, int hotY, Qt::CursorShape fallback)
{
    const QPixmap pixmap(image);
    if (pixmap.isNull())
        return QCursor(fallback);
    return QCursor(pixmap, hotX, hotY);
}

}  // namespace

GAppData::GAppData()
{
    versionText = QStringLiteral("%1.%2.%3").arg(versionMajor).arg(versionMinor).arg(versionBuild);
    QCoreApplication::setApplicationVersion(versionText);
    applicationName = QCoreApplication::applicationName();

    hostName = SystemInfo::hostName();
    userName = SystemInfo::userName();
    machineId = SystemInfo::machineId();

    gAppData = this;

    updateTimer = new XUpdateTimer(this);
    pushPin = new VPushPin(ZPoint2D(0, 0), this);
    animationOutputFolder = getWorkingFolder() + "/" + "animation";
    createCursors();
    adoptEarlierSettings(QDir::homePath() + "/AppData/" + QCoreApplication::organizationName() + "/"
                         + QCoreApplication::applicationName());

    setDefaultEnginePaths();

    numberOfAgents = 1;
    if (QThread::idealThreadCount() >= 2)
        numberOfAgents = QThread::idealThreadCount() / 2;

    connect(&blinkTimer, &QTimer::timeout, this, &GAppData::blink);
    blinkTimer.setInterval(5000);
    blinkTimer.setSingleShot(false);
    blinkTimer.start();
    blinkOpacity = 1.0;

    m_instances = std::make_unique<InstanceRegistry>(InstanceRegistry::defaultFolder());
    ZTileCache::setSharedPath(dataFolder() + ZTileCache::fileName());
    m_onlineCheck = new OnlineCheck(this);
    connect(m_onlineCheck, &OnlineCheck::finished, this, [this](bool reachable) {
        if (!closing && !destroying)
            online = reachable;
    });
}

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
    destroying = true;
    m_onlineCheck->cancel();
    delete pushPin;
    pushPin = nullptr;
    if (highlightActor1)
        highlightActor1->Delete();
    if (highlightActor2)
        highlightActor2->Delete();
    highlightActor1 = highlightActor2 = nullptr;
    deleteTemporaryFiles(QString());
    if (gAppData == this)
        gAppData = nullptr;
}

void GAppData::setDefaultEnginePaths()
{
    modflow2005Path = QStringLiteral("mf2005");
    modflowNwtPath = QStringLiteral("mfnwt");
    mt3dUsgsPath = QStringLiteral("mt3dusgs");
    mt3dmsPath = QStringLiteral("mt3dms");
    seawatPath = QStringLiteral("swt_v4");
    modpathPath = QStringLiteral("mp7");
    pestPath = QStringLiteral("pest");
    pestchekPath = QStringLiteral("pestchek");
    beopestPath = QStringLiteral("beopest");
    zoneBudgetPath = QStringLiteral("zonbud");
    gsflowPath = QStringLiteral("gsflow");
    // The desktop's own choice of program for a text file.
    textEditorPath = QStringLiteral("xdg-open");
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

void GAppData::createCursors()
{
    struct Spec { const char* image; int x; int y; Qt::CursorShape fallback; };
    static const Spec specs[CursorCount] = {
        {":/images/grab_on_cursor.png", -1, -1, Qt::ClosedHandCursor},
        {":/images/grab_off_cursor.png", -1, -1, Qt::OpenHandCursor},
        {":/images/hand.png", 5, 1, Qt::PointingHandCursor},
        {":/images/zoom.png", 4, 4, Qt::CrossCursor},
        {":/images/selection.png", 4, 4, Qt::ArrowCursor},
        {":/images/southarrow.png", 15, 27, Qt::SizeVerCursor},
        {":/images/northarrow.png", 15, 4, Qt::SizeVerCursor},
        {":/images/eastarrow.png", 27, 15, Qt::SizeHorCursor},
        {":/images/westarrow.png", 4, 15, Qt::SizeHorCursor},
        {":/images/southeastarrow.png", 25, 26, Qt::SizeFDiagCursor},
        {":/images/southwestarrow.png", 6, 26, Qt::SizeBDiagCursor},
        {":/images/northeastarrow.png", 25, 5, Qt::SizeBDiagCursor},
        {":/images/northwestarrow.png", 6, 5, Qt::SizeFDiagCursor},
        {":/images/target.png", 15, 15, Qt::CrossCursor},
        {":/images/gv/particlecross.png", 15, 15, Qt::CrossCursor},
    };
    for (int i = 0; i < CursorCount; ++i)
        cursors[size_t(i)] = cursorFromImage(QLatin1String(specs[i].image), specs[i].x, specs[i].y, specs[i].fallback);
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
    if (!modelRunning)
        return false;
    showMessageBox(QStringLiteral("A model is currently running.\nPlease wait until the model run is complete."));
    return true;
}

void GAppData::closeProject()
{
    blinkTimer.start(10);
    blinkStopRequested = true;
    const bool cursorSet = setWaitCursor();
    bool cursorFlag = cursorSet;
    setBaseMapRefresh(1);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 15000);

    baseMaps.clear();
    activeModelId.clear();
    activeModel = nullptr;
    highlightOwner = nullptr;

    if (projectObjectsCloser()) {
        projectObjectsCloser()(*this);
    } else {
        folderOpen.fill(false);
        folderOn.fill(false);
    }
    if (canvas) {
        canvas->ResetInteractionState();
        removePropsFromRenderer(canvas->m_mainAuxProps, canvas->m_renderer, false);
        removePropsFromRenderer(canvas->m_overlayAuxProps, canvas->m_overlayRenderer, false);
        clearHighlight();
    }
    if (XToolMenu* menu = XToolMenu::instance())
        menu->resetTools();

    if (!projectPath.isEmpty())
        ZProjectLock::removeLockFile(projectPath);
    projectFileName = QStringLiteral("untitled");
    emit projectClosed();

    restoreWaitCursor(cursorFlag);
    blinkTimer.start(1000);
}

void GAppData::deletePendingFiles()
{
    // Only what lies in the project's folder goes, whatever a stored name made of the list.
    const QString projectFolder = projectPath.isEmpty() ? QString() : QFileInfo(projectPath).absolutePath();
    for (const QString& file : qAsConst(pendingFileDeletions))
        if (ProjectPaths::liesInside(projectFolder, file))
            QFile::remove(file);
    pendingFileDeletions.clear();
    for (const QString& folder : qAsConst(pendingFolderDeletions))
        if (ProjectPaths::liesInside(projectFolder, folder))
            removeFolder(folder);
    pendingFolderDeletions.clear();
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

bool GAppData::getRendererExtent(vtkRenderWindow* window, vtkRenderer* renderer, double& x0, double& y0,
                                 double& x1, double& y1)
{
    const int* size = window->GetSize();
    double world[4];
    vtkInteractorObserver::ComputeDisplayToWorld(renderer, 0, 0, 1, world);
    x0 = world[0];
    y0 = world[1];
    vtkInteractorObserver::ComputeDisplayToWorld(renderer, size[0] - 1, size[1] - 1, 1, world);
    x1 = world[0];
    y1 = world[1];
    return true;
}

bool GAppData::getViewExtent(double& xmin, double& ymin, double& xmax, double& ymax, bool clampToWorld,
                             bool toMapCoordinates, double margin)
{
    if (!renderWindow || !mainRenderer)
        return false;
    getRendererExtent(renderWindow, mainRenderer, xmin, ymin, xmax, ymax);
    return adjustExtent(xmin, ymin, xmax, ymax, clampToWorld, toMapCoordinates, margin);
}

bool GAppData::adjustExtent(double& xmin, double& ymin, double& xmax, double& ymax, bool clampToWorld,
                            bool toMapCoordinates, double margin) const
{
    if (toMapCoordinates && rotationRadians != 0.0) {
        const ZPoint2D corners[] = {viewToMap(ZPoint2D(xmin, ymin)), viewToMap(ZPoint2D(xmax, ymin)),
                                    viewToMap(ZPoint2D(xmax, ymax)), viewToMap(ZPoint2D(xmin, ymax))};
        xmin = xmax = corners[0].x;
        ymin = ymax = corners[0].y;
        for (const ZPoint2D& corner : corners) {
            xmin = std::min(xmin, corner.x);
            xmax = std::max(xmax, corner.x);
            ymin = std::min(ymin, corner.y);
            ymax = std::max(ymax, corner.y);
        }
    }
    if (margin > 0) {
        xmin -= (xmax - xmin) * margin;
        xmax += (xmax - xmin) * margin;
        ymin -= (ymax - ymin) * margin;
        ymax += (ymax - ymin) * margin;
    }
    bool inside = true;
    if (clampToWorld) {
        for (double* value : {&xmin, &ymin, &xmax, &ymax}) {
            const double clamped = std::clamp(*value, -worldLimit, worldLimit);
            if (clamped != *value) {
                *value = clamped;
                inside = false;
            }
        }
    }
    return inside;
}

QList<ZPoint2D> GAppData::getViewPolygon()
{
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (renderWindow && mainRenderer)
        getRendererExtent(renderWindow, mainRenderer, x0, y0, x1, y1);
    QList<ZPoint2D> corners = {ZPoint2D(x0, y0), ZPoint2D(x0, y1), ZPoint2D(x1, y1), ZPoint2D(x1, y0)};
    if (rotationRadians != 0.0)
        for (ZPoint2D& corner : corners)
            corner = viewToMap(corner);
    return corners;
}

void GAppData::updateViewScaleFactors()
{
    if (!renderWindow || !mainRenderer || !mainRenderer->GetActiveCamera())
        return;
    double x0, y0, x1, y1;
    getRendererExtent(renderWindow, mainRenderer, x0, y0, x1, y1);
    const double scale = mainRenderer->GetActiveCamera()->GetParallelScale();
    if (scale != 0.0) {
        worldWidthPerScale = (x1 - x0) / scale;
        worldHeightPerScale = (y1 - y0) / scale;
    }
}


void GAppData::setBaseMapRefresh(int stop)
{
    baseMapStop = stop;
    emit baseMapRefreshChanged(stop);
}

void GAppData::startCanvasResizeTimer(int milliseconds, bool singleShot)
{
    if (!mainWindowWidget || !mainWindowReady)
        return;
    updateTimer->stop();
    updateTimer->setSingleShot(singleShot);
    updateTimer->start(milliseconds);
}

void GAppData::render()
{
    if (closing || !renderWindow)
        return;
    // The steps of one change share one frame, drawn when control is back in the event loop.
    if (canvas) {
        canvas->requestRender();
        return;
    }
    if (mainRenderer)
        mainRenderer->ResetCameraClippingRange();
    renderWindow->Render();
}

void GAppData::blink()
{
    if (blinkOpacity != 1.0) {
        blinkOpacity = 1.0;
        blinkTimer.start(10000);
    } else {
        blinkOpacity = 0.7;
        blinkTimer.start(100);
    }
    emit blinkOpacityChanged(blinkOpacity);
    // The map is drawn again only when something on it blinks: a frame of a large grid costs
    // far more than the blink, and the timer runs all the time.
    bool blinking = false;
    if (canvas && canvas->m_highlightProps) {
        vtkCollectionSimpleIterator it;
        canvas->m_highlightProps->InitTraversal(it);
        while (vtkProp* prop = canvas->m_highlightProps->GetNextProp(it))
            if (auto* actor = vtkActor::SafeDownCast(prop)) {
                actor->GetProperty()->SetOpacity(blinkOpacity);
                blinking = true;
            }
    }
    for (vtkActor* actor : {highlightActor1, highlightActor2})
        if (actor) {
            actor->GetProperty()->SetOpacity(blinkOpacity);
            blinking = blinking || actor->GetVisibility();
        }
    if (blinking && !closing) {
        if (canvas)
            canvas->render();  // held while a change is made
        else if (renderWindow)
            renderWindow->Render();
    }
    if (blinkStopRequested) {
        blinkTimer.stop();
        blinkStopRequested = false;
    }
}

QStringList GAppData::runningWindowTitles() const
{
    QStringList titles = m_instances->otherTitles();
    if (m_instances->isRegistered())
        titles << QStringLiteral("%1 - [%2]").arg(applicationName, projectFileName);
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
