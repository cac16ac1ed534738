#pragma once

#include <QColor>
#include <QCursor>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <array>
#include <memory>

#include "common/OSMData.h"
#include "common/ZPoint2D.h"

class InstanceRegistry;
class OnlineCheck;
class Mainform;
class QWidget;
class QMenu;
class XCanvas3D;
class XProgressBar;
class XStatusBarLabels;
class XUpdateTimer;
class XObjectList;
class XModflowItem;
class ZModflowPackage;
class VObject;
class vtkActor;
class vtkCamera;
class vtkRenderer;
class vtkRenderWindow;
class vtkRenderWindowInteractor;

// The one application-data object of the program: preferences, the open project's state, the
// view's rotation and extent, and borrowed pointers to the main window's parts. main() builds it
// before the main window; everything else reaches it through gAppData.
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
    QString getWorkingFolder() const;
    QString getProjectBaseName() const;
    bool isModelRunning();
    // The package (or cell array) of the active model in data editing; null without one.
    ZModflowPackage* getEditedPackage() const;
    // Empties the view and the project state; see the source for what later parts add.
    void closeProject();
    void deletePendingFiles();
    void registerTemporaryFile(const QString& path);
    void deleteTemporaryFiles(const QString& listFile = QString());

    // View helpers, in the main renderer's world coordinates.
    bool getViewExtent(double& xmin, double& ymin, double& xmax, double& ymax, bool clampToWorld,
                       bool toMapCoordinates, double margin);
    // The margin and clamping steps of getViewExtent on a given extent.
    bool adjustExtent(double& xmin, double& ymin, double& xmax, double& ymax, bool clampToWorld,
                      bool toMapCoordinates, double margin) const;
    static bool getRendererExtent(vtkRenderWindow* window, vtkRenderer* renderer, double& x0, double& y0,
                                  double& x1, double& y1);
    QList<ZPoint2D> getViewPolygon();
    void updateViewScaleFactors();
    void setMapRotation(double angle, const ZPoint2D& centre);
    ZPoint2D viewToMap(const ZPoint2D& point) const;
    void viewToMap(double& x, double& y) const;
    ZPoint2D viewToMapAbout(const ZPoint2D& point, const ZPoint2D& centre) const;
    void viewToMapAbout(double& x, double& y, const ZPoint2D& centre) const;
    ZPoint2D mapToView(const ZPoint2D& point) const;
    void mapToView(double& x, double& y) const;
    void setBaseMapRefresh(int stop);
    void startCanvasResizeTimer(int milliseconds, bool singleShot);
    void render();

    // Titles of the main windows of every running copy, this one included.
    QStringList runningWindowTitles() const;
    // Keeps this copy's entry in the registry of running copies in step with its window title.
    void publishWindowTitle(const QString& title);

    // An engine or editor path from the settings, checked before it may start a process:
    // an absolute path to an existing executable file, or a bare program name found on PATH.
    // Empty when it is neither.
    static QString checkedExecutable(const QString& path);

    QWidget* mainWidget() const;

    // Sends one request to onlineCheckUrl and sets `online` from its answer; a reply that comes
    // after the time-out, after a newer check began or while the program closes is dropped.
    void determineOnline(int timeoutMilliseconds = 3000);
    OnlineCheck* onlineCheck() const { return m_onlineCheck; }
    // The address whose answer means "web services reachable"; empty turns the check off.
    QString onlineCheckUrl = QStringLiteral("https://tile.openstreetmap.org/");

    static const double worldLimit;  // half the World Mercator width, metres

    // Project and run state.
    QStringList pendingFileDeletions;
    QStringList pendingFolderDeletions;
    int dataStreamVersion = 17;
    QString projectFileName = QStringLiteral("untitled");
    QString projectPath;
    int versionMajor = 11;
    int versionMinor = 0;
    int versionBuild = 4;
    QString versionText;
    QString applicationName;
    QString projectSuffix = QStringLiteral("gvproj");
    QString hostName;
    QString userName;
    QString machineId;
    QString activeModelId;
    XModflowItem* activeModel = nullptr;
    int interactionMode = 0;
    bool modelRunning = false;
    bool modified = false;
    bool busy = false;
    bool opening = false;
    bool closing = false;
    bool destroying = false;
    bool saveOk = true;
    bool viewReady = true;
    bool cameraMoving = false;
    bool pickHover = false;
    int zoomSteps = 80;
    bool closeDatabaseAfterAccess = true;
    bool purgeDataOnRemove = true;
    QString storeCopyPath;
    QString globalDataVersion;
    int coordinateSystemId = 0;
    int defaultCoordinateSystemId = 0;
    bool online = false;

    // Engine and tool executables.
    QString modflow2005Path;
    QString modflowNwtPath;
    QString mt3dUsgsPath;
    QString mt3dmsPath;
    QString seawatPath;
    QString modpathPath;
    QString pestPath;
    QString pestchekPath;
    QString beopestPath;
    QString zoneBudgetPath;
    QString gsflowPath;
    QString textEditorPath;
    // Fills the engine paths with their defaults: the program of that name beside this program
    // (where the build puts the engines it makes) when it is there, else the bare name, which
    // a run looks up on PATH.
    void setDefaultEnginePaths(const QString& programFolder);
    // Empty when the engine's path (a full path, or a bare name found on PATH) names a program
    // that can run; else the message that refuses the run, naming the engine and the path.
    static QString engineProblem(const QString& engineName, const QString& path);

    // Preferences.
    int numberOfBackups = 3;
    int exportPrecision = 8;
    int displayPrecision = 8;
    int cellCacheThreshold = 40000000;
    bool startInFirstPeriod = true;
    bool displayPackageOption = true;
    bool autoAdjustLayerElevation = true;
    int saveProjectFileOption = 0;
    int deleteModelFileOption = 2;
    bool deleteModelFiles = false;
    int pestVersion = 0;
    int numberOfAgents = 1;
    int beopestPort = 4004;
    int chartFontSize = 2;
    int chartOutputWidth = 2000;
    int imageSizeLimit = 3;
    int gsElevationUnit = 1;
    QColor popupTextColor = Qt::black;
    int popupTextFontSize = 14;
    QColor backgroundColor = QColor(230, 230, 210);
    bool scaleVisible = true;
    QColor scaleColor = QColor(125, 173, 223);
    QColor gridCursorColor = Qt::yellow;
    QColor polylineColor = Qt::blue;
    QColor polygonColor = Qt::darkGreen;
    double gridCursorOpacity = 80;
    double maskOpacity = 70;
    double polylineOpacity = 80;
    double polygonOpacity = 80;
    int gridCursorLineWidth = 2;
    int polylineLineWidth = 2;
    int polygonLineWidth = 2;
    bool autoClearHighlight = true;
    int magnification = 1;
    int lineUnit = 3;
    int pathUnit = 3;
    float xScale = 1.0f;
    float yScale = 1.0f;
    float zScale = 1.0f;
    int parameterSlotCount = 10000;
    double contourScale1 = 150000.0;
    double contourScale2 = 5000.0;
    int proxyType = 1;
    QString proxyHostname;
    int proxyPort = 4005;
    QString proxyUsername;
    QString proxyPassword;

    // Locations remembered between runs or within a project.
    QString mostRecentPath;
    QString mostRecentProjectFile;
    bool lastGeographicLocationSaved = false;
    ZPoint2D lastGeographicP1;
    ZPoint2D lastGeographicP2;
    bool lastCartesianLocationSaved = false;
    ZPoint2D lastCartesianP1;
    ZPoint2D lastCartesianP2;
    int lastFindLocationUnit = 0;
    int lastFindLocationProjection = 2;
    double lastFindLocationX = 0;
    double lastFindLocationY = 0;
    int lastUtmZone = 10;
    int lastUtmHemisphere = 0;
    int lastDatum = 2;
    QDateTime animationStart;
    QDateTime animationEnd;
    int animationSteps = 10;
    bool animationRecording = false;
    int animationFormat = 1;
    int animationFrameRate = 5;
    QString animationOutputFolder;
    QString animationBaseFilename = QStringLiteral("animation");
    bool animationRunning = false;
    // Expanded and switched-on states of the eight top-level folders: models, my places,
    // shapefiles, base maps, captions, images, raster maps, views.
    std::array<bool, 8> folderOpen{};
    std::array<bool, 8> folderOn{};
    QMap<QString, OSMData> baseMaps;

    // Map rotation.
    double rotationAngle = 0;
    double rotationRadians = 0;
    double rotationSin = 0;
    double rotationCos = 1;
    double rotationSinNeg = 0;
    double rotationCosNeg = 1;
    ZPoint2D rotationCentre;
    double worldWidthPerScale = 1.0;
    double worldHeightPerScale = 1.0;

    // Borrowed pointers, registered by their owners.
    Mainform* mainWindow = nullptr;
    QWidget* mainWindowWidget = nullptr;  // the same window, for code that needs only a parent
    bool mainWindowReady = false;         // the main window has finished its set-up
    QWidget* canvasWidget = nullptr;      // the canvas as a widget
    XObjectList* objectTree = nullptr;
    XProgressBar* progressBar = nullptr;
    XStatusBarLabels* statusLabels = nullptr;
    QWidget* propertyDock = nullptr;
    QWidget* settingDock = nullptr;
    QWidget* objectDock = nullptr;
    XCanvas3D* canvas = nullptr;
    vtkCamera* camera = nullptr;
    vtkRenderer* mainRenderer = nullptr;
    vtkRenderer* overlayRenderer = nullptr;
    vtkRenderWindow* renderWindow = nullptr;
    vtkRenderWindowInteractor* interactor = nullptr;

    // Owned objects.
    XUpdateTimer* updateTimer = nullptr;
    enum CursorId {
        GrabOnCursor, GrabOffCursor, HandCursor, ZoomCursor, SelectionCursor, SouthCursor, NorthCursor,
        EastCursor, WestCursor, SouthEastCursor, SouthWestCursor, NorthEastCursor, NorthWestCursor,
        TargetCursor, ParticleCrossCursor, CursorCount
    };
    std::array<QCursor, CursorCount> cursors;
    QTimer blinkTimer;
    double blinkOpacity = 1.0;
    bool blinkStopRequested = false;
    vtkActor* highlightActor1 = nullptr;
    vtkActor* highlightActor2 = nullptr;
    QObject* highlightOwner = nullptr;  // the tree item whose visual draws the highlight
    QString highlightId;
    int baseMapStop = 0;
    // Checked state of the Tools menu's rotation action, kept here for the global data.
    bool rotationToolChecked = false;

    // Map interaction. The element the map styles last selected or dragged (its visual and its
    // index as text), the probe flag (while set a pick only shows the picked object's pop-up
    // text) and the mouse's last position on the map.
    VObject* lastPickedVisual = nullptr;
    QString lastPickedId;
    bool probing = false;
    ZPoint2D lastMouseMapPosition;
    // Refreshes the map's active interactor style: the navigation style while "Pan Tool" is
    // checked, else the rubber-band zoom style.
    void updateInteractorStyle();

public slots:
    void blink();
    // The Tools menu's Cell-By-Cell, Polyline and Polygon tools: the active model item shows the
    // edited package's input of that kind; nothing without an active model.
    void CBC_slot();
    void Polyline_slot();
    void Polygon_slot();

signals:
    // For the parts that later subsystems own (base-map folder, view-refresh timer, window
    // title, highlight collection): they connect here rather than being called by name.
    void projectClosed();
    void baseMapRefreshChanged(int stop);
    void blinkOpacityChanged(double opacity);
    // A project's document held no base-map services: the default list is to be loaded.
    void defaultBaseMapsRequested();
    // Folder states were read; the object tree takes them from folderOpen and folderOn.
    void folderStatesChanged();

private:
    void createCursors();

    std::unique_ptr<InstanceRegistry> m_instances;
    OnlineCheck* m_onlineCheck = nullptr;
};
