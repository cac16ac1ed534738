#pragma once

#include <QColor>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

#include "gui/app/ApplicationMapView.h"
#include "gui/app/InterfaceSettings.h"
#include "core/app/Preferences.h"
#include "gui/app/TreeFolderStates.h"
#include "core/project/ProjectSession.h"
#include "core/runs/EnginePaths.h"

class InstanceRegistry;
class MapView;
struct RememberedLocations;
class OnlineCheck;
class QWidget;
class QMenu;
class XProgressBar;
class XStatusBarLabels;
class XUpdateTimer;
class XMainWindow;
class XObjectList;
class XModflowItem;
class ZModflowPackage;

// The one application-data object of the program: the preferences, the open project's session,
// the object tree's folder states, the map view the interface draws on (MapView, which holds the
// map's rotation and view state, held through ApplicationMapView) and borrowed pointers to the main window's parts. main() builds
// it before the main window (as a part of the Shell); the shell reaches it through gAppData, the
// rest of the interface is handed the session, the preferences and the engine paths (ShellParts).
class GAppData : public QObject
{
    Q_OBJECT

public:
    GAppData();
    ~GAppData() override;

    // Settings file (see GAppDataSettings.cpp).
    virtual void writeSettings();
    virtual void readSettings();
    void applyProxySettings();
    // The settings folder, the desktop's configuration place for the program (on Linux
    // ~/.config/<organisation>/<application>), created when missing; ends with "/".
    QString getSettingsFolder() const;
    // The same folder and the settings file's path, for code that may run without the object.
    static QString settingsFolder();
    static QString settingsFile();
    // The desktop's data place for the program's own files (caches, the list of temporary files
    // to delete; on Linux ~/.local/share/<organisation>/<application>), created when missing;
    // ends with "/". Nothing of a project goes there.
    static QString dataFolder();
    // Earlier versions kept the settings in ~/AppData/<organisation>/<application>: the settings
    // file and its key come along once, when the new folder has no settings file yet.
    static void adoptEarlierSettings(const QString& earlierFolder);
    QString settingsFilePath() const;

    // The project's global-data document (see GAppDataGlobalData.cpp).
    void saveGlobalData();
    bool loadGlobalData();
    QByteArray globalDataDocument();
    // Applies a document; false (with the reader's message shown) when it is not well formed.
    bool applyGlobalDataDocument(const QByteArray& document);

    // Project state.
    bool isModelRunning();
    // Empties the view and the project state; see the source for what later parts add.
    void closeProject();
    void deletePendingFiles();
    static void registerTemporaryFile(const QString& path);
    void deleteTemporaryFiles(const QString& listFile = QString());

    // The open project's session and the person's preferences (the settings file's).
    ProjectSession& session() { return m_session; }
    const ProjectSession& session() const { return m_session; }
    Preferences& preferences() { return m_preferences; }
    const Preferences& preferences() const { return m_preferences; }

    // The map the views draw on.
    MapView& mapView() const { return m_mapView->view(); }
    ApplicationMapView& applicationMapView() { return *m_mapView; }
    const ApplicationMapView& applicationMapView() const { return *m_mapView; }
    // The map view's remembered locations, of which the settings file keeps the saved extents.
    RememberedLocations& rememberedLocations() const;
    void startCanvasResizeTimer(int milliseconds, bool singleShot);

    // Titles of the main windows of every running copy, this one included.
    QStringList runningWindowTitles() const;
    // Keeps this copy's entry in the registry of running copies in step with its window title.
    void publishWindowTitle(const QString& title);

    // An engine or editor path from the settings, checked before it may start a process:
    // an absolute path to an existing executable file, or a bare program name found on PATH.
    // Empty when it is neither.
    static QString checkedExecutable(const QString& path);
    // Puts the engine paths and the run time-out back to their defaults (EnginePaths).
    void setDefaultEnginePaths();
    // Empty when the engine's path (a full path, or a bare name found on PATH) names a program
    // that can run; else the message that refuses the run, naming the engine and the path.
    static QString engineProblem(const QString& engineName, const QString& path);

    QWidget* mainWidget() const;

    // Sends one request to onlineCheckUrl and sets `online` from its answer; a reply that comes
    // after the time-out, after a newer check began or while the program closes is dropped.
    void determineOnline(int timeoutMilliseconds = 3000);
    // Whether the network answered the last online check.
    bool online = false;
    OnlineCheck* onlineCheck() const { return m_onlineCheck; }
    // The address whose answer means "web services reachable"; empty turns the check off.
    QString onlineCheckUrl = InterfaceSettings::onlineCheckUrl.defaultValue();

    // The engine and tool programs of the preferences, handed to every run.
    EnginePaths engines;

    // The project saved or opened last, which the settings file remembers.
    QString mostRecentProjectFile;
    // The version of the project's global-data document ("DataVersion").
    QString globalDataVersion;

    // Borrowed pointers, registered by their owners.
    XMainWindow* mainWindow = nullptr;
    QWidget* mainWindowWidget = nullptr;  // the same window, for code that needs only a parent
    bool mainWindowReady = false;         // the main window has finished its set-up
    XObjectList* objectTree = nullptr;
    XProgressBar* progressBar = nullptr;
    XStatusBarLabels* statusLabels = nullptr;
    QWidget* propertyDock = nullptr;
    QWidget* settingDock = nullptr;

    // Owned objects.
    XUpdateTimer* updateTimer = nullptr;
    // The object tree's folder states, which the project's global data keeps; the tree is
    // given them when it is made.
    TreeFolderStates folderStates;

signals:
    // For the parts that later subsystems own (base-map folder, view-refresh timer, window
    // title, highlight collection): they connect here rather than being called by name.
    void projectClosed();
    // A project's document held no base-map services: the default list is to be loaded.
    void defaultBaseMapsRequested();
    // Folder states were read; the object tree takes them from folderStates.
    void folderStatesChanged();

private:
    // Hands the data objects the session's project file and coordinate system, unless an
    // environment installed before does, and takes back what it handed.
    void installObjectEnvironment();
    void withdrawObjectEnvironment();

    ProjectSession m_session;
    Preferences m_preferences;
    bool m_installedProjectPath = false;
    bool m_installedCoordinateSystem = false;
    bool m_installedOnline = false;
    bool m_destroying = false;
    std::unique_ptr<ApplicationMapView> m_mapView;
    std::unique_ptr<InstanceRegistry> m_instances;
    OnlineCheck* m_onlineCheck = nullptr;
};
