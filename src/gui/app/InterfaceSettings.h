#pragma once

#include "core/app/SettingsEntry.h"

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTime>

class SettingsTable;

// The keys of the settings file the interface reads, each declared once with its type and
// default (the model library's are CoreSettings); read and written through SettingsFile. A
// "%1" in a place is the settings group of the window or dialog the state belongs to (a
// dialog's m_SettingsGroup, as a rule "Dialogs/" and its class name).
//
// The preferences keep the keys the settings file has always had, under the version's group
// (SettingsScope::Version). The windows' and tables' states outlive the version; a state the
// builds before kept under the version's group is taken over once.
struct InterfaceSettings {
    static SettingsTable& table();

    // The preferences (GAppData).
    static const SettingsEntry<int> defaultCoordinateSystemId;
    static const SettingsEntry<QString> mostRecentProject;
    static const SettingsEntry<QString> lastFolder;
    static const SettingsEntry<QString> modflow2005;
    static const SettingsEntry<QString> modflowNwt;
    static const SettingsEntry<QString> gsflow;
    static const SettingsEntry<QString> mt3dUsgs;
    static const SettingsEntry<QString> mt3dms;
    static const SettingsEntry<QString> seawat;
    static const SettingsEntry<QString> pest;
    static const SettingsEntry<QString> beopest;
    static const SettingsEntry<QString> pestchek;
    static const SettingsEntry<QString> pestStop;
    static const SettingsEntry<QString> modpath;
    static const SettingsEntry<QString> textEditor;
    static const SettingsEntry<QString> zoneBudget;
    static const SettingsEntry<int> engineTimeoutSeconds;
    static const SettingsEntry<int> numberOfAgents;
    static const SettingsEntry<int> pestVersion;
    static const SettingsEntry<int> beopestPort;
    static const SettingsEntry<QString> pestMasterHost;
    static const SettingsEntry<int> saveProjectFileOption;
    static const SettingsEntry<int> deleteModelFileOption;
    static const SettingsEntry<bool> deleteModelFiles;
    static const SettingsEntry<int> numberOfBackups;
    static const SettingsEntry<int> exportPrecision;
    static const SettingsEntry<int> displayPrecision;
    static const SettingsEntry<bool> startInFirstPeriod;
    static const SettingsEntry<bool> displayPackageOption;
    static const SettingsEntry<QString> onlineCheckUrl;
    // The start extents saved for geographic and Cartesian projects: %1 is "LastGeographicLocation",
    // "LastCartesianLocation" or the earlier "LastLocation".
    static const SettingsEntry<bool> geographicExtentSaved;
    static const SettingsEntry<bool> cartesianExtentSaved;
    static const SettingsEntry<bool> earlierExtentSaved;
    static const SettingsEntry<double> extentP1X;
    static const SettingsEntry<double> extentP1Y;
    static const SettingsEntry<double> extentP2X;
    static const SettingsEntry<double> extentP2Y;
    static const SettingsEntry<int> proxyType;
    static const SettingsEntry<QString> proxyHostname;
    static const SettingsEntry<int> proxyPort;
    static const SettingsEntry<QString> proxyUsername;
    static const SettingsEntry<QString> proxyPassword;

    // Outside every version.
    static const SettingsEntry<QStringList> recentFiles;
    static const SettingsEntry<QString> webSite;

    // A window's place (StoredWindowGeometry) and the main window's docks.
    static const SettingsEntry<QPoint> windowPosition;
    static const SettingsEntry<QSize> windowSize;
    static const SettingsEntry<bool> windowMaximized;
    static const SettingsEntry<QByteArray> windowGeometryEarlier;
    static const SettingsEntry<QByteArray> mainWindowDocks;

    // The dialogs' tables, splitters and last choices.
    static const SettingsEntry<int> tableStateVersion;
    static const SettingsEntry<QByteArray> tableHeaderState;
    static const SettingsEntry<int> splitterFirstSize;
    static const SettingsEntry<int> splitterSecondSize;
    static const SettingsEntry<int> cellWidth;
    static const SettingsEntry<int> propertyColumnWidth;
    static const SettingsEntry<int> locationTab;
    static const SettingsEntry<int> locationStateVersion;
    static const SettingsEntry<QDate> particleReleaseDate;
    static const SettingsEntry<QTime> particleReleaseTime;
    static const SettingsEntry<int> particleReleaseTimeOption;
    static const SettingsEntry<QColor> particleColour;
    static const SettingsEntry<int> particleColourOption;
    static const SettingsEntry<QString> printer;
    static const SettingsEntry<int> paperSize;
    static const SettingsEntry<int> paperOrientation;
    static const SettingsEntry<bool> printLogoShown;
    static const SettingsEntry<QByteArray> printLogo;
    static const SettingsEntry<QByteArray> printFont;
    static const SettingsEntry<QString> printCaption;
    static const SettingsEntry<double> printCaptionHeight;
    static const SettingsEntry<int> printMode;
};
