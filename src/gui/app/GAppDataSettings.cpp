// The application data's keys in the settings file.
#include <algorithm>
#include <QCoreApplication>
#include "app/GAppData.h"
#include "app/RememberedLocations.h"

#include <QCoreApplication>
#include "platform/ProtectedData.h"

#include <QCoreApplication>
#include <QCoreApplication>
#include <QCoreApplication>
#include <QNetworkProxy>
#include <QCoreApplication>
#include <QNetworkProxyFactory>
#include <QCoreApplication>
#include <QSettings>
#include <QCoreApplication>

namespace {

// A text from the settings file that will name a file or a program: control characters (a line
// break smuggled into an INI value, a NUL) disqualify it, and the current value stays.
QString checkedText(const QVariant& value, const QString& current)
{
    const QString text = value.toString();
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return current;
    return text;
}

struct PathKey {
    const char* key;
    QString EnginePaths::*member;
};

const PathKey kEngineKeys[] = {
    {"Modflow2005", &EnginePaths::modflow2005}, {"ModflowNWT", &EnginePaths::modflowNwt},
    {"Gsflow", &EnginePaths::gsflow},           {"MT3D", &EnginePaths::mt3dUsgs},
    {"MT3DMS", &EnginePaths::mt3dms},           {"SEAWAT", &EnginePaths::seawat},
    {"PEST", &EnginePaths::pest},               {"BeoPEST", &EnginePaths::beopest},
    {"PESTCHEK", &EnginePaths::pestchek},       {"PestStop", &EnginePaths::pestStop},
    {"MODPATH", &EnginePaths::modpath},         {"TextEditor", &EnginePaths::textEditor},
    {"ZoneBudget", &EnginePaths::zoneBudget},
};

void readCorners(QSettings& settings, const QString& prefix, ZPoint2D& p1, ZPoint2D& p2)
{
    p1.x = settings.value(prefix + "P1.X", p1.x).toDouble();
    p1.y = settings.value(prefix + "P1.Y", p1.y).toDouble();
    p2.x = settings.value(prefix + "P2.X", p2.x).toDouble();
    p2.y = settings.value(prefix + "P2.Y", p2.y).toDouble();
}

void writeCorners(QSettings& settings, const QString& prefix, const ZPoint2D& p1, const ZPoint2D& p2)
{
    settings.setValue(prefix + "P1.X", p1.x);
    settings.setValue(prefix + "P1.Y", p1.y);
    settings.setValue(prefix + "P2.X", p2.x);
    settings.setValue(prefix + "P2.Y", p2.y);
}

}  // namespace

