#pragma once

#include <QObject>
#include <QString>

// What is left of the running application's state: the program's names and versions, the
// shutdown and save state, the online check's answer. The interface's application-data object
// derives from it and adds the windows, the canvas, the settings file, the project session and
// the preferences. The model library reads none of it.
class ZAppContext : public QObject
{
    Q_OBJECT

public:
    ZAppContext();
    ~ZAppContext() override;

    static const double worldLimit;  // half the World Mercator width, metres

    // Program and run state.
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
    bool destroying = false;
    bool saveOk = true;
    QString storeCopyPath;
    QString globalDataVersion;
    bool online = false;

    // Locations remembered between runs.
    QString mostRecentProjectFile;
};

// The context of this run (null before start-up has built it, and in tools and tests that need
// none).
ZAppContext* appContext();
void setAppContext(ZAppContext* context);
