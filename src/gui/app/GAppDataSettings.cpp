// The application data's keys in the settings file.
#include "app/GAppData.h"

#include "app/ApplicationInfo.h"
#include "app/RememberedLocations.h"
#include "platform/ProtectedData.h"

#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSettings>

#include <algorithm>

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
    settings.beginGroup(ApplicationInfo::versionText() + "/MainWindow");
    m_preferences.defaultCoordinateSystemId = settings.value("DefaultCoordinateSystemID", m_preferences.defaultCoordinateSystemId).toInt();
    mostRecentProjectFile = checkedText(settings.value("mostRecentGVPROJFile", QString()), QString());
    for (const PathKey& entry : kEngineKeys)
        engines.*entry.member = checkedText(settings.value(entry.key, engines.*entry.member), engines.*entry.member);
    m_preferences.numberOfAgents = settings.value("NumberOfAgents", m_preferences.numberOfAgents).toInt();
    m_preferences.pestVersion = settings.value("PestVersion", 0).toInt();
    m_preferences.saveProjectFileOption = settings.value("SaveProjectFileOption", 2).toInt();
    m_preferences.deleteModelFileOption = settings.value("DeleteModelFileOption", 2).toInt();
    m_preferences.deleteModelFiles = settings.value("deleteModelFiles", false).toBool();
    m_preferences.numberOfBackups = settings.value("NumberofBackups", m_preferences.numberOfBackups).toInt();
    m_preferences.exportPrecision = settings.value("exportPrecision", m_preferences.exportPrecision).toInt();
    m_preferences.displayPrecision = settings.value("displayPrecision", m_preferences.displayPrecision).toInt();
    m_preferences.startInFirstPeriod = settings.value("StartInFirstPeriod", m_preferences.startInFirstPeriod).toBool();
    m_preferences.displayPackageOption = settings.value("DisplayPackageOption", m_preferences.displayPackageOption).toBool();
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

    settings.beginGroup(ApplicationInfo::versionText() + "/ProxySettings");
    m_preferences.proxyType = settings.value("proxyType", 1).toInt();
    m_preferences.proxyHostname = settings.value("proxyHostname", QString()).toString();
    m_preferences.proxyPort = settings.value("proxyPort", 4005).toInt();
    m_preferences.proxyUsername = settings.value("proxyUsername", QString()).toString();
    m_preferences.proxyPassword = ProtectedData(getSettingsFolder(), true).unprotect(settings.value("proxyPassword", QString()).toString());
    settings.endGroup();

    applyProxySettings();
}

void GAppData::writeSettings()
{
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    settings.beginGroup(ApplicationInfo::versionText() + "/MainWindow");
    settings.setValue("DefaultCoordinateSystemID", m_preferences.defaultCoordinateSystemId);
    settings.setValue("mostRecentGVPROJFile", mostRecentProjectFile);
    for (const PathKey& entry : kEngineKeys)
        settings.setValue(entry.key, engines.*entry.member);
    settings.setValue("NumberOfAgents", m_preferences.numberOfAgents);
    settings.setValue("PestVersion", m_preferences.pestVersion);
    settings.setValue("SaveProjectFileOption", m_preferences.saveProjectFileOption);
    settings.setValue("EngineTimeoutSeconds", engines.timeoutSeconds);
    settings.setValue("DeleteModelFileOption", m_preferences.deleteModelFileOption);
    settings.setValue("deleteModelFiles", m_preferences.deleteModelFiles);
    settings.setValue("NumberofBackups", m_preferences.numberOfBackups);
    settings.setValue("exportPrecision", m_preferences.exportPrecision);
    settings.setValue("displayPrecision", m_preferences.displayPrecision);
    settings.setValue("StartInFirstPeriod", m_preferences.startInFirstPeriod);
    settings.setValue("DisplayPackageOption", m_preferences.displayPackageOption);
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

    settings.beginGroup(ApplicationInfo::versionText() + "/ProxySettings");
    settings.setValue("proxyType", m_preferences.proxyType);
    settings.setValue("proxyHostname", m_preferences.proxyHostname);
    settings.setValue("proxyPort", m_preferences.proxyPort);
    settings.setValue("proxyUsername", m_preferences.proxyUsername);
    settings.setValue("proxyPassword", ProtectedData(getSettingsFolder(), true).protect(m_preferences.proxyPassword));
    settings.endGroup();
}

void GAppData::applyProxySettings()
{
    switch (m_preferences.proxyType) {
    case 1:
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        break;
    case 2:
    case 3: {
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        const auto type = m_preferences.proxyType == 2 ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy;
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(type, m_preferences.proxyHostname, quint16(m_preferences.proxyPort), m_preferences.proxyUsername, m_preferences.proxyPassword));
        break;
    }
    default:
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        break;
    }
}