void GAppData::readSettings()
{
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    settings.beginGroup(QCoreApplication::applicationVersion() + "/MainWindow");
    defaultCoordinateSystemId = settings.value("DefaultCoordinateSystemID", defaultCoordinateSystemId).toInt();
    mostRecentProjectFile = checkedText(settings.value("mostRecentGVPROJFile", QString()), QString());
    for (const PathKey& entry : kEngineKeys)
        engines.*entry.member = checkedText(settings.value(entry.key, engines.*entry.member), engines.*entry.member);
    numberOfAgents = settings.value("NumberOfAgents", numberOfAgents).toInt();
    pestVersion = settings.value("PestVersion", 0).toInt();
    saveProjectFileOption = settings.value("SaveProjectFileOption", 2).toInt();
    deleteModelFileOption = settings.value("DeleteModelFileOption", 2).toInt();
    deleteModelFiles = settings.value("deleteModelFiles", false).toBool();
    numberOfBackups = settings.value("NumberofBackups", numberOfBackups).toInt();
    exportPrecision = settings.value("exportPrecision", exportPrecision).toInt();
    displayPrecision = settings.value("displayPrecision", displayPrecision).toInt();
    startInFirstPeriod = settings.value("StartInFirstPeriod", startInFirstPeriod).toBool();
    displayPackageOption = settings.value("DisplayPackageOption", displayPackageOption).toBool();
    onlineCheckUrl = checkedText(settings.value("OnlineCheckURL", onlineCheckUrl), onlineCheckUrl);
    engines.timeoutSeconds = std::max(0, settings.value("EngineTimeoutSeconds", engines.timeoutSeconds).toInt());

    RememberedLocations& locations = rememberedLocations();
    locations.geographicSaved = settings.value("LastGeographicLocationSaved", locations.geographicSaved).toBool();
    if (locations.geographicSaved) {
        readCorners(settings, "LastGeographicLocation", locations.geographicP1, locations.geographicP2);
    } else {
        locations.geographicSaved = settings.value("LastLocationSaved", false).toBool();
        if (locations.geographicSaved)
            readCorners(settings, "LastLocation", locations.geographicP1, locations.geographicP2);
    }
    locations.cartesianSaved = settings.value("LastCartesianLocationSaved", locations.cartesianSaved).toBool();
    if (locations.cartesianSaved)
        readCorners(settings, "LastCartesianLocation", locations.cartesianP1, locations.cartesianP2);
    settings.endGroup();

    settings.beginGroup(QCoreApplication::applicationVersion() + "/ProxySettings");
    proxyType = settings.value("proxyType", 1).toInt();
    proxyHostname = settings.value("proxyHostname", QString()).toString();
    proxyPort = settings.value("proxyPort", 4005).toInt();
    proxyUsername = settings.value("proxyUsername", QString()).toString();
    proxyPassword = ProtectedData(getSettingsFolder(), true).unprotect(settings.value("proxyPassword", QString()).toString());
    settings.endGroup();

    applyProxySettings();
}

void GAppData::writeSettings()
{
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    settings.beginGroup(QCoreApplication::applicationVersion() + "/MainWindow");
    settings.setValue("DefaultCoordinateSystemID", defaultCoordinateSystemId);
    settings.setValue("mostRecentGVPROJFile", mostRecentProjectFile);
    for (const PathKey& entry : kEngineKeys)
        settings.setValue(entry.key, engines.*entry.member);
    settings.setValue("NumberOfAgents", numberOfAgents);
    settings.setValue("PestVersion", pestVersion);
    settings.setValue("SaveProjectFileOption", saveProjectFileOption);
    settings.setValue("EngineTimeoutSeconds", engines.timeoutSeconds);
    settings.setValue("DeleteModelFileOption", deleteModelFileOption);
    settings.setValue("deleteModelFiles", deleteModelFiles);
    settings.setValue("NumberofBackups", numberOfBackups);
    settings.setValue("exportPrecision", exportPrecision);
    settings.setValue("displayPrecision", displayPrecision);
    settings.setValue("StartInFirstPeriod", startInFirstPeriod);
    settings.setValue("DisplayPackageOption", displayPackageOption);
    settings.setValue("OnlineCheckURL", onlineCheckUrl);
    const RememberedLocations& locations = rememberedLocations();
    if (locations.geographicSaved) {
        settings.setValue("LastGeographicLocationSaved", true);
        writeCorners(settings, "LastGeographicLocation", locations.geographicP1, locations.geographicP2);
    }
    if (locations.cartesianSaved) {
        settings.setValue("LastCartesianLocationSaved", true);
        writeCorners(settings, "LastCartesianLocation", locations.cartesianP1, locations.cartesianP2);
    }
    settings.endGroup();

    settings.beginGroup(QCoreApplication::applicationVersion() + "/ProxySettings");
    settings.setValue("proxyType", proxyType);
    settings.setValue("proxyHostname", proxyHostname);
    settings.setValue("proxyPort", proxyPort);
    settings.setValue("proxyUsername", proxyUsername);
    settings.setValue("proxyPassword", ProtectedData(getSettingsFolder(), true).protect(proxyPassword));
    settings.endGroup();
}

void GAppData::applyProxySettings()
{
    switch (proxyType) {
    case 1:
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        break;
    case 2:
    case 3: {
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        const auto type = proxyType == 2 ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy;
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(type, proxyHostname, quint16(proxyPort), proxyUsername, proxyPassword));
        break;
    }
    default:
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        break;
    }
}
