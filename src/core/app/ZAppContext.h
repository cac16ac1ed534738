#pragma once

#include <QColor>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

#include "values/OSMData.h"
#include "geometry/ZPoint2D.h"

// What the model library still reads of the running application: the engine paths, the PEST
// run preferences, the map's rotation and view state. The interface's application-data object
// derives from it and adds the windows, the canvas, the settings file, the project session and
// the preferences.
class ZAppContext : public QObject
{
    Q_OBJECT

public:
    ZAppContext();
    ~ZAppContext() override;

    void setMapRotation(double angle, const ZPoint2D& centre);
    ZPoint2D viewToMap(const ZPoint2D& point) const;
    void viewToMap(double& x, double& y) const;
    ZPoint2D viewToMapAbout(const ZPoint2D& point, const ZPoint2D& centre) const;
    void viewToMapAbout(double& x, double& y, const ZPoint2D& centre) const;
    ZPoint2D mapToView(const ZPoint2D& point) const;
    void mapToView(double& x, double& y) const;

    static const double worldLimit;  // half the World Mercator width, metres

    // Project and run state.
    int dataStreamVersion = 17;
    int versionMajor = 11;
    int versionMinor = 0;
    int versionBuild = 4;
    QString versionText;
    QString applicationName;
    QString projectSuffix = QStringLiteral("gvproj");
    QString hostName;
    QString userName;
    QString machineId;
    int interactionMode = 0;
    bool destroying = false;
    bool saveOk = true;
    bool viewReady = true;
    bool cameraMoving = false;
    bool pickHover = false;
    int zoomSteps = 80;
    QString storeCopyPath;
    QString globalDataVersion;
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
    QString pestStopPath;  // PEST's stop program; empty: "pstop" beside BeoPEST
    QString zoneBudgetPath;
    QString gsflowPath;
    QString textEditorPath;

    // Engine runs: a run still on after this many seconds is stopped (0: no limit).
    int engineTimeoutSeconds = 0;

    // Preferences.
    int pestVersion = 0;
    int numberOfAgents = 1;
    int beopestPort = 4004;
    float xScale = 1.0f;
    float yScale = 1.0f;
    float zScale = 1.0f;

    // Locations remembered between runs or within a project.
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
    // Checked state of the Tools menu's Rotation Tool: the map turns with the active model's grid.
    bool rotationToolChecked = false;
    double rotationAngle = 0;
    double rotationRadians = 0;
    double rotationSin = 0;
    double rotationCos = 1;
    double rotationSinNeg = 0;
    double rotationCosNeg = 1;
    ZPoint2D rotationCentre;
};

// The context of this run (null before start-up has built it, and in tools and model tests
// that need none).
ZAppContext* appContext();
void setAppContext(ZAppContext* context);
