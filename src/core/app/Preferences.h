#pragma once

#include <QColor>
#include <QString>

// The person's preferences: how values are shown and written, what the map draws with, how the
// project file is kept and how the network is reached. The shell owns the one instance the
// settings file fills and the Preferences dialog edits; code is given it (or the value it needs).
struct Preferences {
    // The values a fresh installation starts with.
    static const Preferences& defaults();
    // The preferences given, or the defaults where none are (a model or a window made without them).
    static const Preferences& orDefaults(const Preferences* given);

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
    // PEST runs: the version, the parallel agents, BeoPEST's port and the address the agents reach
    // their master at (this machine's own for agents here; the master machine's name or address on
    // the network for agents elsewhere).
    int pestVersion = 0;
    int numberOfAgents = 1;
    int beopestPort = 4004;
    QString pestMasterHost = QStringLiteral("127.0.0.1");
    int defaultCoordinateSystemId = 0;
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
};
