#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

// What the model library needs of the running application: the open project, the run state,
// the preferences. The interface's application-data object derives from
// it and adds the windows, the canvas and the settings file; model code reaches this part only,
// through appContext().
class ZAppContext : public QObject
{
    Q_OBJECT

public:
    ZAppContext();
    ~ZAppContext() override;

    QString getWorkingFolder() const;
    QString getProjectBaseName() const;

    static const double worldLimit;  // half the World Mercator width, metres

    // The open project's change mark: whatever changes the project's data raises it, saving and
    // opening lower it, and the shell listens (window state, the save prompt on closing).
    bool isProjectChanged() const { return m_projectChanged; }
    void markProjectChanged() { setProjectChanged(true); }
    void setProjectChanged(bool changed);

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
    bool modelRunning = false;
    bool busy = false;
    bool opening = false;
    bool closing = false;
    bool destroying = false;
    bool saveOk = true;
    bool closeDatabaseAfterAccess = true;
    bool purgeDataOnRemove = true;
    QString storeCopyPath;
    QString globalDataVersion;
    int coordinateSystemId = 0;
    int defaultCoordinateSystemId = 0;
    bool online = false;

    // Preferences.
    int numberOfBackups = 3;
    int exportPrecision = 8;
    int displayPrecision = 8;
    int cellCacheThreshold = 40000000;
    // Off: the data editor opens on the period the map shows.
    bool startInFirstPeriod = false;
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
    int lineUnit = 3;
    int pathUnit = 3;
    int parameterSlotCount = 10000;
    double contourScale1 = 150000.0;
    double contourScale2 = 5000.0;
    int proxyType = 1;
    QString proxyHostname;
    int proxyPort = 4005;
    QString proxyUsername;
    QString proxyPassword;

    // Locations remembered between runs or within a project.
    QString mostRecentProjectFile;

signals:
    // The change mark went up or down.
    void projectChangedStateChanged(bool changed);

private:
    bool m_projectChanged = false;
};

// The context of this run (null before start-up has built it, and in tools and model tests
// that need none).
ZAppContext* appContext();
void setAppContext(ZAppContext* context);
// The change mark of the run's context: raised, read and put back; nothing without a context.
void markProjectChanged();
bool isProjectChanged();
void setProjectChanged(bool changed);
// The digits values are shown with: the run's setting, 8 without a context.
int appDisplayPrecision();
